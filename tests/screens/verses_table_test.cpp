/*
 * Checks the verses table aidisraa, which shows passages in a French and an Arabic table, one in
 * front of the other, and plays a narration. VersesTable opens it from the main menu, and the
 * tests use hits in the middle of the tables to learn which passage is in front. The narration
 * depends on a latch: starting it sets the latch, only the bare background clears it, and while it
 * is set neither the verse 67 buttons nor an activation plays again. The latch outlives the
 * window, so the order of moves, clicks and reopenings matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "program.h"
#include "sound.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;

namespace {

// Places in twips of the verses table that no control covers, and of its parts.
constexpr double kBareX = 14500, kBareY = 3000;
constexpr double kTableX = 7000, kTableY = 5000;          // the middle of both tables
constexpr double kFrenchPanelX = 1240, kPanelY = 5360;    // a panel's own area, between its buttons
// Used with kPanelY as well, since both panels are tried at the same height.
constexpr double kArabicPanelX = 14440;
constexpr double kLabel1X = 180, kLabel1Y = 6000;         // the transparent label, left of the opener

// The numbers skip 6 and 9. A number n ties together the page ven, the page ayn and the buttons Rn
// and Tn, and the tests build the names from it.
const char* const kFrench[] = {"ve1", "ve2", "ve3", "ve4", "ve5", "ve7", "ve8", "ve10", "ve11", "ve12"};
const char* const kArabic[] = {"ay1", "ay2", "ay3", "ay4", "ay5", "ay7", "ay8", "ay10", "ay11", "ay12"};

// The whole program over the build's application folder, with the verses
// table opened from the main menu.
struct VersesTable : Harness {
    // Opening the table already plays the narration once, so the tests count from 1 and begin with
    // the latch set.
    VersesTable() : Harness(YKT_SCREEN_APP_DIR) {
        registerScreens(registry);
        registry.start("aindex");
        open();
    }
    void open() { clickOn("aindex", "ARButton7"); }
    void close() { clickOn("aidisraa", "ARButton1"); }
    // Clears the narration latch, so that the next verse 67 button or activation plays again.
    void crossBackground() { move("aidisraa", kBareX, kBareY); }
    Control& c(std::string_view control) { return registry.ctl("aidisraa", control); }
    long narrations() const {
        // Compares full paths, so any other sound in the record is not counted.
        const std::string path = assetPath(YKT_SCREEN_APP_DIR, "\\son\\mayda.wav");
        return std::count(sound.played.begin(), sound.played.end(), path);
    }
    // What a click in the middle of the tables would reach: the passage in front.
    std::string inFront() {
        // The hit test gives the topmost visible control at the point; a place without one becomes
        // an empty string.
        const Control* hit = registry.form("aidisraa").hit(kTableX, kTableY);
        return hit ? hit->name() : std::string();
    }
    // The pictures of a page group that are shown.
    template <std::size_t N>
    std::vector<std::string> shown(const char* const (&group)[N]) {
        std::vector<std::string> out;
        for (const char* page : group)
            if (c(page).visible()) out.push_back(page);
        return out;
    }
    // Every control's visibility, to see that a handler changed nothing.
    std::map<std::string, bool> visibility() {
        std::map<std::string, bool> out;
        // Walks the design's own list of controls, so that a control added later is covered too.
        for (const ControlDesign& d : registry.form("aidisraa").design().controls) out[d.name] = c(d.name).visible();
        return out;
    }
};

}  // namespace

TEST(VersesTable, EachVerseButtonCarriesItsCaptionAndShowsItsPassageInItsOwnTable) {
    // The captions are kept apart for each language because they differ in row 11: "83-84" in
    // French, "83-85" in Arabic.
    struct Row {
        int n;
        const char* french;
        const char* arabic;
    };
    const Row rows[] = {{1, "12", "12"}, {2, "15-16", "15-16"}, {3, "18...", "18..."}, {4, "41", "41"},
                        {5, "44", "44"}, {7, "67", "67"},       {8, "70", "70"},       {10, "77", "77"},
                        {11, "83-84", "83-85"}, {12, "99", "99"}};
    VersesTable p;
    // One opener opens both panels, so the R and T buttons can all be clicked from here on.
    p.clickOn("aidisraa", "ARButton3");
    for (const Row& row : rows) {
        const std::string n = std::to_string(row.n);
        SCOPED_TRACE(n);
        EXPECT_EQ(p.c("R" + n).caption(), row.french);
        EXPECT_EQ(p.c("T" + n).caption(), row.arabic);
        EXPECT_EQ(p.c("R" + n).design().container, "Picture2");
        EXPECT_EQ(p.c("T" + n).design().container, "Picture3");
        p.clickOn("aidisraa", "R" + n);
        EXPECT_THAT(p.shown(kFrench), ElementsAre("ve" + n));
        p.clickOn("aidisraa", "T" + n);
        // Exactly one page may show in a group, so the page of the row before must be gone.
        EXPECT_THAT(p.shown(kArabic), ElementsAre("ay" + n));
    }
}

TEST(VersesTable, OpensWithBothPanelsClosedAndTheArabicVerse67InFront) {
    VersesTable p;
    EXPECT_EQ(p.registry.active(), "aidisraa");
    EXPECT_THAT(p.shown(kArabic), ElementsAre("ay7"));
    EXPECT_THAT(p.shown(kFrench), ElementsAre());
    EXPECT_EQ(p.inFront(), "ay7");
    EXPECT_FALSE(p.c("tabVe").visible());
    EXPECT_FALSE(p.c("Picture2").visible());
    EXPECT_FALSE(p.c("Picture3").visible());
    EXPECT_TRUE(p.c("ARButton3").visible());
    EXPECT_TRUE(p.c("ARButton6").visible());
    EXPECT_TRUE(p.c("Image6").visible());
    EXPECT_FALSE(p.c("Image5").visible());
    EXPECT_EQ(p.c("ARButton1").caption(), "Arréter");
    EXPECT_EQ(p.c("Label2").caption(), "Sourate:Table servie");
}

TEST(VersesTable, OpeningStartsTheNarrationAndVerse67RightAfterDoesNotRestartIt) {
    for (const char* button : {"R7", "T7"}) {
        SCOPED_TRACE(button);
        VersesTable p;
        EXPECT_EQ(p.narrations(), 1);
        EXPECT_THAT(p.sound.played, ElementsAre(assetPath(YKT_SCREEN_APP_DIR, "\\son\\mayda.wav")));
        // Opens the panel without crossing the bare background, which would clear the latch and
        // let verse 67 play.
        p.clickOn("aidisraa", "ARButton6");
        p.clickOn("aidisraa", button);
        EXPECT_EQ(p.narrations(), 1);
        // The first letter of the button tells the table: R stands for the French page, T for the
        // Arabic one.
        EXPECT_TRUE(p.c(button[0] == 'R' ? "ve7" : "ay7").visible());
    }
}

TEST(VersesTable, AfterTheBareBackgroundEachVerse67ButtonRestartsTheNarrationOnce) {
    VersesTable p;
    p.clickOn("aidisraa", "ARButton3");
    // Takes the Arabic table away from verse 67, so that ay7 below is the work of the T7 click.
    p.clickOn("aidisraa", "T2");
    p.crossBackground();
    p.clickOn("aidisraa", "T7");
    EXPECT_EQ(p.narrations(), 2);
    EXPECT_THAT(p.shown(kArabic), ElementsAre("ay7"));
    // The restart has set the latch again, so neither button plays: the count stays at 2 until the
    // background is crossed, and R7 then makes it 3.
    p.clickOn("aidisraa", "T7");
    p.clickOn("aidisraa", "R7");
    EXPECT_EQ(p.narrations(), 2);
    EXPECT_THAT(p.shown(kFrench), ElementsAre("ve7"));
    p.crossBackground();
    p.clickOn("aidisraa", "R7");
    EXPECT_EQ(p.narrations(), 3);
}

TEST(VersesTable, OnlyTheBareBackgroundClearsTheNarrationLatch) {
    struct Place {
        const char* what;
        double x, y;
    };
    // Points that lie on some control, so the screen itself does not get the move. If one of them
    // let it through, the latch would clear and T7 would bring the count to 2.
    const Place places[] = {
        {"the top strip", 7000, 1500},
        {"the word Haut", 700, 700},
        {"the star beside Haut", 1700, 600},
        {"the bottom verse", 8000, 9500},
        {"the tables", kTableX, kTableY},
        {"the French panel", kFrenchPanelX, kPanelY},
        {"the Arabic panel", kArabicPanelX, kPanelY},
        {"a French button", 240 + 500, 3960 + 500},
        {"the French heading", 1000, 4100},
        {"the Arabic heading", 14400, 4100},
        {"the opener's strip beside its panel", 2130, 6000},
        {"the transparent label", kLabel1X, kLabel1Y},
        {"Arréter", 600, 11300},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        // A new table for each place, because every run has to begin with the latch set and one
        // narration played.
        VersesTable p;
        p.clickOn("aidisraa", "ARButton3");
        p.move("aidisraa", place.x, place.y);
        p.clickOn("aidisraa", "T7");
        EXPECT_EQ(p.narrations(), 1);
    }
    VersesTable p;
    // The counterpart to the list: the label leaves the latch alone, the bare place at 500, 3000
    // clears it, and T7 plays for the second time.
    p.move("aidisraa", kLabel1X, kLabel1Y);
    p.clickOn("aidisraa", "ARButton6");
    p.move("aidisraa", 500, 3000);
    p.clickOn("aidisraa", "T7");
    EXPECT_EQ(p.narrations(), 2) << "the bare background at the left";
}

TEST(VersesTable, ReopenedWithTheLatchSetItStaysSilentUntilTheBackgroundAndVerse67) {
    VersesTable p;
    p.clickOn("aidisraa", "ARButton3");
    // Changes a French page and the bottom verse, so that the reopened table can show both back in
    // their design state.
    p.clickOn("aidisraa", "R4");
    p.clickOn("aidisraa", "ARButton4");
    p.close();
    EXPECT_EQ(p.registry.active(), "aindex");
    p.open();
    // The controls start afresh but the latch does not: it is still set from the first opening, so
    // this one is silent.
    EXPECT_EQ(p.narrations(), 1);
    EXPECT_FALSE(p.c("Picture2").visible()) << "the panels are closed again";
    EXPECT_THAT(p.shown(kFrench), ElementsAre());
    EXPECT_TRUE(p.c("Image6").visible());
    p.clickOn("aidisraa", "ARButton6");
    p.clickOn("aidisraa", "T7");
    EXPECT_EQ(p.narrations(), 1);
    p.crossBackground();
    p.clickOn("aidisraa", "T7");
    EXPECT_EQ(p.narrations(), 2);
}

TEST(VersesTable, BecomingTheActiveWindowAgainStartsTheNarrationWhenTheLatchIsClear) {
    VersesTable p;
    p.crossBackground();
    // Nothing plays although the latch is clear, because the window was active all along. Only a
    // change from another window of the program counts as an activation.
    p.registry.activated("aidisraa");  // back from another application: still the program's active window
    EXPECT_EQ(p.narrations(), 1);
    p.registry.activated("aindex");  // another window of the program brought forward
    p.registry.activated("aidisraa");
    EXPECT_EQ(p.narrations(), 2);
    p.registry.activated("aindex");
    p.registry.activated("aidisraa");
    EXPECT_EQ(p.narrations(), 2) << "the latch is set";
}

TEST(VersesTable, EitherOpenerOpensBothPanelsWithTheArabicTableInFront) {
    for (const char* opener : {"ARButton3", "ARButton6"}) {
        SCOPED_TRACE(opener);
        VersesTable p;
        p.clickOn("aidisraa", opener);
        for (const char* shownNow : {"Picture2", "Picture3", "tabVe", "tabAy"}) EXPECT_TRUE(p.c(shownNow).visible()) << shownNow;
        EXPECT_EQ(p.inFront(), "ay7");
        // The Arabic table is already in front, so its own panel changes nothing; the French panel
        // then swaps the two.
        p.move("aidisraa", kArabicPanelX, kPanelY);
        EXPECT_EQ(p.inFront(), "ay7");
        p.move("aidisraa", kFrenchPanelX, kPanelY);
        EXPECT_FALSE(p.c("tabAy").visible());
        EXPECT_EQ(p.inFront(), "tabVe") << "the French table's base page first";
        p.clickOn("aidisraa", "R12");
        EXPECT_EQ(p.inFront(), "ve12");
        // The strip of the opener beside its open panel still takes clicks:
        // the Arabic table comes to the front again.
        p.click("aidisraa", 2130, 6000);
        EXPECT_EQ(p.inFront(), "ay7");
    }
}

TEST(VersesTable, AHiddenTableKeepsItsPassage) {
    VersesTable p;
    p.clickOn("aidisraa", "ARButton3");
    p.move("aidisraa", kFrenchPanelX, kPanelY);
    p.clickOn("aidisraa", "R4");
    EXPECT_EQ(p.inFront(), "ve4");
    p.move("aidisraa", kArabicPanelX, kPanelY);
    EXPECT_EQ(p.inFront(), "ay7");
    EXPECT_FALSE(p.c("tabVe").visible());
    // The click changes the page but not which table is in front, so ve10 is seen only after the
    // pointer crosses the French panel.
    p.clickOn("aidisraa", "R10");  // a French button changes the hidden French table
    p.clickOn("aidisraa", "T3");
    EXPECT_EQ(p.inFront(), "ay3");
    p.move("aidisraa", kFrenchPanelX, kPanelY);
    EXPECT_EQ(p.inFront(), "ve10");
    EXPECT_THAT(p.shown(kArabic), ElementsAre("ay3"));
}

TEST(VersesTable, AHeadingEmptiesOnlyItsOwnLanguagesTable) {
    VersesTable p;
    p.clickOn("aidisraa", "ARButton3");
    p.clickOn("aidisraa", "R11");
    p.clickOn("aidisraa", "T11");
    // Moving over a heading is enough to hide its table's passages; the other language keeps its
    // own.
    p.moveOnto("aidisraa", "Label2");
    EXPECT_THAT(p.shown(kFrench), ElementsAre());
    EXPECT_THAT(p.shown(kArabic), ElementsAre("ay11"));
    EXPECT_TRUE(p.c("tabAy").visible()) << "the heading lies on the panel: no swap";
    p.moveOnto("aidisraa", "Image2");
    EXPECT_THAT(p.shown(kArabic), ElementsAre());
    // With no passage shown, the Arabic table's base page is what a click reaches.
    EXPECT_EQ(p.inFront(), "tabAy");
    p.clickOn("aidisraa", "T7");
    EXPECT_EQ(p.inFront(), "ay7");
}

TEST(VersesTable, TheStarsSwitchTheBottomVerseAndTheStarBesideHautDoesNothing) {
    VersesTable p;
    // The pair is Image5, then Image6; exactly one of them is expected to show at a time.
    auto bottom = [&p] { return std::make_pair(p.c("Image5").visible(), p.c("Image6").visible()); };
    EXPECT_EQ(bottom(), std::make_pair(false, true));
    p.clickOn("aidisraa", "ARButton4");
    EXPECT_EQ(bottom(), std::make_pair(true, false));
    // A second click on the same star must not switch back: each star sets its own verse and does
    // not toggle.
    p.clickOn("aidisraa", "ARButton4");
    EXPECT_EQ(bottom(), std::make_pair(true, false));
    p.clickOn("aidisraa", "ARButton5");
    EXPECT_EQ(bottom(), std::make_pair(false, true));
    p.clickOn("aidisraa", "ARButton5");
    EXPECT_EQ(bottom(), std::make_pair(false, true));

    // Taken after the stars have been used, so that the comparison below covers only the controls
    // expected to do nothing.
    const auto before = p.visibility();
    for (const char* still : {"ARButton2", "ARButton8", "ARButton7"}) p.clickOn("aidisraa", still);
    p.click("aidisraa", 7000, 1500);
    p.click("aidisraa", kLabel1X, kLabel1Y);
    EXPECT_EQ(p.visibility(), before);
    EXPECT_EQ(p.narrations(), 1);
}

TEST(VersesTable, ArreterClosesTheScreenAndTheMenuIsInFrontAgain) {
    VersesTable p;
    p.close();
    // Closing unloads the screen, it does not merely hide it, so the next opening starts from the
    // design.
    EXPECT_EQ(p.registry.loadedForm("aidisraa"), nullptr);
    EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex"));
    EXPECT_EQ(p.registry.active(), "aindex");
    EXPECT_THAT(p.sound.played, ElementsAre(assetPath(YKT_SCREEN_APP_DIR, "\\son\\mayda.wav")))
        << "nothing stops the narration or plays after it";
}
