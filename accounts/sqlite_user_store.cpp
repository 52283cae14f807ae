/*
 * Keeps the accounts in an SQLite table. Each operation fetches the open connection, then runs its
 * work inside guarded, which turns inner failures into a UserDatabaseError naming the operation
 * and the path. Statement owns one prepared query for the length of a scope. Updates and deletes
 * first look the account up within the same write transaction, while an insert stands alone.
 * ConnectToDB must succeed before the other operations, which otherwise throw.
 */
#include "sqlite_user_store.h"

#include <sqlite3.h>
#include <strings.h>

#include <filesystem>
#include <limits>

#include "password.h"
#include "sound.h"

namespace ykt {

namespace {

// The three queries of the store. The one-account query takes the id as a
// bound whole number where its text once stood between quotes.
constexpr std::string_view kAllAccounts = "SELECT * FROM tblUsers";
constexpr std::string_view kGreatestId = "SELECT MAX(UserID)AS MaxUserID FROM tblUsers";
// LIKE compares both sides as text, and a decimal number holds no wildcard: 12 matches 12 but not
// 120. The update and delete use the same condition, so they reach the rows this query finds.
constexpr std::string_view kOneAccount = "SELECT * FROM tblUsers WHERE UserID LIKE :id";

// Every field the program reads or writes; preparing it checks the table.
constexpr std::string_view kAllFields = "SELECT UserID, Username, Password, UserType FROM tblUsers";

constexpr std::string_view kInsert =
    "INSERT INTO tblUsers (UserID, Username, Password, UserType) VALUES (:id, :name, :password, :type)";
// The parameter :id appears twice but is one parameter, so a single bind fills both places.
constexpr std::string_view kUpdateWithPassword =
    "UPDATE tblUsers SET UserID = :id, Username = :name, Password = :password, UserType = :type "
    "WHERE UserID LIKE :id";
constexpr std::string_view kUpdateKeepingPassword =
    "UPDATE tblUsers SET UserID = :id, Username = :name, UserType = :type WHERE UserID LIKE :id";
constexpr std::string_view kDelete = "DELETE FROM tblUsers WHERE UserID LIKE :id";

// A failed engine call, turned into a UserDatabaseError by the operation.
struct Failure {
    // Holds the bare cause; guarded puts the operation and the path in front of it.
    std::string reason;
};

// Must run straight after the failed call, because the connection remembers only its latest error.
// The message is copied, as the engine reuses its buffer.
Failure failureOf(sqlite3* db) {
    if (sqlite3_errcode(db) == SQLITE_BUSY)
        return {"the database is locked by another program (" + std::string(sqlite3_errmsg(db)) + ")"};
    return {sqlite3_errmsg(db)};
}

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        // The length is passed, so the text needs no terminating zero. When preparation fails
        // SQLite leaves the handle null, so throwing from the constructor leaks nothing.
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            throw failureOf(db);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const char* name, std::int64_t value) { check(sqlite3_bind_int64(stmt_, index(name), value)); }
    void bind(const char* name, const std::string& value) {
        // SQLITE_STATIC means the engine keeps the pointer and makes no copy: the string must stay
        // alive and unchanged until the statement has run.
        check(sqlite3_bind_text64(stmt_, index(name), value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True with a row to read, false at the end.
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // A lock that outlasts the busy timeout ends up here as well.
        throw failureOf(db_);
    }

    // The result column of that name, as field names go: letter case aside.
    int column(const char* name) const {
        // SELECT * returns fields in table order, so positions are looked up by name instead of
        // being assumed.
        for (int i = 0, n = sqlite3_column_count(stmt_); i < n; ++i)
            if (strcasecmp(sqlite3_column_name(stmt_, i), name) == 0) return i;
        throw Failure{std::string("no such field: ") + name};
    }

    bool isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    // The field as text; Null is empty.
    std::string text(int col) const {
        // The text must be asked for before its byte count, since this call may convert the value:
        // a stored number 12 becomes "12", two bytes long. The pointer dies with the next step,
        // hence the copy.
        auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        if (chars == nullptr) return {};
        return std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)));
    }

private:
    int index(const char* name) const {
        int i = sqlite3_bind_parameter_index(stmt_, name);
        // Parameter positions count from 1, so 0 means the name is unknown. The name includes its
        // colon.
        if (i == 0) throw Failure{std::string("no parameter ") + name};
        return i;
    }
    void check(int rc) const {
        if (rc != SQLITE_OK) throw failureOf(db_);
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs a statement that returns at most one row and gives its first field as text.
std::string single(sqlite3* db, std::string_view sql) {
    Statement s(db, sql);
    return s.step() ? s.text(0) : std::string();
}

// Runs a step that rewrites the file inside one transaction, taking the write
// lock first so that the row it finds is the row it changes.
template <class Work>
void inWriteTransaction(sqlite3* db, Work work) {
    // Outside the try block: if the lock cannot be had, no transaction exists to roll back.
    Statement(db, "BEGIN IMMEDIATE").step();
    try {
        work();
        // Inside the try block, so a failed commit is rolled back too.
        Statement(db, "COMMIT").step();
    } catch (...) {
        // SQLite ends the transaction by itself on some errors; autocommit is 0 only while one is
        // still open. The rollback's own result is ignored so that the first error reaches the
        // caller.
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Opens the one-account query for the id; a missing account is a failure.
void findAccount(sqlite3* db, std::int64_t id) {
    Statement one(db, kOneAccount);
    one.bind(":id", id);
    // An UPDATE or DELETE that matches no row still succeeds in SQL; without this test a vanished
    // account would look saved or deleted.
    if (!one.step()) throw Failure{"no account with id " + std::to_string(id)};
}

}  // namespace

void SqliteUserStore::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteUserStore::SqliteUserStore(const std::string& appFolder, std::chrono::milliseconds busyTimeout)
    : path_(assetPath(appFolder, "\\Database.mdb")), busyTimeout_(busyTimeout) {}

SqliteUserStore::~SqliteUserStore() = default;

namespace {

template <class Work>
auto guarded(const std::string& path, const char* doing, Work work) {
    // Failure is not a standard exception and needs its own handler; the second one takes errors
    // such as those of hashPassword.
    try {
        return work();
    } catch (const Failure& f) {
        throw UserDatabaseError(std::string(doing) + " \"" + path + "\": " + f.reason, path);
    } catch (const std::runtime_error& e) {
        throw UserDatabaseError(std::string(doing) + " \"" + path + "\": " + e.what(), path);
    }
}

}  // namespace

sqlite3* SqliteUserStore::connection(const char* doing) const {
    if (!conn_) throw UserDatabaseError(std::string(doing) + " \"" + path_ + "\": it is not open", path_);
    return conn_.get();
}

void SqliteUserStore::ConnectToDB() {
    // Released first, so a failed reopening leaves the store closed and later calls report that it
    // is not open.
    conn_.reset();
    guarded(path_, "Cannot open the user database", [&] {
        sqlite3* raw = nullptr;
        // Read and write, never create: a missing file is an error.
        int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        // Taken into ownership before the result is checked: a failed open usually still returns a
        // handle, which holds the error message and must be closed.
        std::unique_ptr<sqlite3, Close> db(raw);
        if (rc != SQLITE_OK) {
            std::error_code ec;
            // Asked only after a failure, to give a clearer reason than the engine's. The
            // error_code form does not throw.
            if (!std::filesystem::exists(path_, ec)) throw Failure{"the file does not exist"};
            throw failureOf(db.get());
        }
        // Set before the first query, so the checks below already wait for a busy database.
        sqlite3_busy_timeout(db.get(), static_cast<int>(busyTimeout_.count()));
        // One file and every change on disk when its call returns.
        std::string mode = single(db.get(), "PRAGMA journal_mode=DELETE");
        if (mode == "wal") throw Failure{"it stays in WAL journal mode while another program uses it"};
        Statement(db.get(), "PRAGMA synchronous=FULL").step();
        Statement check(db.get(), kAllFields);
        // Stored last, so the other methods never see a connection that failed a check.
        conn_ = std::move(db);
    });
}

std::vector<UserRecord> SqliteUserStore::ReadUserRecords() {
    sqlite3* db = connection("Cannot read the user database");
    return guarded(path_, "Cannot read the user database", [&] {
        Statement all(db, kAllAccounts);
        const int name = all.column("Username"), type = all.column("UserType"), id = all.column("UserID");
        std::vector<UserRecord> records;
        while (all.step()) records.push_back({all.text(name), all.text(type), all.text(id)});
        return records;
    });
}

std::int64_t SqliteUserStore::NextUserId() {
    sqlite3* db = connection("Cannot read the user database");
    return guarded(path_, "Cannot read the user database", [&] {
        Statement greatest(db, kGreatestId);
        const int max = greatest.column("MaxUserID");
        // MAX over an empty table still returns one row, holding Null, which gives 1. Ids 1, 2 and
        // 9 give 10; gaps are not reused.
        if (!greatest.step() || greatest.isNull(max)) return std::int64_t{1};
        const std::int64_t last = greatest.integer(max);
        // Tested before the addition, because signed overflow is undefined.
        if (last == std::numeric_limits<std::int64_t>::max())
            throw Failure{"the table is full: no account id comes after " + std::to_string(last)};
        return last + 1;
    });
}

void SqliteUserStore::AddUserRecord(std::int64_t id, const std::string& username, const std::string& password,
                                    const std::string& userType) {
    const char* doing = "Cannot save the account in the user database";
    sqlite3* db = connection(doing);
    guarded(path_, doing, [&] {
        // Declared before the statement that borrows its bytes. The single INSERT is its own
        // transaction, so no explicit one is opened.
        const std::string stored = hashPassword(password);
        Statement insert(db, kInsert);
        insert.bind(":id", id);
        insert.bind(":name", username);
        insert.bind(":password", stored);
        insert.bind(":type", userType);
        insert.step();
    });
}

void SqliteUserStore::UpdateUserRecord(std::int64_t id, const std::string& username,
                                       const std::optional<std::string>& password, const std::string& userType) {
    const char* doing = "Cannot save the account in the user database";
    sqlite3* db = connection(doing);
    guarded(path_, doing, [&] {
        // Hashing is slow on purpose, so it is finished before the write lock is taken and other
        // programs are not kept waiting.
        const std::optional<std::string> stored = password ? std::optional(hashPassword(*password)) : std::nullopt;
        inWriteTransaction(db, [&] {
            findAccount(db, id);
            Statement update(db, stored ? kUpdateWithPassword : kUpdateKeepingPassword);
            update.bind(":id", id);
            update.bind(":name", username);
            // The statement that keeps the password has no such parameter, and binding it there
            // would throw.
            if (stored) update.bind(":password", *stored);
            update.bind(":type", userType);
            update.step();
        });
    });
}

void SqliteUserStore::DeleteUserRecord(std::int64_t id) {
    const char* doing = "Cannot delete the account from the user database";
    sqlite3* db = connection(doing);
    guarded(path_, doing, [&] {
        inWriteTransaction(db, [&] {
            // Runs under the write lock, so no other program can remove the row between this
            // lookup and the delete.
            findAccount(db, id);
            Statement remove(db, kDelete);
            remove.bind(":id", id);
            remove.step();
        });
    });
}

SqliteUserStore::JournalSettings SqliteUserStore::journalSettings() const {
    // Uses the store's own connection because the synchronous setting belongs to a connection, not
    // to the file.
    sqlite3* db = connection("Cannot read the user database");
    return guarded(path_, "Cannot read the user database", [&] {
        return JournalSettings{single(db, "PRAGMA journal_mode"), std::stoi(single(db, "PRAGMA synchronous"))};
    });
}

}  // namespace ykt
