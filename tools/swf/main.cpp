// Writes the placeholder water-cycle movie to the path given, unless a real
// movie already lies there: a file without the placeholder's mark is kept.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "water_cycle.h"

namespace {

// A file that cannot be opened gives the same empty string as an empty file.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MOVIE.swf\n", argv[0]);
        return 2;
    }
    const std::filesystem::path target = argv[1];
    const ykt::swf::Bytes movie = ykt::swf::waterCycleMovie();
    const std::string wanted(movie.begin(), movie.end());

    std::error_code error;
    if (std::filesystem::exists(target, error)) {
        const std::string present = readAll(target);
        // An up-to-date movie is not written again, so its modification time stays as it was.
        if (present == wanted) return 0;
        if (present.find(ykt::swf::kPlaceholderMark) == std::string::npos) return 0;  // a real movie: kept
    }
    // The error is not looked at here: a bare file name has an empty parent path, and a folder
    // that could not be made shows up when the partial file fails to open.
    std::filesystem::create_directories(target.parent_path(), error);
    // The new movie grows beside the target and takes its name at the end, so the target itself is
    // not opened for writing.
    const std::filesystem::path partial = target.string() + ".part";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(wanted.data(), static_cast<std::streamsize>(wanted.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the placeholder movie\n", partial.c_str());
            return 1;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot write the placeholder movie: %s\n", target.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
