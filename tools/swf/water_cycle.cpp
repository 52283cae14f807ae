/*
 * Draws an animated water cycle and returns it as SWF bytes. The shape functions build outlines in
 * twips, and the functions ending in At work out a position from an item number and a frame number
 * alone, so any frame can be computed without the ones before it. waterCycleMovie defines the
 * shapes, places everything in the first frame and only moves things afterwards. Y grows
 * downwards, so rising means a smaller y.
 */
#include "water_cycle.h"

#include <cmath>
#include <numbers>

namespace ykt::swf {

namespace {

constexpr int kWidth = kStageWidthPx * kTwipsPerPixel;
constexpr int kHeight = kStageHeightPx * kTwipsPerPixel;
constexpr int kSeaLevel = 8400;

Path polygon(std::initializer_list<Point> points) {
    // Needs at least one point. The first is not repeated at the end, because defineShape closes
    // the path.
    Path path{*points.begin(), {}};
    for (auto p = points.begin() + 1; p != points.end(); ++p) path.edges.push_back({*p, std::nullopt});
    return path;
}

// A circle from eight quadratic curves about the origin.
Path circle(Point centre, int radius) {
    const double step = std::numbers::pi / 4;
    // Each control point lies where the tangents at the two ends of a 45-degree arc meet, which is
    // a little outside the circle: about 1191 for a radius of 1100. The eighth curve rounds back
    // to the starting point.
    const double reach = radius / std::cos(step / 2);
    auto at = [&](double angle, double r) {
        return Point{centre.x + static_cast<std::int32_t>(std::lround(r * std::cos(angle))),
                     centre.y + static_cast<std::int32_t>(std::lround(r * std::sin(angle)))};
    };
    Path path{at(0, radius), {}};
    for (int i = 1; i <= 8; ++i) path.edges.push_back({at(i * step, radius), at((i - 0.5) * step, reach)});
    return path;
}

Shape sea() {
    Path water{{0, kSeaLevel}, {}};
    // A few gentle waves along the top, then round the bottom.
    const int waves = 5, right = 9600, length = right / waves;
    // Each wave is 1920 wide with its control point 260 above sea level. The curve rises half as
    // far as its control point, so the crest stands 130 twips high.
    for (int i = 1; i <= waves; ++i)
        water.edges.push_back({{i * length, kSeaLevel}, Point{i * length - length / 2, kSeaLevel - 260}});
    water.edges.push_back({{right, kHeight}, std::nullopt});
    water.edges.push_back({{0, kHeight}, std::nullopt});
    return {{42, 111, 191}, std::nullopt, {water}};
}

Shape mountain() {
    return {{78, 154, 58},
            Rgb{46, 100, 34},
            {polygon({{8600, kHeight}, {9400, 8700}, {12600, 5000}, {14600, 6900}, {16300, 5800}, {kWidth, 7400},
                      {kWidth, kHeight}})}};
}

// The top point is the mountain's peak and the left corner lies on its slope, so these numbers
// must change together with the mountain's.
Shape snow() { return {{250, 250, 250}, std::nullopt, {polygon({{11700, 6040}, {12600, 5000}, {13450, 5880}, {12600, 5500}})}}; }

Shape river() {
    // Runs down one bank to the mouth and back up the other to its own start. Just the two mouth
    // points follow kSeaLevel; the rest are fixed, so a new sea level would bend the river.
    Path bed{{12300, 6200}, {}};
    bed.edges.push_back({{10400, 9600}, Point{10600, 7400}});
    bed.edges.push_back({{9300, kSeaLevel + 900}, Point{9800, 10000}});
    bed.edges.push_back({{9300, kSeaLevel + 500}, std::nullopt});
    bed.edges.push_back({{10000, 9400}, Point{9500, 9500}});
    bed.edges.push_back({{12300, 6200}, Point{10200, 7300}});
    return {{60, 130, 210}, std::nullopt, {bed}};
}

Shape sun() {
    Shape s{{255, 210, 60}, Rgb{230, 150, 30}, {circle({0, 0}, 1100)}};
    // The rays are further paths of the same shape and share its colours. Each starts about 200
    // twips outside the disc of 1100 and ends at 1900.
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        auto at = [&](double angle, double r) {
            return Point{static_cast<std::int32_t>(std::lround(r * std::cos(angle))),
                         static_cast<std::int32_t>(std::lround(r * std::sin(angle)))};
        };
        s.paths.push_back(polygon({at(a - 0.12, 1300), at(a, 1900), at(a + 0.12, 1300)}));
    }
    return s;
}

// An arrow pointing up, its tip at the origin.
Shape vapourArrow() {
    return {{235, 245, 255},
            Rgb{120, 160, 200},
            {polygon({{0, 0}, {300, 400}, {110, 400}, {110, 1100}, {-110, 1100}, {-110, 400}, {-300, 400}})}};
}

Shape vapourDot() { return {{235, 245, 255}, std::nullopt, {circle({0, 0}, 90)}}; }

Shape cloud() {
    // The last edge stops at the lower left corner; the closing line that defineShape adds makes
    // the flat base.
    Path outline{{2400, 600}, {}};
    outline.edges.push_back({{2000, -400}, Point{3000, 0}});
    outline.edges.push_back({{800, -1100}, Point{1800, -1500}});
    outline.edges.push_back({{-600, -1000}, Point{100, -2100}});
    outline.edges.push_back({{-1900, -300}, Point{-1700, -1500}});
    outline.edges.push_back({{-2400, 600}, Point{-3000, 100}});
    return {{245, 245, 248}, Rgb{150, 160, 175}, {outline}};
}

// A drop, its tip at the origin.
Shape raindrop() {
    Path drop{{0, 0}, {}};
    drop.edges.push_back({{90, 260}, Point{60, 120}});
    drop.edges.push_back({{-90, 260}, Point{0, 400}});
    drop.edges.push_back({{0, 0}, Point{-60, 120}});
    return {{40, 100, 220}, std::nullopt, {drop}};
}

// Where things are in one frame of the loop.
constexpr int kArrows = 4;
constexpr int kDots = 6;
constexpr int kDrops = 9;
constexpr int kRiseFrames = 16;
constexpr int kHidden = -3000;  // above the stage: out of sight

Point arrowAt(int arrow, int frame) {
    // The arrows start 4 frames apart: in frame 0 arrow 1 has phase 4 and stands at y 7640. After
    // phase 15 an arrow drops back to its start, so the movie repeats without a jump only if its
    // frame count is a multiple of kRiseFrames.
    const int phase = (frame + arrow * kRiseFrames / kArrows) % kRiseFrames;
    return {1400 + arrow * 2100, kSeaLevel + 200 - phase * 240};
}

Point dotAt(int dot, int frame) {
    // Steps of 5 in a cycle of 16 give the six dots the phases 0, 5, 10, 15, 4 and 9, so no two
    // rise level with each other.
    const int phase = (frame + dot * 5) % kRiseFrames;
    // The dot changes side every two frames, 80 twips either way.
    const int sway = (phase % 4 < 2) ? 80 : -80;
    return {2400 + dot * 1200 + sway, kSeaLevel - 300 - phase * 230};
}

Point cloudAt(int frame) {
    // Drifts from over the sea to over the mountain in the first two thirds,
    // then rains there.
    const int drift = std::min(frame, 32);
    // After 32 frames the cloud stands at x 12560, close above the peak at 12600, and stays there.
    return {3600 + drift * 280, 2700};
}

Point dropAt(int drop, int frame) {
    // Rain begins two frames before the cloud stops. Until then the drops wait out of sight, since
    // their depths are filled from the first frame.
    if (frame < 30) return {0, kHidden};
    const Point c = cloudAt(frame);
    // A drop moves two phases a frame and starts over after 6 frames. In frame 30 drop 1 has phase
    // 3 and, with the cloud at x 12000, stands at (10570, 4280). Taking x from the cloud keeps the
    // rain beneath it while it still drifts.
    const int phase = (frame * 2 + drop * 3) % 12;
    return {c.x - 1900 + drop * 470, c.y + 800 + phase * 260};
}

}  // namespace

Bytes waterCycleMovie() {
    MovieWriter movie(kWidth, kHeight, kFramesPerSecond);
    // This must stay the first call, as metadata throws once a tag exists. The file is not
    // compressed, so the mark can be found by a plain search of its bytes.
    movie.metadata(std::string(kPlaceholderMark));
    movie.background({168, 216, 240});

    // Defining a shape shows nothing yet, and the order here does not decide what covers what; the
    // depths do.
    const std::uint16_t seaId = movie.defineShape(sea());
    const std::uint16_t mountainId = movie.defineShape(mountain());
    const std::uint16_t snowId = movie.defineShape(snow());
    const std::uint16_t riverId = movie.defineShape(river());
    const std::uint16_t sunId = movie.defineShape(sun());
    const std::uint16_t arrowId = movie.defineShape(vapourArrow());
    const std::uint16_t dotId = movie.defineShape(vapourDot());
    const std::uint16_t dropId = movie.defineShape(raindrop());
    const std::uint16_t cloudId = movie.defineShape(cloud());

    // Depths, back to front.
    constexpr std::uint16_t kSun = 1, kSea = 2, kMountain = 3, kSnow = 4, kRiver = 5, kFirstArrow = 10,
                            kFirstDot = 20, kFirstDrop = 30, kCloud = 50;
    for (int frame = 0; frame < kFrameCount; ++frame) {
        // A move needs something at its depth already, so the first frame places every item,
        // hidden drops included.
        const bool first = frame == 0;
        if (first) {
            movie.place(kSun, sunId, {2300, 2100});
            movie.place(kSea, seaId, {0, 0});
            movie.place(kMountain, mountainId, {0, 0});
            movie.place(kSnow, snowId, {0, 0});
            movie.place(kRiver, riverId, {0, 0});
        }
        for (int i = 0; i < kArrows; ++i) {
            // One character may lie at several depths, each copy moving by itself. The ranges must
            // not meet: arrows have room for 10 before the dots begin at 20, and dots for 10
            // before the drops at 30.
            const std::uint16_t depth = kFirstArrow + i;
            first ? movie.place(depth, arrowId, arrowAt(i, frame)) : movie.move(depth, arrowAt(i, frame));
        }
        for (int i = 0; i < kDots; ++i) {
            const std::uint16_t depth = kFirstDot + i;
            first ? movie.place(depth, dotId, dotAt(i, frame)) : movie.move(depth, dotAt(i, frame));
        }
        for (int i = 0; i < kDrops; ++i) {
            const std::uint16_t depth = kFirstDrop + i;
            first ? movie.place(depth, dropId, dropAt(i, frame)) : movie.move(depth, dropAt(i, frame));
        }
        // The cloud has the highest depth, so it covers the arrows and dots that pass behind it.
        first ? movie.place(kCloud, cloudId, cloudAt(frame)) : movie.move(kCloud, cloudAt(frame));
        movie.showFrame();
    }
    return movie.finish();
}

}  // namespace ykt::swf
