#pragma once

namespace ykt {

// Every place and size of a design is in twips; the designs are drawn for a
// 1024x768 display at 15 twips per pixel, whatever the display's own setting.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kDesignWidthPx = 1024;
inline constexpr int kDesignHeightPx = 768;

constexpr double pixelsToTwips(double px) { return px * kTwipsPerPixel; }
constexpr double twipsToPixels(double tw) { return tw / kTwipsPerPixel; }

}  // namespace ykt
