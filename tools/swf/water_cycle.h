#pragma once

#include <string_view>

#include "swf_writer.h"

namespace ykt::swf {

// The metadata text that marks a movie as this placeholder, so that a later
// build may replace it while a real movie dropped in its place is kept.
inline constexpr std::string_view kPlaceholderMark = "ykt placeholder movie: the water cycle";

inline constexpr int kStageWidthPx = 921;
inline constexpr int kStageHeightPx = 623;
inline constexpr int kFramesPerSecond = 12;
inline constexpr int kFrameCount = 48;

// The placeholder water-cycle animation: sun, sea and mountain; vapour
// arrows rise from the sea, a cloud drifts to the mountain and rain falls
// from it there, then the loop starts again.
Bytes waterCycleMovie();

}  // namespace ykt::swf
