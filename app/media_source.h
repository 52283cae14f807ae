#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ykt {

// The file that a design's media source (a video, the Flash movie, a
// presentation) names inside the application folder: the source is relative,
// "v/clip.mpg" or "v\clip.mpg", or in the asset path form "\swf\movie.swf".
// A design is an asset anyone may replace, so a source that would leave the
// folder (an absolute path, a network path, a ".." folder) names no file: it
// is said on stderr and nothing is returned, as for an empty source.
std::optional<std::string> mediaSourcePath(const std::string& appFolder, std::string_view source);

}  // namespace ykt
