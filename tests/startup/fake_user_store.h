/*
 * Stands behind the UserStore interface so that the start-up screen can run without a database
 * file. Add, update and delete each ask first whether to refuse, then change the accounts and
 * append one line to the write log, so a refused write leaves both as they were. The flags are
 * public for a test to set or read, and reads and writes do not depend on the connected flag.
 */
#pragma once

// A user store in memory that keeps each write it was asked for and fails
// like a database that refuses writes when told to.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "user_store.h"

namespace ykt::test {

inline constexpr const char* kFakePath = "/nowhere/Database.mdb";

class FakeUserStore : public UserStore {
public:
    explicit FakeUserStore(std::vector<UserRecord> accounts) : accounts(std::move(accounts)) {}

    void ConnectToDB() override {
        if (failConnect)
            throw UserDatabaseError(
                std::string("Cannot open the user database \"") + kFakePath + "\": the file does not exist", kFakePath);
        connected = true;
    }
    std::vector<UserRecord> ReadUserRecords() override { return accounts; }
    // One more than the greatest id, so gaps are not filled: ids 1, 2 and 4 give 5, and an empty
    // table gives 1.
    std::int64_t NextUserId() override {
        std::int64_t greatest = 0;
        for (const UserRecord& a : accounts) greatest = std::max(greatest, number(a.userId));
        return greatest + 1;
    }
    void AddUserRecord(std::int64_t id, const std::string& username, const std::string& password,
                       const std::string& userType) override {
        refuseIfTold();
        // The record holds name, type and id only; the password survives nowhere but in the log
        // line below.
        accounts.push_back({username, userType, std::to_string(id)});
        writes.push_back("Add " + std::to_string(id) + " " + username + " " + password + " " + userType);
    }
    void UpdateUserRecord(std::int64_t id, const std::string& username, const std::optional<std::string>& password,
                          const std::string& userType) override {
        refuseIfTold();
        for (UserRecord& a : accounts)
            if (number(a.userId) == id) a = {username, userType, a.userId};
        // Logged even when no account has the id; an absent password reads "(kept)".
        writes.push_back("Update " + std::to_string(id) + " " + username + " " + password.value_or("(kept)") + " " +
                         userType);
    }
    void DeleteUserRecord(std::int64_t id) override {
        refuseIfTold();
        std::erase_if(accounts, [&](const UserRecord& a) { return number(a.userId) == id; });
        writes.push_back("Delete " + std::to_string(id));
    }

    std::vector<UserRecord> accounts;  // the table, in stored order
    std::vector<std::string> writes;
    bool connected = false;
    bool failConnect = false;
    bool failWrites = false;

private:
    // Text that does not start with a number, or overflows, leaves v at 0.
    static std::int64_t number(const std::string& text) {
        std::int64_t v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    }
    void refuseIfTold() {
        if (failWrites)
            throw UserDatabaseError(
                std::string("Cannot save the account in the user database \"") + kFakePath + "\": disk I/O error",
                kFakePath);
    }
};

}  // namespace ykt::test
