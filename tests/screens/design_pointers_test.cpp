/*
 * Loads the design of every registered screen, gathers the hot points of the controls that have a
 * custom pointer, and compares them with a table of expected values per screen. Along the way it
 * checks each icon's size, and the hot point of those that use the shared hand file. The small
 * HotPoint type exists so that whole maps can be compared and printed in one expectation.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "design.h"
#include "harness.h"
#include "program.h"

using namespace ykt;
using namespace ykt::test;

namespace {

struct HotPoint {
    int x, y;
    // Comparing two maps compares their values, so EXPECT_EQ on the maps needs this operator.
    bool operator==(const HotPoint&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the same namespace as
// HotPoint. A failure then shows "12,1" instead of raw bytes.
void PrintTo(const HotPoint& p, std::ostream* os) { *os << p.x << "," << p.y; }

// The custom pointers each screen gives its controls: every one is the
// 32x32 pointing hand, with its hot point at the fingertip.
const std::map<std::string, std::map<std::string, HotPoint>> kHandPointers = {
    {"aya", {{"Label1", {12, 1}}, {"Image1", {12, 1}}}},
    {"abidaya", {{"Image3", {12, 1}}, {"Label3", {12, 1}}, {"Label2", {12, 1}}}},
    {"aydo", {}},
    {"aydo3a",
     {{"Label2", {12, 1}}, {"Label3", {12, 1}}, {"Label4", {12, 1}}, {"Label5", {12, 1}}, {"Label6", {12, 1}},
      {"Image6", {12, 1}}, {"Image7", {12, 1}}}},
    {"istimara", {{"Label1", {12, 1}}, {"Label2", {12, 1}}, {"Label3", {12, 1}}, {"Label4", {12, 1}}}},
    {"ahydro", {}},
    {"ahydrojhd", {}},
    {"aceuil2", {}},
    {"aidisraa", {}},
    {"aindex", {}},
    {"BOYKT", {}},
    {"cyc", {}},
    {"Daouratmaa", {}},
    {"marahi", {}},
    {"marahilinjaz", {}},
    {"maratagrirt", {}},
    {"nasa", {}},
    {"Nzh", {}},
    {"acod1", {}},
};

// The hand cursor all hot spots share is one file with one hot point.
constexpr const char* kSharedHand = "common/hand.png";
constexpr HotPoint kFingertip{12, 1};

}  // namespace

// The size and shared-file checks run for every registered screen, even one that has no row in
// kHandPointers.
TEST(ScreenDesigns, EveryHandPointerHasItsHotPointAtTheFingertip) {
    Harness h(YKT_SCREEN_DESIGNS_DIR);
    registerScreens(h.registry);
    for (const std::string& kind : h.registry.kinds()) {
        SCOPED_TRACE(kind);
        const ScreenDesign design = loadDesignFile(std::string(YKT_SCREEN_DESIGNS_DIR) + "/" + kind + ".json");
        std::map<std::string, HotPoint> found;
        for (const ControlDesign& c : design.controls) {
            if (c.mousePointer != kCustomPointer) continue;
            // The lines below dereference mouseIcon, so a custom pointer without an icon has to
            // end the test here.
            ASSERT_TRUE(c.mouseIcon) << c.name;
            EXPECT_EQ(c.mouseIcon->widthPx, 32) << c.name;
            EXPECT_EQ(c.mouseIcon->heightPx, 32) << c.name;
            const HotPoint hot{c.mouseIcon->hotX, c.mouseIcon->hotY};
            if (c.mouseIcon->file == kSharedHand) {
                EXPECT_TRUE(hot == kFingertip) << c.name << " has its hot point at " << hot.x << "," << hot.y;
            }
            found.emplace(c.name, hot);
        }
        auto expected = kHandPointers.find(kind);
        // Having no row differs from having an empty one: "aydo" maps to {} and fails as soon as
        // one of its controls gets a custom pointer.
        if (expected == kHandPointers.end()) continue;  // a screen still to be added to the table
        // Compares the whole maps, so a missing control, an extra one and a moved hot point all
        // fail.
        EXPECT_EQ(found, expected->second);
    }
}
