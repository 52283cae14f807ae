#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "user_store.h"

struct sqlite3;

namespace ykt {

// The user store on "Database.mdb" in the application folder, an SQLite file
// with the table tblUsers (UserID, Username, Password, UserType). Every write
// is in the file when its call returns (rollback journal, full sync). A
// database that another program is writing is waited for up to busyTimeout.
class SqliteUserStore : public UserStore {
public:
    static constexpr std::chrono::milliseconds kBusyTimeout{4000};

    explicit SqliteUserStore(const std::string& appFolder, std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~SqliteUserStore() override;

    const std::string& path() const { return path_; }

    void ConnectToDB() override;
    std::vector<UserRecord> ReadUserRecords() override;
    std::int64_t NextUserId() override;
    void AddUserRecord(std::int64_t id, const std::string& username, const std::string& password,
                       const std::string& userType) override;
    void UpdateUserRecord(std::int64_t id, const std::string& username, const std::optional<std::string>& password,
                          const std::string& userType) override;
    void DeleteUserRecord(std::int64_t id) override;

    // The journal settings of the open connection, as the engine reports them.
    struct JournalSettings {
        std::string journalMode;  // "delete"
        int synchronous;          // 2: full
    };
    JournalSettings journalSettings() const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };

    sqlite3* connection(const char* doing) const;

    std::string path_;
    std::chrono::milliseconds busyTimeout_;
    std::unique_ptr<sqlite3, Close> conn_;
};

}  // namespace ykt
