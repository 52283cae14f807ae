// Writes the seeded user database "Database.mdb" into the application folder
// given as the only argument, unless the folder holds one already: a user's
// database is never replaced.

#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "sound.h"
#include "sqlite_user_store.h"

namespace fs = std::filesystem;

namespace {

struct Account {
    std::int64_t id;
    const char* name;
    const char* type;
};

// The built-in accounts, in the order the user list shows them.
constexpr Account kBuiltIn[] = {
    {1, "ORVEK", "Orvek"},
    {2, "KesTRA", "User"},
    {3, "BoYKT", "User"},
    {4, "Orvek", "Orvek"},
};

void createEmptyTable(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db.get(),
                          "CREATE TABLE tblUsers (UserID INTEGER PRIMARY KEY, Username TEXT, Password TEXT, "
                          "UserType TEXT)",
                          nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot create " + path + ": " + sqlite3_errmsg(db.get()));
}

// A password nobody knows: random bytes drawn now, kept only until hashed.
std::string randomPassword() {
    unsigned char bytes[24];
    randombytes_buf(bytes, sizeof bytes);
    char hex[2 * sizeof bytes + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    std::string password(hex);
    sodium_memzero(bytes, sizeof bytes);
    sodium_memzero(hex, sizeof hex);
    return password;
}

void seed(const std::string& folder) {
    ykt::SqliteUserStore store(folder);
    createEmptyTable(store.path());
    store.ConnectToDB();
    for (const Account& a : kBuiltIn) {
        std::string password = randomPassword();
        store.AddUserRecord(a.id, a.name, password, a.type);
        sodium_memzero(password.data(), password.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " APPLICATION_FOLDER\n";
        return 2;
    }
    const std::string target = ykt::assetPath(argv[1], "\\Database.mdb");
    if (fs::exists(target)) return 0;

    // Built beside the target and linked into place, which fails rather than
    // replace a database that appeared meanwhile.
    const fs::path staging = fs::path(argv[1]) / (".Database.seeding." + std::to_string(getpid()));
    try {
        if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
        fs::create_directories(staging);
        seed(staging.string());
        const bool linked = link((staging / "Database.mdb").c_str(), target.c_str()) == 0;
        if (!linked && errno != EEXIST)
            throw std::runtime_error("cannot write " + target + ": " + std::strerror(errno));
        fs::remove_all(staging);
        if (linked) std::cout << "Seeded user database " << target << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::error_code ec;
        fs::remove_all(staging, ec);
        std::cerr << e.what() << "\n";
        return 1;
    }
}
