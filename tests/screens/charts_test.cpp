/*
 * Plays visits to the three classification charts in the complete program and checks which pages,
 * doors and windows show. The Charts constructor goes from the main menu to the hub, open() clicks
 * on to a chart, and the tests then click and move and read the result back from the registry.
 * Most tests run over the kCharts table with a new program for each row, so no state passes
 * between charts. The cursor test is the exception: it reads the design files without starting the
 * program.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "program.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Places in twips on every chart: the key in the middle of the page area, the
// margin left of a page, and the menu column above its first entry.
constexpr double kKeyX = 6000, kKeyY = 6000;
constexpr double kMarginX = 100, kMarginY = 5000;
constexpr double kMenuX = 13000, kMenuY = 1500;

struct ChartRows {
    const char* kind;
    // The menu entry that brings the key back. Its number lies outside 1 to groups, so the loops
    // over the group entries never touch it.
    const char* keyEntry;
    int groups;  // group entry LabelN shows page ImageN
    // The closed-door picture, which lies over the door box Picture1. It is numbered just after
    // the last page: with 5 groups the pages are Image1 to Image5 and the cover is Image6.
    const char* cover;
};

constexpr ChartRows kCharts[] = {
    {"bifi9ariat", "Label0", 5, "Image6"},
    {"bilafi9ariat", "Label10", 9, "Image10"},
    {"binabatat", "Label8", 7, "Image8"},
};

std::string n(const char* prefix, int i) { return prefix + std::to_string(i); }

// The whole program over the build's application folder, at the verse-word
// hub opened from the main menu.
struct Charts : Harness {
    // The screens must be registered before the start, and the menu must be up before its button
    // can be clicked.
    Charts() : Harness(YKT_SCREEN_APP_DIR) {
        registerScreens(registry);
        registry.start("aindex");
        clickOn("aindex", "ARButton13");
    }
    // Opens a chart the visitor's way: the plants and cattle words of the
    // hub, the invertebrates tab of the vertebrates chart.
    void open(const std::string& chart) {
        // The plants chart opens straight from the hub. The invertebrates chart is reached through
        // the vertebrates one, which stays open beneath it, and the tests on window order depend
        // on that.
        if (chart == "binabatat") return clickOn("aya", "ARButton3");
        clickOn("aya", "Image1");
        if (chart == "bilafi9ariat") clickOn("bifi9ariat", "ARButton1");
    }
    // The pages of a chart that are shown.
    std::vector<std::string> pages(const std::string& chart) {
        std::vector<std::string> out;
        // Pages are known by the place they share in the design, 240 by 960 twips, and not by
        // name. That keeps the door cover and other pictures out, and the result follows the
        // design's order.
        for (const ControlDesign& d : registry.form(chart).design().controls)
            if (d.rect.left == 240 && d.rect.top == 960 && registry.ctl(chart, d.name).visible()) out.push_back(d.name);
        return out;
    }
    // A snapshot of all the chart's controls, for tests that say a click changes nothing:
    // comparing two of them also catches a change outside the pages.
    std::map<std::string, bool> visibility(const std::string& chart) {
        std::map<std::string, bool> out;
        for (const ControlDesign& d : registry.form(chart).design().controls)
            out[d.name] = registry.ctl(chart, d.name).visible();
        return out;
    }
    bool hubEnabled() { return registry.form("aya").enabled(); }
};

}  // namespace

TEST(ClassificationCharts, EachGroupEntryShowsItsPageAloneAndTheFirstEntryShowsTheKey) {
    for (const ChartRows& c : kCharts) {
        SCOPED_TRACE(c.kind);
        Charts p;
        p.open(c.kind);
        ASSERT_EQ(p.registry.active(), c.kind);
        EXPECT_THAT(p.pages(c.kind), IsEmpty()) << "a chart opens on its key";
        // The hub stays enabled, so a chart does not block the window beneath it.
        EXPECT_TRUE(p.hubEnabled());

        p.clickOn(c.kind, c.keyEntry);
        EXPECT_THAT(p.pages(c.kind), IsEmpty()) << "the first entry with the key shown changes nothing";
        for (int i = 1; i <= c.groups; ++i) {
            p.clickOn(c.kind, n("Label", i));
            // Exactly one page may show, so the page of the entry clicked before must have gone.
            EXPECT_THAT(p.pages(c.kind), ElementsAre(n("Image", i)));
        }
        const auto before = p.visibility(c.kind);
        p.clickOn(c.kind, n("Label", c.groups));
        EXPECT_EQ(p.visibility(c.kind), before) << "the entry of the page shown changes nothing";

        // The page stays while the pointer wanders off the menu.
        p.move(c.kind, kKeyX, kKeyY);
        p.move(c.kind, kMarginX, kMarginY);
        p.move(c.kind, kMenuX, kMenuY);
        // The last group's page is still the one shown, after moves over the page, the left margin
        // and the menu column.
        EXPECT_THAT(p.pages(c.kind), ElementsAre(n("Image", c.groups)));

        p.clickOn(c.kind, c.keyEntry);
        EXPECT_THAT(p.pages(c.kind), IsEmpty());
        EXPECT_TRUE(p.sound.played.empty()) << "the charts play no sound";
    }
}

// The cover hides as soon as the pointer reaches it and returns on a move over the chart's own
// background. Moves that land on another control leave the door open, so the outcome depends on
// what lies under the pointer at that moment.
TEST(ClassificationCharts, TheClosedDoorHidesUnderThePointerAndComesBackOnlyOverBareBackground) {
    for (const ChartRows& c : kCharts) {
        SCOPED_TRACE(c.kind);
        Charts p;
        p.open(c.kind);
        EXPECT_TRUE(p.visible(c.kind, c.cover));

        p.moveOnto(c.kind, c.cover);
        EXPECT_FALSE(p.visible(c.kind, c.cover)) << "the open door shows";
        p.moveOnto(c.kind, "Picture1");
        p.moveOnto(c.kind, "Label1");
        // The plants chart has no tabs. One side is made a std::string so that the texts are
        // compared and not the two pointers.
        if (c.kind != std::string("binabatat")) p.moveOnto(c.kind, "ARButton2");
        EXPECT_FALSE(p.visible(c.kind, c.cover)) << "the door box, hot spots and tabs leave it open";

        p.move(c.kind, kKeyX, kKeyY);
        EXPECT_TRUE(p.visible(c.kind, c.cover)) << "the bare key closes it";

        // Over a shown page only the margins are bare background.
        p.clickOn(c.kind, "Label1");
        p.moveOnto(c.kind, c.cover);
        // This is the point that closed the door a moment ago; now the page lies over it and takes
        // the move.
        p.move(c.kind, kKeyX, kKeyY);
        EXPECT_FALSE(p.visible(c.kind, c.cover)) << "the page takes the move";
        p.move(c.kind, kMarginX, kMarginY);
        EXPECT_TRUE(p.visible(c.kind, c.cover));
        // The door has to be opened again, or the check of the menu column would pass on a cover
        // that was already back.
        p.moveOnto(c.kind, c.cover);
        p.move(c.kind, kMenuX, kMenuY);
        EXPECT_TRUE(p.visible(c.kind, c.cover));
    }
}

TEST(ClassificationCharts, TheDoorBoxTakesTheClickThatClosesTheChartAndTheCoverTakesNone) {
    for (const ChartRows& c : kCharts) {
        SCOPED_TRACE(c.kind);
        Charts p;
        p.open(c.kind);
        // A press and release on the closed door without a move to hide it first.
        const Rect cover = p.placeOf(c.kind, c.cover);
        // The point lies 300 twips inside the cover's corner. Dividing by 15 turns twips into
        // pixels at 96 dots to the inch, so a left edge of 1500 would give x = 120.
        const double x = (cover.left + 300) / 15, y = (cover.top + 300) / 15;
        p.registry.pointerPress(c.kind, x, y);
        p.registry.pointerRelease(c.kind, x, y);
        // The cover was still in place and took the press, so the click never reached the door box
        // under it and the chart stays loaded.
        EXPECT_TRUE(p.registry.loadedForm(c.kind)) << "the cover has no click";

        p.clickOn(c.kind, c.cover);  // the move onto it uncovers the box, which takes the click
        EXPECT_FALSE(p.registry.loadedForm(c.kind));
    }
}

// A tab brings the other chart to the front without unloading the one it leaves, so on return each
// still has its page: birds on one, insects on the other. Only the first switch creates a chart,
// which then shows its key.
TEST(ClassificationCharts, TheTabsSwitchChartsAndEachKeepsItsPage) {
    Charts p;
    p.open("bifi9ariat");
    p.clickOn("bifi9ariat", "Label2");  // birds
    p.clickOn("bifi9ariat", "ARButton1");
    EXPECT_EQ(p.registry.active(), "bilafi9ariat");
    EXPECT_THAT(p.pages("bilafi9ariat"), IsEmpty()) << "created from its design";
    p.clickOn("bilafi9ariat", "Label3");  // insects

    p.clickOn("bilafi9ariat", "ARButton2");
    EXPECT_EQ(p.registry.active(), "bifi9ariat");
    EXPECT_THAT(p.pages("bifi9ariat"), ElementsAre("Image2"));
    p.clickOn("bifi9ariat", "ARButton1");
    EXPECT_EQ(p.registry.active(), "bilafi9ariat");
    EXPECT_THAT(p.pages("bilafi9ariat"), ElementsAre("Image3"));
    // Both charts count as visible, though one covers the other.
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex", "aya", "bifi9ariat", "bilafi9ariat"));
    EXPECT_TRUE(p.hubEnabled());
}

// The tab of the chart already in front must neither reset its page nor open or reorder windows.
// Only two charts are tried, as the plants chart has no tabs.
TEST(ClassificationCharts, AChartsOwnTabLeavesItUnchanged) {
    struct Own {
        const char* chart;
        const char* tab;
    };
    for (const Own& o : {Own{"bifi9ariat", "ARButton2"}, Own{"bilafi9ariat", "ARButton1"}}) {
        SCOPED_TRACE(o.chart);
        Charts p;
        p.open(o.chart);
        p.clickOn(o.chart, "Label1");
        const auto before = p.visibility(o.chart);
        const auto screens = p.registry.visibleScreens();
        p.clickOn(o.chart, o.tab);
        EXPECT_EQ(p.visibility(o.chart), before);
        EXPECT_EQ(p.registry.visibleScreens(), screens);
        EXPECT_EQ(p.registry.active(), o.chart);
    }
}

// A door unloads its chart, unlike a tab. The two scenarios close the charts in either order: the
// one left open keeps its page, and the closed one starts afresh when a tab opens it again.
TEST(ClassificationCharts, EachDoorClosesOnlyItsChartAndGivesBackTheWindowBeneath) {
    {
        SCOPED_TRACE("the invertebrates door, then the vertebrates door");
        Charts p;
        p.open("bifi9ariat");
        p.clickOn("bifi9ariat", "Label4");  // amphibians
        p.clickOn("bifi9ariat", "ARButton1");
        p.clickOn("bilafi9ariat", "Picture1");
        EXPECT_FALSE(p.registry.loadedForm("bilafi9ariat"));
        EXPECT_EQ(p.registry.active(), "bifi9ariat");
        EXPECT_THAT(p.pages("bifi9ariat"), ElementsAre("Image4")) << "as it was left";
        p.clickOn("bifi9ariat", "Picture1");
        EXPECT_EQ(p.registry.active(), "aya");
        EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex", "aya"));
        EXPECT_TRUE(p.hubEnabled());
    }
    {
        SCOPED_TRACE("the vertebrates door with the invertebrates chart open beneath");
        Charts p;
        p.open("bilafi9ariat");
        p.clickOn("bilafi9ariat", "ARButton2");
        p.clickOn("bifi9ariat", "Label1");  // mammals
        p.clickOn("bifi9ariat", "Picture1");
        EXPECT_FALSE(p.registry.loadedForm("bifi9ariat"));
        EXPECT_EQ(p.registry.active(), "bilafi9ariat");
        p.clickOn("bilafi9ariat", "ARButton2");
        EXPECT_EQ(p.registry.active(), "bifi9ariat");
        // The mammals page was showing when this chart was closed, so an empty list proves that it
        // was built anew.
        EXPECT_THAT(p.pages("bifi9ariat"), IsEmpty()) << "a fresh vertebrates chart shows the key";
        EXPECT_TRUE(p.visible("bifi9ariat", "Image6"));
    }
}

TEST(ClassificationCharts, ThePlantsChartHasAStrayLAndNoTabs) {
    Charts p;
    p.open("binabatat");
    const Control& first = p.registry.ctl("binabatat", "Label8");
    EXPECT_EQ(first.caption(), "L");
    EXPECT_EQ(first.design().font.face, "MS Sans Serif");
    EXPECT_EQ(first.design().font.size, 8.25);
    EXPECT_EQ(first.design().foreColor, kButtonText);
    EXPECT_EQ(first.design().backStyle, 0);
    const Form& chart = p.registry.form("binabatat");
    EXPECT_FALSE(chart.find("ARButton1"));
    EXPECT_FALSE(chart.find("ARButton2"));
    for (const char* kind : {"bifi9ariat", "bilafi9ariat"})
        for (const ControlDesign& d : p.registry.form(kind).design().controls)
            if (d.kind == ControlKind::Label) {
                // The other two charts have no label text at all, so the "L" belongs to the plants
                // chart alone.
                EXPECT_EQ(d.caption, "") << kind << " " << d.name;
            }
}

TEST(ClassificationCharts, TheMenuHotSpotsAlternateBetweenTheTwoHandFilesFromTheCursorOn) {
    for (const ChartRows& c : kCharts) {
        SCOPED_TRACE(c.kind);
        const ScreenDesign design = loadDesignFile(std::string(YKT_SCREEN_DESIGNS_DIR) + "/" + c.kind + ".json");
        std::vector<std::string> files, expected;
        for (const ControlDesign& d : design.controls) {
            // Other controls are skipped before anything is counted, so the alternation follows
            // the labels alone, in the design's order.
            if (d.kind != ControlKind::Label) continue;
            ASSERT_EQ(d.mousePointer, kCustomPointer) << d.name;
            EXPECT_EQ(d.mouseIcon->hotX, 12);
            EXPECT_EQ(d.mouseIcon->hotY, 1);
            // The size before the push is the label's index: 0 gives hand.png, 1 gives
            // hand-icon.png, 2 gives hand.png again.
            expected.push_back(expected.size() % 2 ? "common/hand-icon.png" : "common/hand.png");
            files.push_back(d.mouseIcon->file);
        }
        // One entry per group and one for the key, so 5 groups need 6. Without this count, a
        // design with no labels would pass as two empty lists.
        EXPECT_EQ(files.size(), static_cast<std::size_t>(c.groups + 1));
        EXPECT_THAT(files, ElementsAreArray(expected));
    }
}
