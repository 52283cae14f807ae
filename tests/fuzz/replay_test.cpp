#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <sqlite3.h>

#include <string>

#include "design_input.h"
#include "event_script.h"
#include "fuzz_app_folder.h"

namespace fs = std::filesystem;

namespace {

// The files of the given folders that exist, in name order.
std::vector<fs::path> filesIn(std::initializer_list<fs::path> folders) {
    std::vector<fs::path> out;
    for (const fs::path& folder : folders)
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file()) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kHere = YKT_FUZZ_DIR;

// The accounts of this process's fuzz database as "id name type" lines.
std::vector<std::string> storedAccounts() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ykt::fuzz::FuzzAppFolder::instance().database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT UserID || ' ' || Username || ' ' || UserType FROM tblUsers", -1, &s, nullptr);
    std::vector<std::string> out;
    while (sqlite3_step(s) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return out;
}

}  // namespace

// Every seed and every input that once broke a rule runs clean through the
// same checks as the fuzzers; a broken rule aborts with its report.
TEST(FuzzReplay, EventScriptsKeepTheDispatchRules) {
    const auto files = filesIn({kHere / "corpus/dispatch", kHere / "regressions/dispatch"});
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const auto bytes = bytesOf(file);
        ykt::fuzz::playEventScript(bytes.data(), bytes.size());
    }
}

// The start-up screen's seeds get through its Load and the editor's writes,
// so that even a short fuzz run starts from saved and deleted accounts.
TEST(FuzzReplay, StartUpSeedsReachTheEditorsWrites) {
    const struct {
        const char* seed;
        std::vector<std::string> accounts;
    } cases[] = {
        {"acod1-add-save", {"1 ORVEK Orvek", "2 KesTRA User", "3 BoYKT User", "4 Orvek Orvek", "5 Visitor User"}},
        {"acod1-edit-delete", {"1 ORVEK Orvek", "2 KesTRA2 User", "3 BoYKT User"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const auto bytes = bytesOf(kHere / "corpus/dispatch" / c.seed);
        ykt::fuzz::playEventScript(bytes.data(), bytes.size());
        EXPECT_EQ(storedAccounts(), c.accounts);
    }
}

TEST(FuzzReplay, DesignTextsGiveADesignOrADesignErrorNamingTheFile) {
    const auto files = filesIn({kHere / "corpus/design", kHere / "regressions/design", fs::path(YKT_FUZZ_APP) / "designs"});
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const auto bytes = bytesOf(file);
        ykt::fuzz::readDesignInput(bytes.data(), bytes.size());
    }
}
