/*
 * Drives the program by pointer moves and clicks on the hub screen "abidaya", then checks which
 * layers are visible, how often the click sound played and which windows are open or enabled. Much
 * of it turns on a latch: the first sounding control plays the click and sets it, and no further
 * click plays until a move over bare background clears it. Each case starts a new
 * FieldStudyProgram, so the latch, the layers and the sound count begin afresh. Moves must follow
 * the screen's own logic, because a hidden control cannot be reached until another hover shows it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "field_study_program.h"

using namespace ykt;
using namespace ykt::test;

namespace {

// The table kHovers is built from this set during static initialization, so this definition has to
// stay above it.
const Names kAllLayers(kHubLayers.begin(), kHubLayers.end());

// Takes the set by value, so the caller's kAllLayers is left whole. Erasing a name that is not in
// the set does nothing.
Names without(Names names, std::initializer_list<const char*> gone) {
    for (const char* name : gone) names.erase(name);
    return names;
}

// One row of the hover matrix, tested from two opposite starts: the all-shown start reveals what a
// hover hides, the all-hidden start what it shows.
struct HoverCase {
    const char* control;
    bool sounds;
    Names afterAllShown;   // what stays visible when every layer was visible
    Names afterAllHidden;  // what it shows when every other layer was hidden
};

// Traced for ARButton1: of the nine layers it hides five, leaving Image1, Image2, ARButton11 and
// ARButton2; from the hidden start it shows Image1 alone. If the hovered control is itself a
// layer, it is not listed in the last column, because the test adds it.
const HoverCase kHovers[] = {
    {"ARButton1", true, without(kAllLayers, {"Picture2", "ARButton6", "ARButton9", "ARButton4", "Image4"}), {"Image1"}},
    {"ARButton2", false, without(kAllLayers, {"Picture2"}), {"Image4"}},
    {"ARButton3", true, without(kAllLayers, {"Picture2", "ARButton11", "Image4"}), {"Image2"}},
    {"ARButton5", true, without(kAllLayers, {"ARButton6", "ARButton9", "ARButton4", "ARButton11", "ARButton2", "Image4"}),
     {"Picture2"}},
    {"ARButton4", true, kAllLayers, {}},
    {"ARButton6", true, kAllLayers, {}},
    {"ARButton9", true, kAllLayers, {}},
    {"Image3", true, without(kAllLayers, {"Picture2", "ARButton6", "ARButton9", "ARButton4", "ARButton11", "Image4"}), {}},
    {"Label2", false, without(kAllLayers, {"Picture2"}), {"ARButton6", "ARButton9", "ARButton4"}},
    {"Label3", false, without(kAllLayers, {"Picture2"}), {"ARButton11"}},
    {"Picture1", false, without(kAllLayers, {"Image1", "Image2"}), {}},  // the bare page
};

}  // namespace

TEST(FieldStudyHub, OpensWithTheDesertNoteWhichTheFirstMoveOverBarePage1HidesSilently) {
    FieldStudyProgram p;
    ASSERT_EQ(p.front(), "abidaya");
    EXPECT_TRUE(p.enabled("aindex")) << "the hub covers the menu without locking it";
    EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), (Names{"Image1", "ARButton2"}));
    EXPECT_TRUE(p.visible("abidaya", "Picture1"));

    // Image1 is the note. This move hides it and leaves ARButton2, and the sound count stays at
    // zero.
    p.overBarePage1();
    EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), (Names{"ARButton2"}));
    EXPECT_EQ(p.clicks(), 0);
}

// Each row of the hover matrix, from every layer shown and from every layer
// hidden, with the click sound from a clear latch.
TEST(FieldStudyHub, EachHoverShowsAndHidesItsLayersAndSoundsUnderTheLatch) {
    for (const HoverCase& c : kHovers) {
        SCOPED_TRACE(c.control);
        {
            FieldStudyProgram p;
            p.setVisibleOnly("abidaya", kHubLayers, kAllLayers);
            p.moveOnto("abidaya", c.control);
            EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), c.afterAllShown);
            EXPECT_EQ(p.clicks(), c.sounds ? 1 : 0);
            // The latch is now set, so the count must stay at 1 for a sounding control and at 0
            // for a silent one.
            p.moveOnto("abidaya", c.control);
            EXPECT_EQ(p.clicks(), c.sounds ? 1 : 0) << "a second move plays nothing more";
        }
        // From every other layer hidden.
        FieldStudyProgram p;
        // A hovered control that is a layer must be visible, or the pointer would reach the page
        // beneath it. For ARButton2 the expected result is therefore Image4 plus ARButton2 itself;
        // ARButton1 is no layer, so self stays empty.
        Names self;
        if (kAllLayers.count(c.control)) self.insert(c.control);
        p.setVisibleOnly("abidaya", kHubLayers, self);
        p.moveOnto("abidaya", c.control);
        Names expected = c.afterAllHidden;
        expected.insert(self.begin(), self.end());
        EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), expected);
    }
}

TEST(FieldStudyHub, BareBackgroundOfEitherPageClearsTheLatchWhichOtherwiseHoldsAcrossPages) {
    FieldStudyProgram p;
    // First click here, then the bare move clears the latch, so ARButton3 gives the second.
    p.moveOnto("abidaya", "ARButton1");
    p.overBarePage1();
    p.moveOnto("abidaya", "ARButton3");
    EXPECT_EQ(p.clicks(), 2);

    // Straight from the side column to page 2 and back: no bare background crossed.
    p.moveOnto("abidaya", "Label2");
    // Label2 has just shown ARButton6 and ARButton4. Both would sound under a clear latch, but it
    // is still set from ARButton3, so the count remains 2 through the trip to page 2 and back.
    p.moveOnto("abidaya", "ARButton6");
    p.clickOn("abidaya", "ARButton4");
    ASSERT_FALSE(p.visible("abidaya", "Picture1"));
    p.clickOn("abidaya", "ARButton17");
    ASSERT_TRUE(p.visible("abidaya", "Picture1"));
    p.moveOnto("abidaya", "ARButton1");
    EXPECT_EQ(p.clicks(), 2);

    // Page 2's bare background clears it.
    p.moveOnto("abidaya", "Label2");
    // Picture1 is page 1, so its being hidden tells that page 2 is in front. The only difference
    // from the trip above is the bare move there, which lets ARButton1 sound for the third time.
    p.clickOn("abidaya", "ARButton4");
    ASSERT_FALSE(p.visible("abidaya", "Picture1"));
    p.overBarePage2();
    p.clickOn("abidaya", "ARButton17");
    p.moveOnto("abidaya", "ARButton1");
    EXPECT_EQ(p.clicks(), 3);
}

TEST(FieldStudyHub, RunningDownTheSideColumnSoundsOnce) {
    FieldStudyProgram p;
    p.moveOnto("abidaya", "Label2");
    // Steps from 7440 to 10200 by 60, which makes 47 moves down the column that Label2 has opened.
    // One click in all means that going from button to button does not clear the latch.
    for (double y = 7440; y < 10215; y += 60) p.move("abidaya", 1300, y);
    EXPECT_EQ(p.clicks(), 1);
}

// ARButton5 makes the one sound and swaps ARButton2 for Picture2, which leaves Image1 and Picture2
// as the visible layers. The moves over the panel must change neither.
TEST(FieldStudyHub, TheQuestionnairePanelAndItsButtonsSoundOnceAndReactToNoMove) {
    FieldStudyProgram p;
    p.moveOnto("abidaya", "ARButton5");
    ASSERT_TRUE(p.visible("abidaya", "Picture2"));
    p.move("abidaya", 3000 + 4600, 7080 + 300);  // the bare panel
    for (const char* button : {"ARButton16", "ARButton15", "ARButton14", "ARButton13", "ARButton8"})
        p.moveOnto("abidaya", button);
    EXPECT_EQ(p.clicks(), 1);
    EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), (Names{"Image1", "Picture2"}));

    // Nor do they clear the latch.
    p.moveOnto("abidaya", "ARButton3");
    // ARButton3 sounds whenever the latch is clear, so an unchanged count shows that the panel's
    // buttons left it set.
    EXPECT_EQ(p.clicks(), 1);
}

TEST(FieldStudyHub, ControlsWithoutMoveHandlersNeitherSoundNorClearTheLatchNorHide) {
    FieldStudyProgram p;
    p.moveOnto("abidaya", "ARButton6");  // hidden: the pointer reaches the bare page beneath
    EXPECT_EQ(p.clicks(), 0);
    p.moveOnto("abidaya", "ARButton1");  // sets the latch
    const Names shown = without(kAllLayers, {"Picture2"});
    // Layers are set directly here, so that the quiet ones among them are visible and the pointer
    // lands on them and not on the page beneath.
    p.setVisibleOnly("abidaya", kHubLayers, shown);
    for (const char* quiet : {"ARButton7", "ARButton11", "Image1", "Image2", "Image4"}) {
        SCOPED_TRACE(quiet);
        p.moveOnto("abidaya", quiet);
        EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), shown);
    }
    // ARButton6 is visible now and would sound if the latch were clear; the single click is still
    // the one from ARButton1.
    p.moveOnto("abidaya", "ARButton6");
    EXPECT_EQ(p.clicks(), 1) << "the latch held";
}

// The closers are the hovers whose row in kHovers removes Picture2. ARButton2 has such a row too
// but is left out, because opening the panel hides it and the pointer can no longer reach it.
TEST(FieldStudyHub, TheQuestionnairePanelClosesOnlyByTheListedMoves) {
    for (const char* closer : {"ARButton1", "ARButton3", "Image3", "Label2", "Label3"}) {
        SCOPED_TRACE(closer);
        FieldStudyProgram p;
        p.moveOnto("abidaya", "ARButton5");
        // These three moves must leave the panel open. The bare move also hides Image1, so the
        // next one goes to the place where it was.
        p.overBarePage1();
        p.moveOnto("abidaya", "Image1");
        p.moveOnto("abidaya", "ARButton7");
        ASSERT_TRUE(p.visible("abidaya", "Picture2"));
        p.moveOnto("abidaya", closer);
        EXPECT_FALSE(p.visible("abidaya", "Picture2"));
    }
}

// ARButton2 is the banner and Image4 the answer panel it shows. ARButton5 hides both, and none of
// the later moves, not even a trip to page 2, may bring them back.
TEST(FieldStudyHub, OnceThePanelOpenedTheQuestionBannerStaysGoneUntilTheHubIsReopened) {
    FieldStudyProgram p;
    p.moveOnto("abidaya", "ARButton2");
    EXPECT_TRUE(p.visible("abidaya", "Image4"));
    p.overBarePage1();
    EXPECT_TRUE(p.visible("abidaya", "Image4")) << "the answer panel stays over bare moves";

    p.moveOnto("abidaya", "ARButton5");
    EXPECT_FALSE(p.visible("abidaya", "ARButton2"));
    EXPECT_FALSE(p.visible("abidaya", "Image4"));
    p.moveOnto("abidaya", "Label2");
    p.clickOn("abidaya", "ARButton4");
    p.overBarePage2();
    p.clickOn("abidaya", "ARButton17");
    p.move("abidaya", 4440 + 3000, 10680 + 400);  // where the banner was
    EXPECT_FALSE(p.visible("abidaya", "ARButton2"));
    EXPECT_FALSE(p.visible("abidaya", "Image4"));

    // ARButton7 unloads the hub, so openHub builds it anew with its opening layers, and the banner
    // works again.
    p.clickOn("abidaya", "ARButton7");
    EXPECT_FALSE(p.loaded("abidaya"));
    EXPECT_EQ(p.front(), "aindex");
    p.openHub();
    EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), (Names{"Image1", "ARButton2"}));
    p.moveOnto("abidaya", "ARButton2");
    EXPECT_TRUE(p.visible("abidaya", "Image4"));
}

TEST(FieldStudyHub, Page2HasNoExitAndPage1ComesBackAsItWasLeft) {
    FieldStudyProgram p;
    // The order matters: ARButton3 hides ARButton11, so it has to come before Label3, which shows
    // it. Starting from Image1 and ARButton2, the three hovers add Image2, then ARButton11, then
    // ARButton6, ARButton9 and ARButton4, seven layers in all.
    p.moveOnto("abidaya", "ARButton3");
    p.moveOnto("abidaya", "Label3");
    p.moveOnto("abidaya", "Label2");
    const Names left = p.visibleOf("abidaya", kHubLayers);
    ASSERT_EQ(left, (Names{"Image1", "Image2", "ARButton6", "ARButton9", "ARButton4", "ARButton11", "ARButton2"}));

    p.clickOn("abidaya", "ARButton4");
    EXPECT_FALSE(p.visible("abidaya", "Picture1"));
    p.overBarePage2();
    // On page 1 a click here closes the hub. With page 2 in front the same spot leads back to page
    // 1, so the hub must still be shown.
    p.clickOn("abidaya", "ARButton7");  // the same place as page 2's door
    EXPECT_TRUE(p.shown("abidaya"));
    EXPECT_TRUE(p.visible("abidaya", "Picture1"));
    EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), left);
}

struct ChildCase {
    const char* button;
    const char* child;
    bool opensThePanelFirst;  // the panel's buttons; the other three sound as the pointer reaches them
};

const ChildCase kChildren[] = {
    {"ARButton1", "marahilinjaz", false}, {"ARButton3", "maratagrirt", false}, {"Image3", "Nzh", false},
    {"ARButton13", "istimara", true},     {"ARButton15", "istimara", true},    {"ARButton14", "istimara", true},
    {"ARButton8", "istimara", true},      {"ARButton16", "istimara", true},
};

// A child window locks the hub: moves and clicks on it do nothing and its
// latch keeps its value; the child's close gives it back.
TEST(FieldStudyHub, EachChildWindowLocksTheHubUntilItCloses) {
    for (const ChildCase& c : kChildren) {
        // Runs each button with and without a bare move beforehand, to see that the lock preserves
        // the latch both when it is set and when it is clear.
        for (bool clearBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.button) + (clearBefore ? ", latch cleared first" : ""));
            FieldStudyProgram p;
            // The panel's buttons can be reached only once ARButton5 has shown the panel, and that
            // hover already sounds and sets the latch.
            if (c.opensThePanelFirst) p.moveOnto("abidaya", "ARButton5");
            if (clearBefore) p.overBarePage1();
            p.clickOn("abidaya", c.button);
            // The latch is clear only for a panel button after a bare move, because the other
            // three set it themselves on the way to the click. ARButton13 with the latch cleared
            // has 1 click before and 2 at the end; in the other cases the count stays as it was.
            const bool latchSet = !c.opensThePanelFirst || !clearBefore;
            const long before = p.clicks();
            const Names layers = p.visibleOf("abidaya", kHubLayers);
            ASSERT_TRUE(p.shown(c.child));
            EXPECT_EQ(p.registry.active(), c.child);
            EXPECT_FALSE(p.enabled("abidaya"));

            // On an enabled hub these would clear the latch, possibly sound, and close the hub, so
            // each would show up in the checks that follow.
            p.overBarePage1();
            p.moveOnto("abidaya", "ARButton1");
            p.clickOn("abidaya", "ARButton7");
            EXPECT_TRUE(p.shown("abidaya"));
            EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), layers);
            EXPECT_EQ(p.clicks(), before);

            if (c.opensThePanelFirst)
                p.clickOn("istimara", "ARButton1");  // the close picture
            else
                p.registry.closeRequested(c.child);
            EXPECT_FALSE(p.loaded(c.child));
            EXPECT_TRUE(p.enabled("abidaya"));
            EXPECT_EQ(p.registry.active(), "abidaya");
            // Reads the latch from outside: ARButton1 adds a click only if the latch came through
            // the lock clear.
            p.moveOnto("abidaya", "ARButton1");
            EXPECT_EQ(p.clicks(), before + (latchSet ? 0 : 1));
        }
    }
}

// Unlike the child windows, these screens leave the hub enabled behind them. Label2 comes first
// because ARButton6 and ARButton9 are hidden when the hub opens.
TEST(FieldStudyHub, TheHydrologyScreensCoverTheHubWhichStaysEnabled) {
    for (const char* button : {"ARButton6", "ARButton9"}) {
        SCOPED_TRACE(button);
        FieldStudyProgram p;
        p.moveOnto("abidaya", "Label2");
        p.clickOn("abidaya", button);
        const std::string screen = std::string(button) == "ARButton6" ? "ahydro" : "ahydrojhd";
        EXPECT_EQ(p.front(), screen);
        EXPECT_TRUE(p.enabled("abidaya"));
        const Names layers = p.visibleOf("abidaya", kHubLayers);

        p.clickOn(screen, "ARButton7");
        EXPECT_EQ(p.front(), "abidaya");
        EXPECT_EQ(p.registry.active(), "abidaya");
        EXPECT_EQ(p.visibleOf("abidaya", kHubLayers), layers);
    }
}

TEST(FieldStudyHub, TheDesertVideoStandsAtItsOuterPlaceTheOtherTwoAtTheirDesignPlaces) {
    FieldStudyProgram p;
    p.clickOn("abidaya", "ARButton1");
    EXPECT_EQ(p.registry.loadedForm("marahilinjaz")->left(), 675);
    EXPECT_EQ(p.registry.loadedForm("marahilinjaz")->top(), 3690);
    // An open child locks the hub, so each video has to be closed before the next button can be
    // clicked.
    p.registry.closeRequested("marahilinjaz");

    for (const char* video : {"maratagrirt", "Nzh"}) {
        p.clickOn("abidaya", std::string(video) == "Nzh" ? "Image3" : "ARButton3");
        // The reference is used only before closeRequested, which unloads the form it refers to.
        const Form& f = *p.registry.loadedForm(video);
        EXPECT_EQ(f.left(), f.design().client.left) << video;
        EXPECT_EQ(f.top(), f.design().client.top) << video;
        p.registry.closeRequested(video);
    }
}
