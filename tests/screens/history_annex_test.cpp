/*
 * Runs the main menu, the history annex, its dynasty panel and its specificity window on a test
 * harness, and checks which windows are loaded, in front, active or locked after pointer steps. A
 * test builds its own AnnexProgram, whose constructor already leaves the annex open over the menu.
 * From there clickOn and move address a named screen even when another window lies above it, while
 * the OnDisplay helpers first look up the frontmost window under a display place, so a covering
 * window takes the event. The panel leaves the annex enabled, whereas the specificity window locks
 * it until closed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "aMaroc.h"
#include "aindex.h"
#include "harness.h"

using namespace ykt;
using namespace ykt::test;

namespace {

using Pages = std::set<std::string>;

// Also outside the panel's window, so a display-level click here reaches the annex while the panel
// is open in front.
constexpr double kBareX = 2000, kBareY = 2000;           // bare annex, outside the dynasty panel
constexpr double kStripX = 12000, kStripY = 6700;        // bare strip between the two specificities
constexpr double kZoneX = 3000, kZoneY = 10500;          // the zone around the close button
constexpr double kBelowPillarsX = 5000, kBelowPillarsY = 9500;  // dynasty zone below the pillars panel

// The main menu and the three screens of the history annex in the program's
// application folder, the annex opened from the menu's button. Display-level
// steps find the window the way the X server does (the frontmost shown
// window under the pointer) and, on a press, bring it in front as the window
// manager does.
struct AnnexProgram : Harness {
    // Screens are registered before start, and the last click opens the annex, so a test begins
    // with it in front and active.
    AnnexProgram() : Harness(YKT_SCREEN_APP_DIR) {
        registry.add("aindex", newAindex);
        registry.add("aMaroc", newAMaroc);
        registry.add("aMacfmil", newAMacfmil);
        registry.add("aMarocaracter", newAMarocaracter);
        registry.start("aindex");
        clickOn("aindex", "ARButton14");
    }

    // Goes through loadedForm, which gives null for a closed screen, so asking about one yields
    // false.
    bool shown(std::string_view screen) {
        const Form* f = registry.loadedForm(screen);
        return f && f->visible();
    }
    bool annexEnabled() { return registry.form("aMaroc").enabled(); }
    bool annex(std::string_view control) { return visible("aMaroc", control); }
    // visibleScreens lists the screens from back to front, so its last entry is the front one;
    // with nothing shown the result is an empty string.
    std::string front() {
        auto screens = registry.visibleScreens();
        return screens.empty() ? std::string() : screens.back();
    }
    // The panel's pages that are shown.
    Pages pages() {
        // A set, so comparisons don't depend on order. Two pages shown at once would give two
        // entries and fail against a one-page expectation, and an empty set means that the panel's
        // own picture is uncovered.
        Pages out;
        for (const char* page : {"Image1", "Image2", "Image3", "Image4"})
            if (visible("aMacfmil", page)) out.insert(page);
        return out;
    }
    // Keeps the order of the list below, which the ElementsAre checks rely on.
    std::vector<std::string> upperBarsShown() {
        std::vector<std::string> out;
        for (const char* bar : {"ARButton2", "ARButton3", "ARButton4"})
            if (annex(bar)) out.push_back(bar);
        return out;
    }

    // Display places in twips; the annex covers the whole display.
    std::string windowAt(double x, double y) {
        // Walks from the front window to the back one, so where two windows overlap the upper one
        // wins. A place outside all shown windows gives an empty name.
        auto screens = registry.visibleScreens();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it)
            if (displayRect(*it).contains(x, y)) return *it;
        return {};
    }
    // The screen must be loaded, since its form is dereferenced at once. A full-screen window
    // counts as the whole display, 15360 by 11520 twips, which is 1024 by 768 pixels at 15 twips
    // each; another window takes its current place and its design size.
    Rect displayRect(const std::string& screen) {
        const Form& f = *registry.loadedForm(screen);
        if (f.design().window == WindowStyle::FullScreen) return {0, 0, 15360, 11520};
        return {f.left(), f.top(), f.design().client.width, f.design().client.height};
    }
    // Turns a display place into pixels within the window found there: subtract the window's
    // corner, then divide by 15. Over the annex, whose corner is 0, x = 12000 becomes 800. Some
    // window must lie under the place, because displayRect needs a loaded form.
    void moveOnDisplay(double x, double y) {
        const std::string w = windowAt(x, y);
        const Rect r = displayRect(w);
        registry.pointerMove(w, (x - r.left) / 15, (y - r.top) / 15);
    }
    // The target is chosen before anything is raised, as a real press would choose it. Activation
    // comes before the move, so that the lookup inside moveOnDisplay finds the same window, now in
    // front, and the move, press and release all reach one screen.
    void clickOnDisplay(double x, double y) {
        const std::string w = windowAt(x, y);
        if (w != front()) registry.activated(w);
        const Rect r = displayRect(w);
        moveOnDisplay(x, y);
        registry.pointerPress(w, (x - r.left) / 15, (y - r.top) / 15);
        registry.pointerRelease(w, (x - r.left) / 15, (y - r.top) / 15);
    }
    // Aims at the middle of an annex control. The annex's corner is at 0, 0, so the control's
    // place there is also its display place; if the panel covers that place, the panel gets the
    // move.
    void moveOnDisplayOnto(std::string_view control) {
        Rect r = placeOf("aMaroc", control);
        moveOnDisplay(r.left + r.width / 2, r.top + r.height / 2);
    }
    void clickOnDisplayOn(std::string_view control) {
        Rect r = placeOf("aMaroc", control);
        clickOnDisplay(r.left + r.width / 2, r.top + r.height / 2);
    }
};

struct Bar {
    const char* button;
    Pages page;  // empty: the panel's own picture
};
// Buttons and pages run in opposite directions: ARButton2 goes with Image4 and ARButton5 with
// Image1. ARButton6 has no page and must leave all four hidden.
const std::vector<Bar> kBars = {
    {"ARButton2", {"Image4"}}, {"ARButton3", {"Image3"}}, {"ARButton4", {"Image2"}},
    {"ARButton5", {"Image1"}}, {"ARButton6", {}},
};

}  // namespace

TEST(HistoryAnnex, TheMenuOpensItInItsDesignStateAndItsCloseButtonClosesOnlyIt) {
    AnnexProgram p;
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"aindex", "aMaroc"}));
    EXPECT_EQ(p.registry.active(), "aMaroc");
    for (const char* reveal : {"Image2", "Image8", "Image9", "Image11"}) EXPECT_FALSE(p.annex(reveal)) << reveal;
    for (const char* button : {"ARButton1", "ARButton2", "ARButton3", "ARButton4", "ARButton5", "ARButton6"})
        EXPECT_TRUE(p.annex(button)) << button;

    // The menu stayed shown beneath the annex, so closing the annex leaves one window and the
    // program runs on.
    p.clickOn("aMaroc", "ARButton1");
    EXPECT_FALSE(p.registry.loadedForm("aMaroc"));
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"aindex"}));
    EXPECT_FALSE(p.registry.ended());
}

// Five bars before five bars give 25 pairs, a bar after itself included. A page left visible by
// the earlier bar would show up as an extra entry in pages().
TEST(DynastyPanel, EachBarShowsItsPageWhateverPageWasShownBefore) {
    for (const Bar& before : kBars) {
        for (const Bar& bar : kBars) {
            SCOPED_TRACE(std::string(before.button) + " then " + bar.button);
            AnnexProgram p;
            p.clickOn("aMaroc", before.button);
            ASSERT_TRUE(p.shown("aMacfmil"));
            EXPECT_EQ(p.pages(), before.page);
            // Identifies this load of the form. The same number after the second click shows that
            // the open panel was switched to another page, not closed and built anew.
            const auto load = p.registry.form("aMacfmil").loadNumber();

            p.clickOn("aMaroc", bar.button);
            EXPECT_EQ(p.pages(), bar.page);
            EXPECT_EQ(p.registry.form("aMacfmil").loadNumber(), load) << "the open panel was loaded again";
            EXPECT_EQ(p.front(), "aMacfmil");
            EXPECT_EQ(p.registry.active(), "aMacfmil");
            EXPECT_TRUE(p.annexEnabled()) << "the panel locks nothing";
        }
    }
}

TEST(DynastyPanel, TheZoneAroundTheCloseButtonClosesItTheBackgroundDoesNot) {
    AnnexProgram p;
    p.clickOn("aMaroc", "ARButton3");
    // The bare background clears highlights in other tests, but must leave the panel alone.
    p.move("aMaroc", kBareX, kBareY);
    EXPECT_TRUE(p.shown("aMacfmil"));

    p.move("aMaroc", kZoneX, kZoneY);
    EXPECT_FALSE(p.registry.loadedForm("aMacfmil"));
    EXPECT_TRUE(p.shown("aMaroc"));

    // With no panel open the zone loads nothing.
    p.move("aMaroc", kZoneX + 15, kZoneY);
    // The 15 twips put this move one pixel away from the previous one, so it is a real change of
    // place.
    EXPECT_FALSE(p.registry.loadedForm("aMacfmil"));

    // Each opening starts from the panel's design: its own picture.
    p.clickOn("aMaroc", "ARButton6");
    EXPECT_EQ(p.pages(), Pages{});
}

TEST(DynastyPanel, ItsCloseDiscClosesIt) {
    AnnexProgram p;
    p.clickOn("aMaroc", "ARButton2");
    p.clickOn("aMacfmil", "Label1");
    EXPECT_FALSE(p.registry.loadedForm("aMacfmil"));
    EXPECT_TRUE(p.shown("aMaroc"));
    EXPECT_EQ(p.registry.active(), "aMaroc");
}

// The click goes straight to the close button, with no move over the zone that would have closed
// the panel first. The panel therefore outlives the annex that opened it and keeps its page.
TEST(DynastyPanel, ReachedWithoutTheZoneTheCloseButtonLeavesThePanelOverTheMenu) {
    AnnexProgram p;
    p.clickOn("aMaroc", "ARButton2");
    p.clickOn("aMaroc", "ARButton1");
    EXPECT_FALSE(p.registry.loadedForm("aMaroc"));
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"aindex", "aMacfmil"}));
    EXPECT_EQ(p.pages(), Pages{"Image4"});

    // The panel's own disc must still work without the annex, and hands activity to the menu.
    p.clickOn("aMacfmil", "Label1");
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"aindex"}));
    EXPECT_EQ(p.registry.active(), "aindex");
    EXPECT_FALSE(p.registry.ended());
}

TEST(DynastyPanel, CoversTheSpecificitiesUntilAClickOnTheAnnexBringsTheAnnexInFront) {
    AnnexProgram p;
    p.clickOn("aMaroc", "ARButton3");

    // Above the annex the panel takes the pointer over the specificities.
    for (const char* specificity : {"Label8", "Label9"}) {
        // Both steps resolve to the panel, the front window at these places, so neither highlight
        // nor specificity window may appear.
        p.moveOnDisplayOnto(specificity);
        p.clickOnDisplayOn(specificity);
    }
    EXPECT_FALSE(p.annex("Image8"));
    EXPECT_FALSE(p.annex("Image9"));
    EXPECT_FALSE(p.registry.loadedForm("aMarocaracter"));
    EXPECT_EQ(p.windowAt(kBareX, kBareY), "aMaroc");

    // The panel does not reach this place, so the click lands on the annex and raises it above the
    // panel.
    p.clickOnDisplay(kBareX, kBareY);
    EXPECT_EQ(p.front(), "aMaroc");
    EXPECT_EQ(p.registry.active(), "aMaroc");
    EXPECT_TRUE(p.shown("aMacfmil")) << "the panel stays open beneath the annex";
    p.moveOnDisplayOnto("Label8");
    EXPECT_TRUE(p.annex("Image8"));

    // The annex is in front now and receives the click; its bar must bring the panel, still loaded
    // beneath, back in front with the new page.
    p.clickOnDisplayOn("ARButton4");
    EXPECT_EQ(p.front(), "aMacfmil");
    EXPECT_EQ(p.pages(), Pages{"Image2"});
}

TEST(PillarsPanel, HidesTheUpperBarsUntilTheDynastyZoneOrTheBackground) {
    AnnexProgram p;
    p.moveOnto("aMaroc", "Label2");
    EXPECT_TRUE(p.annex("Image2"));
    EXPECT_TRUE(p.annex("Image11"));
    EXPECT_THAT(p.upperBarsShown(), testing::IsEmpty());
    EXPECT_TRUE(p.annex("ARButton5"));
    EXPECT_TRUE(p.annex("ARButton6"));

    // The panel has no handler: resting and moving on it changes nothing.
    p.move("aMaroc", 3000, 7000);
    EXPECT_TRUE(p.annex("Image11"));

    // The dynasty zone undoes half of what Label2 did: the pillars panel goes and the upper bars
    // return, but Image2 stays until the pointer reaches the bare background.
    p.move("aMaroc", kBelowPillarsX, kBelowPillarsY);
    EXPECT_FALSE(p.annex("Image11"));
    EXPECT_THAT(p.upperBarsShown(), testing::ElementsAre("ARButton2", "ARButton3", "ARButton4"));
    EXPECT_TRUE(p.annex("Image2")) << "the word stays highlighted";

    // Opens the panel again, so that the background is tested from the same state as the zone was.
    p.moveOnto("aMaroc", "Label2");
    p.move("aMaroc", kBareX, kBareY);
    EXPECT_FALSE(p.annex("Image2"));
    EXPECT_FALSE(p.annex("Image11"));
    EXPECT_THAT(p.upperBarsShown(), testing::ElementsAre("ARButton2", "ARButton3", "ARButton4"));
}

TEST(PillarsPanel, CoversTheSpecificitiesAndTheUpperBarsButNotTheLowerOnes) {
    AnnexProgram p;
    p.moveOnto("aMaroc", "Label2");
    for (const char* covered : {"Label8", "Label9", "ARButton2", "ARButton4"}) {
        SCOPED_TRACE(covered);
        // The click is aimed at the covered control's place, where Image11 lies on top and
        // swallows it. One program serves all four names, because none of these clicks may change
        // anything.
        p.clickOn("aMaroc", covered);
        EXPECT_TRUE(p.annex("Image11"));
        EXPECT_FALSE(p.annex("Image8"));
        EXPECT_FALSE(p.annex("Image9"));
        EXPECT_FALSE(p.registry.loadedForm("aMarocaracter"));
        EXPECT_FALSE(p.registry.loadedForm("aMacfmil"));
    }
    // The lower bars lie outside Image11, so this one still opens the panel at its page.
    p.clickOn("aMaroc", "ARButton5");
    EXPECT_EQ(p.pages(), Pages{"Image1"});
}

TEST(SpecificityHighlights, OnlyTheBackgroundHidesThem) {
    AnnexProgram p;
    p.moveOnto("aMaroc", "Label8");
    // Going from one specificity to the other doesn't clear the first, so both highlights are lit
    // together.
    p.moveOnto("aMaroc", "Label9");
    EXPECT_TRUE(p.annex("Image8"));
    EXPECT_TRUE(p.annex("Image9"));

    p.move("aMaroc", kStripX, kStripY);
    EXPECT_FALSE(p.annex("Image8"));
    EXPECT_FALSE(p.annex("Image9"));
}

TEST(SpecificityWindow, EachSpecificityOpensItsPageAndLocksTheAnnexUntilTheCloseBox) {
    struct Case {
        const char* specificity;
        // Whether Image1, the second page's picture, is expected to show.
        bool secondPage;
    };
    for (const Case& c : {Case{"Label8", false}, Case{"Label9", true}}) {
        SCOPED_TRACE(c.specificity);
        AnnexProgram p;
        p.clickOn("aMaroc", c.specificity);
        ASSERT_TRUE(p.shown("aMarocaracter"));
        EXPECT_EQ(p.visible("aMarocaracter", "Image1"), c.secondPage);
        EXPECT_EQ(p.registry.active(), "aMarocaracter");
        EXPECT_FALSE(p.annexEnabled());
        EXPECT_THAT(p.host.log, testing::Contains("lock aMaroc under aMarocaracter"));

        // The locked annex takes neither moves nor clicks.
        p.moveOnto("aMaroc", "Label2");
        // On an enabled annex these two clicks would open the panel and close the annex.
        p.clickOn("aMaroc", "ARButton2");
        p.clickOn("aMaroc", "ARButton1");
        EXPECT_FALSE(p.annex("Image2"));
        EXPECT_FALSE(p.registry.loadedForm("aMacfmil"));
        EXPECT_TRUE(p.shown("aMaroc"));

        // Stands for the window's close box; closing must unlock the annex as well as make it
        // active.
        p.registry.closeRequested("aMarocaracter");
        EXPECT_FALSE(p.registry.loadedForm("aMarocaracter"));
        EXPECT_TRUE(p.annexEnabled());
        EXPECT_EQ(p.registry.active(), "aMaroc");
        p.moveOnto("aMaroc", "Label2");
        EXPECT_TRUE(p.annex("Image2")) << "the annex reacts again";
    }
}

TEST(SpecificityWindow, TheFirstSpecificityShowsTheFirstPageAfterTheSecond) {
    AnnexProgram p;
    // The second page comes first on purpose: Image1 must not stay visible into the next opening.
    p.clickOn("aMaroc", "Label9");
    p.registry.closeRequested("aMarocaracter");
    p.clickOn("aMaroc", "Label8");
    EXPECT_TRUE(p.shown("aMarocaracter"));
    EXPECT_FALSE(p.visible("aMarocaracter", "Image1"));
}

TEST(SpecificityWindow, TheOpenDynastyPanelStaysUsableUnderTheLock) {
    AnnexProgram p;
    p.clickOn("aMaroc", "ARButton5");
    // Raises the annex above the panel; without this the panel would take the next click, as it
    // covers Label8.
    p.clickOnDisplay(kBareX, kBareY);
    p.clickOnDisplayOn("Label8");
    ASSERT_TRUE(p.shown("aMarocaracter"));
    ASSERT_FALSE(p.annexEnabled());

    // The lock holds for the annex alone, so the panel beneath still closes by its disc, and its
    // closing must not release the annex early.
    p.clickOn("aMacfmil", "Label1");
    EXPECT_FALSE(p.registry.loadedForm("aMacfmil"));
    EXPECT_TRUE(p.shown("aMarocaracter"));
    EXPECT_FALSE(p.annexEnabled());
}
