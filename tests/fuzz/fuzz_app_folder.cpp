/*
 * Builds a temporary application folder once per process and rewrites its database from bytes kept
 * in memory, so the shared folder's copy is read just once.
 */
#include "fuzz_app_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace ykt::fuzz {

namespace {

constexpr const char* kDatabase = "Database.mdb";

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("the fuzz folder has no seeded database " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FuzzAppFolder& FuzzAppFolder::instance() {
    static FuzzAppFolder folder(YKT_TEST_DATA);
    return folder;
}

// The seed is read before the body runs, so a missing database throws before any folder is made.
FuzzAppFolder::FuzzAppFolder(const std::string& shared) : seed_(bytesOf(fs::path(shared) / kDatabase)) {
    std::string pattern = (fs::temp_directory_path() / "ykt-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a fuzz application folder");
    path_ = pattern;
    database_ = (fs::path(path_) / kDatabase).string();
    for (const auto& entry : fs::directory_iterator(shared))
        if (entry.path().filename() != kDatabase)
            fs::create_symlink(fs::absolute(entry.path()), fs::path(path_) / entry.path().filename());
}

FuzzAppFolder::~FuzzAppFolder() {
    // With an error code, a failed removal does not throw out of the destructor. Links are
    // removed, not their targets.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void FuzzAppFolder::freshDatabase() {
    // SQLite could roll a leftover journal back into the fresh copy.
    fs::remove(database_ + "-journal");
    std::ofstream out(database_, std::ios::binary | std::ios::trunc);
    out.write(seed_.data(), static_cast<std::streamsize>(seed_.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + database_);
}

}  // namespace ykt::fuzz
