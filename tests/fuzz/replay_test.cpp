#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "design_input.h"
#include "event_script.h"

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

TEST(FuzzReplay, DesignTextsGiveADesignOrADesignErrorNamingTheFile) {
    const auto files = filesIn({kHere / "corpus/design", kHere / "regressions/design", fs::path(YKT_FUZZ_APP) / "designs"});
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const auto bytes = bytesOf(file);
        ykt::fuzz::readDesignInput(bytes.data(), bytes.size());
    }
}
