#pragma once

namespace ykt {

// Every place and size of a design is in twips; the designs are drawn for a
// 1024x768 display at 15 twips per pixel, whatever the display's own setting.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kDesignWidthPx = 1024;
inline constexpr int kDesignHeightPx = 768;

// No place or size of a design lies beyond a million twips (about 17 m) from
// the screen's corner, so that the desktop's whole pixels hold every one.
inline constexpr double kPlaceLimitTwips = 1'000'000;

constexpr double pixelsToTwips(double px) { return px * kTwipsPerPixel; }
constexpr double twipsToPixels(double tw) { return tw / kTwipsPerPixel; }

}  // namespace ykt
