#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "failure.h"

namespace ykt {

// One account as the user list shows it. The password is never handed out.
// A Null field comes as an empty text.
struct UserRecord {
    std::string username;
    std::string userType;  // "Orvek" or "User" for accounts the program writes
    std::string userId;    // the id's decimal text

    bool operator==(const UserRecord&) const = default;
};

// A user database that cannot be opened, read or written. The message holds
// the reason and the database path.
class UserDatabaseError : public NumberedError {
public:
    UserDatabaseError(const std::string& message, std::string path)
        : NumberedError(FailureKind::Database, message), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The user accounts of "Database.mdb". Every call reads or writes the file
// at once and returns when the database has answered; nothing is cached.
// Every failure throws UserDatabaseError and leaves the table as it was.
class UserStore {
public:
    virtual ~UserStore() = default;

    // Opens the database (an earlier connection is released). The file and
    // its table must exist: nothing is created.
    virtual void ConnectToDB() = 0;
    // The accounts in the order the database returns them; none for an empty table.
    virtual std::vector<UserRecord> ReadUserRecords() = 0;
    // The greatest stored id plus 1, or 1 for an empty table.
    virtual std::int64_t NextUserId() = 0;
    // Stores a new row; the password is stored as a salted hash.
    virtual void AddUserRecord(std::int64_t id, const std::string& username, const std::string& password,
                               const std::string& userType) = 0;
    // Rewrites the row of that id; without a password the stored one stays as it is.
    virtual void UpdateUserRecord(std::int64_t id, const std::string& username,
                                  const std::optional<std::string>& password, const std::string& userType) = 0;
    // Removes the row of that id.
    virtual void DeleteUserRecord(std::int64_t id) = 0;
};

}  // namespace ykt
