#pragma once

#include <string>

namespace ykt::fuzz {

// This process's own application folder: links to everything of the shared
// fuzz folder but its user database, of which each input gets a fresh copy,
// so that parallel fuzz jobs never write one file. Removed at exit.
class FuzzAppFolder {
public:
    static FuzzAppFolder& instance();

    const std::string& path() const { return path_; }
    const std::string& database() const { return database_; }
    // The seeded database as the shared folder holds it.
    const std::string& seedBytes() const { return seed_; }
    // Puts a fresh copy of the seeded database in place.
    void freshDatabase();

    ~FuzzAppFolder();
    FuzzAppFolder(const FuzzAppFolder&) = delete;
    FuzzAppFolder& operator=(const FuzzAppFolder&) = delete;

private:
    explicit FuzzAppFolder(const std::string& shared);

    std::string path_;
    std::string database_;
    std::string seed_;
};

}  // namespace ykt::fuzz
