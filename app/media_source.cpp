#include "media_source.h"

#include <iostream>

#include "sound.h"

namespace ykt {

namespace {

bool leavesTheFolder(std::string_view source) {
    // One leading backslash is the asset path form; a slash, or two
    // backslashes, start at the root of a disk or of a network share.
    if (source.front() == '/' || source.starts_with("\\\\")) return true;
    std::size_t start = 0;
    while (start <= source.size()) {
        std::size_t end = source.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = source.size();
        if (source.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> mediaSourcePath(const std::string& appFolder, std::string_view source) {
    if (source.empty()) return std::nullopt;
    if (leavesTheFolder(source)) {
        std::cerr << "ykt: the media source \"" << source
                  << "\" lies outside the application folder; it is taken as a missing file.\n";
        return std::nullopt;
    }
    return assetPath(appFolder, source);
}

}  // namespace ykt
