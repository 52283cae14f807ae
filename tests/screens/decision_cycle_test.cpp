/*
 * Drives the cycle screen and the mission tab with clicks, pointer moves and waits, and checks
 * visible images, enabled timers, windows and sounds. CycleProgram starts the menu, and the tests
 * open the cycle screen from there with openCycle() before they turn to the mission tab. Expected
 * states stand in kFrames and in the mission test's steps. Whole sets are compared, so an image
 * too many fails just like a missing one. Waits are in milliseconds, and a wait of 999 followed by
 * 1 pins a change to its tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "aindex.h"
#include "cyc.h"
#include "harness.h"
#include "nasa.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Names = std::set<std::string>;

// frame() asks only for these, so an image left out here could be visible without any comparison
// noticing.
const std::vector<std::string> kFrameImages = {"eog1", "eog2", "eog3", "eod1", "eod2", "eod3", "Im1",
                                               "Im2",  "Im3",  "Im4",  "Im5",  "Im6",  "Im7",  "Im8",
                                               "Im9",  "Im10", "Im11", "Im12", "Im13"};
// Three rows of four; the digit is the row.
const std::vector<std::string> kLetters = {"r1n", "r1a", "r1s", "r1b", "r2n", "r2a",
                                           "r2s", "r2b", "r3n", "r3a", "r3s", "r3b"};

// What each frame of the ring shows; frame 0 is the design state.
const std::vector<Names> kFrames = {
    {"eog3"},
    {"eog1", "eod1", "Im1"},
    {"eog2", "eod2", "Im2"},
    {"eog3", "eod3", "Im3"},
    {"eog1", "eod1", "Im4"},
    {"eog2", "eod2", "Im5"},
    {"eog3", "eod3", "Im5", "Im6"},
    {"eog1", "eod1", "Im7"},
    {"eog2", "eod2", "Im7", "Im8"},
    {"eog3", "eod3", "Im7", "Im9"},
    {"eog1", "eod1", "Im7", "Im10"},
    {"eod2", "Im11"},
    {"eog3", "eod3", "Im12"},
    {"eog1", "Im13"},
};

constexpr double kBareX = 7000, kBareY = 1000;  // the top band, bare in frame 0

// The main menu with the two decision-cycle screens, over the program's own designs.
struct CycleProgram : Harness {
    CycleProgram() : Harness(YKT_APP_DIR) {
        registry.add("aindex", newAindex);
        registry.add("cyc", newCyc);
        registry.add("nasa", newNasa);
        registry.start("aindex");
    }
    void openCycle() { clickOn("aindex", "ARButton16"); }
    bool shown(const char* screen) {
        // A screen that is not loaded has no form and counts as not shown.
        const Form* f = registry.loadedForm(screen);
        return f && f->visible();
    }
    Names visibleOf(const char* screen, const std::vector<std::string>& names) {
        Names out;
        for (const std::string& n : names)
            if (visible(screen, n)) out.insert(n);
        return out;
    }
    Names frame() { return visibleOf("cyc", kFrameImages); }
    Names letters() { return visibleOf("nasa", kLetters); }
    // The names come in the order Timer1, Timer2 and so on up to count, which is 13 for cyc and 4
    // for nasa.
    std::vector<std::string> enabledTimers(const char* screen, int count) {
        std::vector<std::string> out;
        for (int n = 1; n <= count; ++n) {
            std::string timer = "Timer" + std::to_string(n);
            if (registry.ctl(screen, timer).enabled()) out.push_back(timer);
        }
        return out;
    }
    // AR3, AR4, AR5 visible, as "+" and "-".
    std::string overlay() {
        // The design state reads -++, switched on is +-+, and switched off again is -+-, so a
        // fresh screen can be told from a used one.
        std::string s;
        for (const char* c : {"AR3", "AR4", "AR5"}) s += visible("cyc", c) ? '+' : '-';
        return s;
    }
    // The pointer over the bare top band, then the overlay off and on again.
    void crossBareAndSwitchOnAgain() {
        // The overlay must be on at the call: AR5 switches it off and AR4 on, which leaves it on
        // at the end.
        move("cyc", kBareX, kBareY);
        clickOn("cyc", "AR5");
        clickOn("cyc", "AR4");
    }
    long chaPlayed() {
        return std::count(sound.played.begin(), sound.played.end(), assetPath(YKT_APP_DIR, "\\son\\cha.wav"));
    }
    // Counts over the whole log, so a screen that was closed and opened again counts twice unless
    // the log was cleared.
    long windowsMade(const std::string& kind) { return std::count(host.log.begin(), host.log.end(), "create " + kind); }
    // The last visible screen is the topmost; back() needs at least one to be visible.
    std::string front() const { return registry.visibleScreens().back(); }
};

}  // namespace

TEST(DecisionCycle, EachSecondSetsTheNextFrameOfTheThirteenAndFrameOneFollowsThirteen) {
    CycleProgram p;
    p.openCycle();
    ASSERT_EQ(p.front(), "cyc");
    // Seconds 0 to 27 cover the design state, two full rounds and the first frame of a third.
    for (int second = 0; second <= 2 * 13 + 1; ++second) {
        // Frame 0 comes only once: second 13 gives frame 13, and second 14 gives 13 % 13 + 1 = 1.
        const int frame = second == 0 ? 0 : (second - 1) % 13 + 1;
        SCOPED_TRACE("second " + std::to_string(second) + ", frame " + std::to_string(frame));
        EXPECT_EQ(p.frame(), kFrames[frame]);
        // The one enabled timer belongs to the frame that comes next: Timer1 at frames 0 and 13,
        // Timer2 at frame 1.
        const std::string next = "Timer" + std::to_string(frame % 13 + 1);
        EXPECT_THAT(p.enabledTimers("cyc", 13), ElementsAre(next));
        p.wait(999);
        EXPECT_EQ(p.frame(), kFrames[frame]) << "nothing changes between ticks";
        p.wait(1);
    }
    EXPECT_EQ(p.overlay(), "-++") << "the ring never touches the overlay";
}

TEST(DecisionCycle, FrameElevenLacksTheLeftPairAndFrameThirteenTheRightPair) {
    CycleProgram p;
    p.openCycle();
    const Names left = {"eog1", "eog2", "eog3"}, right = {"eod1", "eod2", "eod3"};
    auto count = [&](const Names& of) {
        const Names shown = p.frame();
        return std::count_if(of.begin(), of.end(), [&](const std::string& n) { return shown.count(n) > 0; });
    };
    for (int frame = 1; frame <= 13; ++frame) {
        p.wait(1000);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(count(left), frame == 11 ? 0 : 1);
        EXPECT_EQ(count(right), frame == 13 ? 0 : 1);
        // The rotor turns with the frame: angle ((n - 1) mod 3) + 1.
        const std::string angle = std::to_string((frame - 1) % 3 + 1);
        if (frame != 11) {
            EXPECT_TRUE(p.visible("cyc", "eog" + angle));
        }
        if (frame != 13) {
            EXPECT_TRUE(p.visible("cyc", "eod" + angle));
        }
    }
}

TEST(DecisionCycle, VisitsToTheMissionTabNeitherStopNorRestartTheRing) {
    // This program never leaves the cycle screen and is the measure for the other one.
    CycleProgram plain;
    plain.openCycle();
    CycleProgram visiting;
    visiting.openCycle();
    for (int tenth = 1; tenth <= 300; ++tenth) {
        plain.wait(100);
        visiting.wait(100);
        // A visit starts every 3.7 seconds and ends 2 seconds later. As 37 is no multiple of 10,
        // the visits begin at changing points within a second: 3.7, 7.4, 11.1.
        if (tenth % 37 == 0) visiting.clickOn("cyc", "ARButton1");
        if (tenth % 37 == 20) visiting.clickOn("nasa", "ARButton3");
        ASSERT_EQ(visiting.frame(), plain.frame()) << "at " << tenth * 100 << " ms";
    }
    // Coming back must raise the open window; a new one would begin at frame 0.
    EXPECT_EQ(visiting.windowsMade("cyc"), 1);
}

TEST(DecisionCycle, TheVerseButtonPlaysItsSoundOnlyAfterTheBareBackgroundWasCrossed) {
    CycleProgram p;
    p.openCycle();
    // The same call therefore switches on and off in turn: while AR4 is hidden, AR5 takes the
    // click.
    auto verse = [&] { p.clickOn("cyc", "AR4"); };  // AR4 and AR5 lie at one place
    verse();
    EXPECT_EQ(p.overlay(), "+-+");
    EXPECT_EQ(p.chaPlayed(), 1);
    verse();
    EXPECT_EQ(p.overlay(), "-+-");
    EXPECT_EQ(p.chaPlayed(), 1);
    verse();
    EXPECT_EQ(p.overlay(), "+-+");
    EXPECT_EQ(p.chaPlayed(), 1) << "no bare background crossed";

    // The overlay, the buttons and the frame images are no bare background.
    p.moveOnto("cyc", "AR3");
    p.moveOnto("cyc", "ARButton2");
    p.moveOnto("cyc", "ARButton1");
    p.moveOnto("cyc", "eog3");
    // Off and on again, which would play the sound if one of the moves above had counted as a
    // crossing.
    verse();
    verse();
    EXPECT_EQ(p.overlay(), "+-+");
    EXPECT_EQ(p.chaPlayed(), 1);

    p.crossBareAndSwitchOnAgain();
    EXPECT_EQ(p.overlay(), "+-+");
    EXPECT_EQ(p.chaPlayed(), 2);
    EXPECT_EQ(p.sound.played.size(), 2u) << "the overlay's sound is the only one";
}

TEST(DecisionCycle, TheBareBackgroundMovesWithTheFrames) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "AR4");
    p.wait(2000);  // frame 2: the top band is covered
    // The pointer goes to the same point as ever, but an image lies there now, so switching on
    // stays silent.
    p.crossBareAndSwitchOnAgain();
    EXPECT_EQ(p.chaPlayed(), 1);
    // 2000 and 10000 ms make 12 seconds, hence frame 12.
    p.wait(10000);  // frame 12: the top band is bare again
    p.crossBareAndSwitchOnAgain();
    EXPECT_EQ(p.chaPlayed(), 2);
}

TEST(DecisionCycle, TheOverlayStaysAcrossFramesAndVisitsAndIsOffAfterReopening) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "AR4");
    // With the 2000 ms below this makes 5.5 seconds, hence frame 5: the ring runs on while the
    // mission tab is in front.
    p.wait(3500);
    p.clickOn("cyc", "ARButton1");
    p.wait(2000);
    p.clickOn("nasa", "ARButton3");
    EXPECT_EQ(p.front(), "cyc");
    EXPECT_EQ(p.overlay(), "+-+");
    EXPECT_EQ(p.frame(), kFrames[5]);

    // This closes the screen, so openCycle() makes a new one that starts from the design state.
    p.clickOn("cyc", "ARButton17");
    p.openCycle();
    EXPECT_EQ(p.overlay(), "-++");
    EXPECT_EQ(p.frame(), kFrames[0]);
    EXPECT_THAT(p.enabledTimers("cyc", 13), ElementsAre("Timer1"));
}

TEST(DecisionCycle, TheLatchOutlivesClosingAndReopening) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "AR4");
    p.clickOn("cyc", "ARButton17");
    p.openCycle();
    // The new screen starts with the overlay off, so this click switches it on. It stays silent
    // although this window never played the sound, so the latch cannot live in the window.
    p.clickOn("cyc", "AR4");
    EXPECT_EQ(p.chaPlayed(), 1) << "silent until the bare background is crossed";
    p.crossBareAndSwitchOnAgain();
    EXPECT_EQ(p.chaPlayed(), 2);
}

TEST(DecisionCycle, TheOwnTabAndTheOverlayTakeClicksThatDoNothing) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "AR4");
    // A copy to compare with: an equal log means that no window was created or destroyed in
    // between.
    const std::vector<std::string> windows = p.host.log;
    p.clickOn("cyc", "ARButton2");
    p.clickOn("cyc", "AR3");
    EXPECT_EQ(p.overlay(), "+-+");
    EXPECT_EQ(p.host.log, windows);
    EXPECT_EQ(p.front(), "cyc");
    EXPECT_EQ(p.chaPlayed(), 1);
}

TEST(DecisionCycle, EitherExitClosesTheCycleScreenThenTheMissionTabAndUncoversTheMenu) {
    struct Case {
        const char* what;
        bool visitNasa;
        const char* exitOn;
    };
    for (const Case& c : {Case{"cyc's door, nasa never opened", false, "cyc"},
                          Case{"cyc's door, nasa open behind", true, "cyc"},
                          Case{"nasa's door", true, "nasa"}}) {
        SCOPED_TRACE(c.what);
        CycleProgram p;
        p.openCycle();
        if (c.visitNasa) {
            p.clickOn("cyc", "ARButton1");
            // Brings cyc back to the front for its exit and leaves nasa loaded behind it.
            if (std::string(c.exitOn) == "cyc") p.clickOn("nasa", "ARButton3");
        }
        // Drops the creations, so that the exact lists below hold only the closings, in their
        // order.
        p.host.log.clear();
        p.clickOn(c.exitOn, "ARButton17");
        EXPECT_FALSE(p.registry.loadedForm("cyc"));
        EXPECT_FALSE(p.registry.loadedForm("nasa"));
        EXPECT_THAT(p.registry.visibleScreens(), ElementsAre("aindex"));
        EXPECT_EQ(p.registry.active(), "aindex");
        // nasa can only be destroyed where it was opened, and then it goes after cyc.
        if (c.visitNasa)
            EXPECT_THAT(p.host.log, ElementsAre("destroy cyc", "destroy nasa"));
        else
            EXPECT_THAT(p.host.log, ElementsAre("destroy cyc"));
        EXPECT_FALSE(p.registry.ended());
    }
}

TEST(DecisionCycle, ShowingItAgainWhileOpenOnlyBringsItToTheFront) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "AR4");
    p.wait(4000);
    p.openCycle();  // the menu's button, from beneath
    EXPECT_EQ(p.front(), "cyc");
    EXPECT_EQ(p.windowsMade("cyc"), 1);
    // 4 seconds give frame 4; a screen made anew would show frame 0 with the overlay off.
    EXPECT_EQ(p.frame(), kFrames[4]);
    EXPECT_EQ(p.overlay(), "+-+");
}

TEST(MissionTab, TheLetterChainGrowsRowByRowThenShowsTheLogoAndEnds) {
    CycleProgram p;
    p.openCycle();
    // Puts the two screens out of step. A letter row tied to the cycle's ticks would come 700 ms
    // after the tab opens and fail the check at 999.
    p.wait(300);
    p.clickOn("cyc", "ARButton1");
    ASSERT_EQ(p.front(), "nasa");
    struct Step {
        Names letters;
        bool logo;
        std::vector<std::string> timers;
    };
    // Entry n is the state n seconds after the tab opens. A row is alone in its step: at step 2
    // the r1 letters are gone. The last entry has no timer left that could go on.
    const std::vector<Step> steps = {
        {{}, false, {"Timer1"}},
        {{"r1n", "r1a", "r1s", "r1b"}, false, {"Timer2"}},
        {{"r2n", "r2a", "r2s", "r2b"}, false, {"Timer3"}},
        {{"r3n", "r3a", "r3s", "r3b"}, false, {"Timer4"}},
        {{}, true, {}},
    };
    for (std::size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        EXPECT_EQ(p.letters(), steps[n].letters);
        EXPECT_EQ(p.visible("nasa", "nasa"), steps[n].logo);
        EXPECT_EQ(p.enabledTimers("nasa", 4), steps[n].timers);
        p.wait(999);
        EXPECT_EQ(p.letters(), steps[n].letters) << "nothing changes between steps";
        p.wait(1);
    }
    p.wait(20000);
    EXPECT_THAT(p.letters(), IsEmpty());
    EXPECT_TRUE(p.visible("nasa", "nasa"));
}

TEST(MissionTab, TheChainFinishesBehindTheCycleScreenAndSwitchingTabsNeverReplaysIt) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "ARButton1");
    // At 2.5 seconds the second row is showing, so two steps are still to come behind the cycle
    // screen.
    p.wait(2500);
    p.clickOn("nasa", "ARButton3");
    EXPECT_EQ(p.front(), "cyc");
    EXPECT_TRUE(p.shown("nasa")) << "open behind";
    p.wait(10000);
    p.clickOn("cyc", "ARButton1");
    EXPECT_EQ(p.front(), "nasa");
    EXPECT_TRUE(p.visible("nasa", "nasa"));
    // A chain started again would have its logo hidden right after the click, as in the first step
    // of the test above.
    for (int i = 0; i < 5; ++i) {
        p.clickOn("nasa", "ARButton3");
        p.wait(700);
        p.clickOn("cyc", "ARButton1");
        EXPECT_TRUE(p.visible("nasa", "nasa"));
        EXPECT_THAT(p.letters(), IsEmpty());
    }
    EXPECT_EQ(p.windowsMade("nasa"), 1);
    EXPECT_THAT(p.enabledTimers("nasa", 4), IsEmpty());
}

TEST(MissionTab, TheChainPlaysAgainOnlyAfterBothScreensClosedAndReopened) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "ARButton1");
    p.wait(4000);
    // Closing from here takes the cycle screen along, so both are made anew and nasa's window
    // count rises to 2.
    p.clickOn("nasa", "ARButton17");
    p.openCycle();
    p.clickOn("cyc", "ARButton1");
    EXPECT_EQ(p.windowsMade("nasa"), 2);
    EXPECT_FALSE(p.visible("nasa", "nasa"));
    EXPECT_THAT(p.enabledTimers("nasa", 4), ElementsAre("Timer1"));
    p.wait(1000);
    EXPECT_EQ(p.letters(), (Names{"r1n", "r1a", "r1s", "r1b"}));
}

TEST(MissionTab, ItsOwnTabAndPointerMovesDoNothing) {
    CycleProgram p;
    p.openCycle();
    p.clickOn("cyc", "ARButton1");
    p.wait(1500);
    const std::vector<std::string> windows = p.host.log;
    p.clickOn("nasa", "ARButton2");
    // A grid of 22 columns and 17 rows, 700 units apart.
    for (double x = 0; x < 15360; x += 700)
        for (double y = 0; y < 11520; y += 700) p.move("nasa", x, y);
    EXPECT_EQ(p.front(), "nasa");
    EXPECT_EQ(p.host.log, windows);
    // Still the row of 1.5 seconds: the moves have not pushed the chain on to the second row, due
    // at 2 seconds.
    EXPECT_EQ(p.letters(), (Names{"r1n", "r1a", "r1s", "r1b"}));
    EXPECT_THAT(p.sound.played, IsEmpty());
}
