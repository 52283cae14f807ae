#pragma once

// Temporary application folders and direct access to their database files,
// beside the store under test.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sqlite_user_store.h"

namespace ykt::test {

// The table as the seeded database has it, and a table without key as a
// database filled by other means may hold.
inline constexpr const char* kUsersTable =
    "CREATE TABLE tblUsers (UserID INTEGER PRIMARY KEY, Username TEXT, Password TEXT, UserType TEXT)";
inline constexpr const char* kLooseUsersTable =
    "CREATE TABLE tblUsers (UserID INTEGER, Username TEXT, Password TEXT, UserType TEXT)";

// Short enough to keep the lock cases quick.
inline constexpr std::chrono::milliseconds kTestBusyTimeout{200};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ykt-accounts-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        // Open to every user, for the checks made as an ordinary user.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                std::filesystem::perms::group_exec |
                                                std::filesystem::perms::others_read |
                                                std::filesystem::perms::others_exec);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One row of tblUsers as stored; Null is nullopt.
struct StoredRow {
    std::optional<std::string> id, username, password, userType;
    bool operator==(const StoredRow&) const = default;
};

inline void PrintTo(const StoredRow& r, std::ostream* os) {
    auto show = [](const std::optional<std::string>& v) { return v ? "\"" + v->substr(0, 40) + "\"" : "Null"; };
    *os << "{" << show(r.id) << ", " << show(r.username) << ", " << show(r.password) << ", " << show(r.userType)
        << "}";
}

// A connection of its own to a database file.
class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_ = raw;
        if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~RawDatabase() { sqlite3_close_v2(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + message);
        }
    }

    // Inserts a row with every value bound as given (text, or Null).
    void insert(const StoredRow& row) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO tblUsers (UserID, Username, Password, UserType) VALUES (?, ?, ?, ?)", -1,
                           &s, nullptr);
        const std::optional<std::string>* values[] = {&row.id, &row.username, &row.password, &row.userType};
        for (int i = 0; i < 4; ++i) {
            if (*values[i])
                sqlite3_bind_text(s, i + 1, (*values[i])->data(), static_cast<int>((*values[i])->size()),
                                  SQLITE_TRANSIENT);
        }
        int rc = sqlite3_step(s);
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }

    // The whole table in stored order.
    std::vector<StoredRow> rows() {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT UserID, Username, Password, UserType FROM tblUsers ORDER BY rowid", -1,
                               &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::vector<StoredRow> out;
        auto field = [s](int col) -> std::optional<std::string> {
            if (sqlite3_column_type(s, col) == SQLITE_NULL) return std::nullopt;
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
        };
        while (sqlite3_step(s) == SQLITE_ROW) out.push_back({field(0), field(1), field(2), field(3)});
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// File access is checked as an ordinary user for the lifetime of this
// object, also when the tests run as root (who may write any file).
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (geteuid() != 0) return;
        setfsuid(kNobody);
        switched_ = setfsuid(static_cast<uid_t>(-1)) == kNobody;
    }
    ~AsOrdinaryUser() {
        if (switched_) setfsuid(0);
    }
    bool inEffect() const { return geteuid() != 0 || switched_; }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

// A temporary application folder with a database file of tblUsers.
class UserDatabaseTest : public ::testing::Test {
protected:
    // Creates the database with the table and these rows.
    void makeDatabase(const std::vector<StoredRow>& rows = {}, const char* table = kUsersTable) {
        RawDatabase db(dbPath);
        db.exec(table);
        for (const StoredRow& r : rows) db.insert(r);
    }
    std::vector<StoredRow> stored() { return RawDatabase(dbPath).rows(); }

    SqliteUserStore& connected() {
        store.ConnectToDB();
        return store;
    }

    TempFolder folder;
    std::string dbPath = folder.file("Database.mdb");
    SqliteUserStore store{folder.path(), kTestBusyTimeout};
};

}  // namespace ykt::test
