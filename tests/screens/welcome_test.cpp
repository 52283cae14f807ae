/*
 * Drives the welcome screen with simulated pointer moves, clicks and waits, then checks what is
 * visible, which sounds were recorded and which timers are armed. Each test builds its own
 * WelcomeProgram, whose constructor has already started the menu and opened the screen, so nothing
 * carries over between tests. Sounds depend on one latch that outlives the screen: the first
 * sounding control sets it, and the pointer must cross the bare background before another sound is
 * heard. Crossing that background also closes the panels. The flag and banner tests count time
 * from the opening, so an extra wait before their first check would shift their numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "aceuil2.h"
#include "aindex.h"
#include "harness.h"
#include "sound.h"

using namespace ykt;
using namespace ykt::test;

namespace {

// Tests come here to close the panels and clear the sound latch, so a control placed over this
// point would break many of them at once.
constexpr double kBareX = 7000, kBareY = 2000;  // a place of the welcome screen that no control covers

// The main menu and the welcome screen in the program's application folder,
// the welcome screen opened from the menu's button.
struct WelcomeProgram : Harness {
    // Both screens must be registered before the menu starts, and the menu must be up before
    // open() can click its button.
    WelcomeProgram() : Harness(YKT_SCREEN_APP_DIR) {
        registry.add("aindex", newAindex);
        registry.add("aceuil2", newAceuil2);
        registry.start("aindex");
        open();
    }
    void open() { clickOn("aindex", "ARButton15"); }
    // The click brings the pointer onto the button first, so the exit's hover runs before the
    // screen closes and leaves the latch set.
    void exit() { clickOn("aceuil2", "ARButton17"); }
    Control& at(std::string_view control) { return registry.ctl("aceuil2", control); }
    bool shown(std::string_view control) { return visible("aceuil2", control); }
    // How many of a panel's layers are shown.
    int layersShown(std::string_view upper, std::string_view lower) { return shown(upper) + shown(lower); }
    void to(std::string_view control) { moveOnto("aceuil2", control); }
    void overBare() { move("aceuil2", kBareX, kBareY); }
    // Counts exact matches of the full path since the program was built. Closing the screen does
    // not reset the record, so tests compare running totals.
    long timesPlayed(std::string_view relative) {
        return std::count(sound.played.begin(), sound.played.end(), assetPath(YKT_SCREEN_APP_DIR, relative));
    }
    // Asks the form what lies at the point without moving the pointer, so no hover handler runs.
    // The result is empty where no control is hit.
    std::string hitAt(double x, double y) {
        Control* c = registry.form("aceuil2").hit(x, y);
        return c ? c->name() : std::string();
    }
};

// The frame each flag shows: 1, 2 or 3 when exactly one of its frames is visible, else 0.
int frameOf(WelcomeProgram& p, const std::array<const char*, 3>& frames) {
    int frame = 0;
    for (int i = 0; i < 3; ++i)
        if (p.shown(frames[i])) frame = frame ? -1 : i + 1;
    return frame < 0 ? 0 : frame;
}
int leftFlag(WelcomeProgram& p) { return frameOf(p, {"fr1", "fr2", "fr3"}); }
int rightFlag(WelcomeProgram& p) { return frameOf(p, {"sau1", "sau2", "sau3"}); }

// Names come back in the fixed order 17, 18, 19, so a result can be compared directly with an
// expected list.
std::vector<std::string> flagTimersArmed(WelcomeProgram& p) {
    std::vector<std::string> armed;
    for (const char* t : {"Timer17", "Timer18", "Timer19"})
        if (p.at(t).enabled()) armed.push_back(t);
    return armed;
}

}  // namespace

TEST(Welcome, TheMenuButtonShowsItOverTheMenuWhichStaysEnabled) {
    WelcomeProgram p;
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"aindex", "aceuil2"}));
    EXPECT_EQ(p.registry.active(), "aceuil2");
    // The menu beneath keeps accepting input, so the welcome screen is not modal.
    EXPECT_TRUE(p.registry.form("aindex").enabled());

    p.exit();
    EXPECT_FALSE(p.registry.loadedForm("aceuil2"));
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"aindex"}));
    EXPECT_TRUE(p.registry.form("aindex").enabled());
    EXPECT_FALSE(p.registry.ended());
}

TEST(WelcomeSound, TheFlagsTheirPolesTheExitAndThePoemShareOneLatch) {
    struct Source {
        const char* control;
        const char* sound;
    };
    const Source sources[] = {{"Label5", "\\CLICK.wav"}, {"ARButton6", "\\CLICK.wav"}, {"Label6", "\\CLICK.wav"},
                              {"ARButton7", "\\CLICK.wav"}, {"ARButton17", "\\CLICK.wav"}, {"ARButton2", "\\son\\m.wav"}};
    // Each source gets a turn at taking the latch in a fresh program. Visiting all six afterwards,
    // itself included, must then add no sound.
    for (const Source& first : sources) {
        SCOPED_TRACE(first.control);
        WelcomeProgram p;
        p.overBare();
        // The poem sounds on its click, the others under the pointer.
        if (first.control == std::string("ARButton2")) p.clickOn("aceuil2", "ARButton2");
        // These moves jump straight from control to control. Touching the background in between
        // would clear the latch and let a second sound through.
        p.to(first.control);
        for (const Source& other : sources) {
            if (other.control == std::string("ARButton17")) {
                p.to(other.control);  // its click would close the screen
            } else {
                p.clickOn("aceuil2", other.control);
            }
        }
        // The whole record is compared, so this proves both that one sound was played and that it
        // belongs to the source that came first.
        EXPECT_EQ(p.sound.played, (std::vector<std::string>{assetPath(YKT_SCREEN_APP_DIR, first.sound)}));
    }
}

TEST(WelcomeSound, AFlagClicksOncePerCrossingOfTheBareBackground) {
    WelcomeProgram p;
    p.overBare();
    // Six points from (3300, 3300) to (4800, 3500), so that moving about inside the flag is
    // covered as well as entering it.
    for (int i = 0; i < 6; ++i) p.move("aceuil2", 3300 + i * 300, 3300 + i * 40);  // over the left flag
    p.to("ARButton6");
    p.to("Label5");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1);
    p.overBare();
    p.to("ARButton6");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 2);
}

TEST(WelcomeSound, TheLatchSetByTheExitHoverOutlivesTheScreen) {
    WelcomeProgram p;
    p.overBare();
    p.exit();
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1);  // the exit's hover, just before the click

    // The pointer has not touched the bare background since the exit, so the latch is still set
    // when the new screen opens.
    p.open();
    p.to("Label5");
    // The latch holds back only the sound; the panel opens regardless.
    EXPECT_TRUE(p.shown("Picture1"));
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1) << "the first flag hover after reopening is silent";
    p.overBare();
    p.to("Label5");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 2);
}

TEST(WelcomePoem, TheClickPlaysTheLineOnceAndShowsVerse12EachTime) {
    WelcomeProgram p;
    p.overBare();
    p.clickOn("aceuil2", "ARButton2");
    EXPECT_TRUE(p.shown("Image8"));
    EXPECT_EQ(p.timesPlayed("\\son\\m.wav"), 1);
    p.clickOn("aceuil2", "ARButton2");
    EXPECT_TRUE(p.shown("Image8"));
    // Counting the whole record shows that the second click added no sound of any kind, not just
    // no second line of the poem.
    EXPECT_EQ(p.sound.played.size(), 1u);

    // With the latch set by a flag, the click still shows the banner.
    p.overBare();
    p.to("Label6");
    p.clickOn("aceuil2", "ARButton2");
    EXPECT_TRUE(p.shown("Image8"));
    EXPECT_EQ(p.timesPlayed("\\son\\m.wav"), 1);
}

TEST(WelcomePoem, TheStripBetweenPoemAndVerse12IsBareBackground) {
    WelcomeProgram p;
    Rect poem = p.placeOf("aceuil2", "ARButton2");
    Rect verse = p.placeOf("aceuil2", "Image8");
    // The gap is six pixels of 15 units each, wide enough for a slow pointer to touch the
    // background on its way up.
    EXPECT_EQ(poem.top - (verse.top + verse.height), 90);

    p.overBare();
    p.clickOn("aceuil2", "ARButton2");
    const double x = poem.left + poem.width / 2;
    // The steps land at 15, 30 and so on up to 90 above the poem. A single jump to the verse would
    // miss the strip and leave the latch set.
    for (double y = poem.top; y > poem.top - 90; y -= 15) p.move("aceuil2", x, y - 15);  // six pixels up
    EXPECT_FALSE(p.shown("Image8"));
    p.clickOn("aceuil2", "ARButton2");
    EXPECT_EQ(p.timesPlayed("\\son\\m.wav"), 2) << "the strip cleared the latch";
}

TEST(WelcomePanels, EachFlagAndItsPoleOpenThePanelBeneathUntilTheBareBackground) {
    struct Opener {
        const char* control;
        const char* panel;
    };
    for (const Opener& o : {Opener{"Label5", "Picture1"}, Opener{"ARButton6", "Picture1"}, Opener{"Label6", "Picture2"},
                            Opener{"ARButton7", "Picture2"}}) {
        SCOPED_TRACE(o.control);
        WelcomeProgram p;
        p.to(o.control);
        EXPECT_TRUE(p.shown(o.panel));
        // Picks the opposite panel, so an opener that showed both would fail here.
        EXPECT_FALSE(p.shown(o.panel == std::string("Picture1") ? "Picture2" : "Picture1"));
        // Down from the flag into its open panel without touching the background.
        Rect flag = p.placeOf("aceuil2", o.control);
        p.move("aceuil2", flag.left + 60, 4400);
        EXPECT_TRUE(p.shown(o.panel));
        p.overBare();
        EXPECT_FALSE(p.shown(o.panel));
    }
}

TEST(WelcomePanels, BothAreOpenOnlyWhenThePointerJumpsFromFlagToFlag) {
    WelcomeProgram p;
    p.to("Label5");
    // The jump skips the background, which is what would have closed the left panel.
    p.to("Label6");
    EXPECT_TRUE(p.shown("Picture1"));
    EXPECT_TRUE(p.shown("Picture2"));
    EXPECT_EQ(p.hitAt(8000, 9500), "Picture2") << "the right panel lies over the left panel's right strip";
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1);

    p.overBare();
    EXPECT_FALSE(p.shown("Picture1"));
    EXPECT_FALSE(p.shown("Picture2"));
    p.to("Label5");
    p.overBare();
    p.to("Label6");
    // With the background crossed between the flags, the left panel is closed before the right one
    // opens.
    EXPECT_FALSE(p.shown("Picture1"));
}

TEST(WelcomePanels, TheLeftPanelFollowsTheVerseAndRemembersItsLayersUntilTheScreenCloses) {
    WelcomeProgram p;
    p.to("Label5");
    // It opens on verse 8: both layers shown, and verse 8's hot spot under its picture.
    EXPECT_EQ(p.layersShown("Image10", "Image9"), 2);
    Rect verse8 = p.placeOf("aceuil2", "Label4");
    // While verse 8 is showing, its hot spot is covered by Image9, so the pointer cannot reach
    // Label4.
    EXPECT_EQ(p.hitAt(verse8.left + 100, verse8.top + 100), "Image9");

    p.to("Image10");  // verse 7
    EXPECT_EQ(p.layersShown("Image10", "Image9"), 0);
    p.to("Label9");
    EXPECT_TRUE(p.shown("Image15"));
    // Closing the panel hides it with its layers left as they were, which is why verse 7 is still
    // there when the flag opens it again.
    p.overBare();
    p.to("Label5");
    EXPECT_TRUE(p.shown("Picture1"));
    EXPECT_EQ(p.layersShown("Image10", "Image9"), 0);
    EXPECT_TRUE(p.shown("Image15")) << "the credit line stays until the bare panel";

    // The same point hit Image9 earlier. With both layers hidden it reaches Label4, which brings
    // them back.
    p.move("aceuil2", verse8.left + 100, verse8.top + 100);  // verse 8's hot spot, now uncovered
    EXPECT_EQ(p.layersShown("Image10", "Image9"), 2);
    Rect panel = p.placeOf("aceuil2", "Picture1");
    p.move("aceuil2", panel.left + 60, panel.top + 60);  // the bare panel
    EXPECT_FALSE(p.shown("Image15"));
    EXPECT_TRUE(p.shown("Picture1"));

    // Leaves verse 7 and the credit line showing, so the checks after reopening can tell a fresh
    // screen from a remembered one.
    p.to("Image10");
    p.to("Label9");
    p.exit();
    p.open();
    p.to("Label5");
    EXPECT_EQ(p.layersShown("Image10", "Image9"), 2);
    EXPECT_FALSE(p.shown("Image15"));
}

TEST(WelcomePanels, TheRightPanelOpensOnVerse15AndShowsVerse16ByItsHotSpot) {
    WelcomeProgram p;
    p.to("Label6");
    EXPECT_EQ(p.layersShown("Image11", "Image7"), 0);
    Rect verse15 = p.placeOf("aceuil2", "Image11");
    // Image11 is hidden at this stage, so its place belongs to the panel and a move there must not
    // switch verses.
    p.move("aceuil2", verse15.left + 100, verse15.top + 100);  // bare panel there: nothing happens
    EXPECT_TRUE(p.shown("Picture2"));

    p.to("Label7");
    EXPECT_EQ(p.layersShown("Image11", "Image7"), 2);
    p.to("Image11");
    EXPECT_EQ(p.layersShown("Image11", "Image7"), 0);
}

TEST(WelcomePanels, Verse12HidesOnlyTheLeftPanelsLowerLayer) {
    WelcomeProgram p;
    p.to("Label5");
    // The pointer jumps from the flag to the poem, so the left panel is still open when the verse
    // appears.
    p.clickOn("aceuil2", "ARButton2");
    Rect verse = p.placeOf("aceuil2", "Image8");
    p.move("aceuil2", verse.left + verse.width - 300, verse.top + verse.height - 100);  // right of the left panel
    EXPECT_TRUE(p.shown("Picture1"));
    EXPECT_FALSE(p.shown("Image9"));
    EXPECT_TRUE(p.shown("Image10"));
}

TEST(WelcomeFlags, TheFlagsDifferUntilTheFirstTicksAndThenWaveTogether) {
    WelcomeProgram p;
    // The flag timers first tick at 300 ms, so this is the last moment of the designed state.
    p.wait(299);
    EXPECT_EQ(leftFlag(p), 2);
    // All three right frames are visible at the start, for which rightFlag() would give 0, so they
    // are checked one by one.
    EXPECT_TRUE(p.shown("sau1") && p.shown("sau2") && p.shown("sau3"));
    EXPECT_EQ(p.hitAt(12000, 3500), "Label6");
    EXPECT_EQ(flagTimersArmed(p).size(), 3u);

    p.wait(1);
    EXPECT_EQ(flagTimersArmed(p).size(), 1u);
    // The frame reached depends on the order in which the three timers tick at 300 ms, so it is
    // read here rather than assumed.
    const int settled = leftFlag(p);
    ASSERT_NE(settled, 0);
    EXPECT_EQ(rightFlag(p), settled);
    for (int k = 1; k <= 9; ++k) {
        p.wait(299);
        // The frame before tick k. With settled 2 and k 1 this gives 1 + 1 % 3 = 2, and after the
        // tick 1 + 2 % 3 = 3; the next tick wraps to 1.
        EXPECT_EQ(leftFlag(p), 1 + (settled + k - 2) % 3) << "nothing changes between ticks";
        p.wait(1);
        SCOPED_TRACE(300 + 300 * k);
        EXPECT_EQ(flagTimersArmed(p).size(), 1u);
        EXPECT_EQ(leftFlag(p), 1 + (settled + k - 1) % 3);
        EXPECT_EQ(rightFlag(p), leftFlag(p));
    }
}

TEST(WelcomeFlags, WhateverOrderTheFirstTicksComeInOneTimerStaysArmed) {
    // Must start sorted: next_permutation stops after the highest order, so only from {0, 1, 2}
    // does the loop cover all six.
    std::array<int, 3> order{0, 1, 2};
    const char* timers[] = {"Timer17", "Timer18", "Timer19"};
    do {
        WelcomeProgram p;
        SCOPED_TRACE(std::string(timers[order[0]]) + " " + timers[order[1]] + " " + timers[order[2]]);
        int last = -1;
        for (int t : order) {
            if (!p.at(timers[t]).enabled()) continue;  // a disabled timer does not tick
            // The handler is called directly because the clock would impose its own order on
            // timers that are due together.
            EventArgs args;
            (*p.registry.screen("aceuil2").handlerFor(timers[t], Event::Timer))(args);
            last = t;
        }
        // The last timer to run decides the outcome. If Timer19 (index 2) is last, frame 3 shows
        // and Timer17 is armed, since (2 + 1) % 3 is 0.
        ASSERT_EQ(flagTimersArmed(p), std::vector<std::string>{timers[(last + 1) % 3]});
        EXPECT_EQ(leftFlag(p), last + 1);
        EXPECT_EQ(rightFlag(p), last + 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(WelcomeBanner, MovesRight44TicksThenSwingsInLegsOf82WithoutPausing) {
    WelcomeProgram p;
    struct State {
        double left;
        std::string right, leftTest;
        bool timer1, timer2;
        bool operator==(const State&) const = default;
    };
    auto now = [&] {
        return State{p.at("Textx1").left(), p.at("Label3").caption(), p.at("Label2").caption(), p.at("Timer1").enabled(),
                     p.at("Timer2").enabled()};
    };
    // Index 0 is the state before the first tick, so t[i] is the state after i ticks of 100 ms.
    std::vector<State> t{now()};
    for (int i = 0; i < 400; ++i) {
        p.wait(100);
        t.push_back(now());
    }
    EXPECT_EQ(t[0], (State{6720, "", "", true, false}));
    EXPECT_EQ(t[1], (State{6840, "6840", "", true, false}));
    EXPECT_EQ(t[43], (State{11880, "11880", "", true, false}));
    // 44 steps of 120 from 6720 reach 12000, where the two timers change places within the same
    // tick.
    EXPECT_EQ(t[44], (State{12000, "12000", "", false, true}));
    // Each caption records the position of its own direction only, so Label3 keeps 12000 while
    // Label2 follows the way left.
    EXPECT_EQ(t[45], (State{11880, "12000", "11880", false, true}));  // no pause at the end
    EXPECT_EQ(t[44 + 81], (State{2280, "12000", "2280", false, true}));
    // 82 steps of 120 are 9840, which leads from 12000 down to 2160.
    EXPECT_EQ(t[44 + 82], (State{2160, "12000", "2160", true, false}));
    EXPECT_EQ(t[44 + 83], (State{2280, "2280", "2160", true, false}));
    EXPECT_EQ(t[44 + 164], (State{12000, "12000", "2160", false, true}));
    for (std::size_t i = 1; i < t.size(); ++i) {
        ASSERT_EQ(std::abs(t[i].left - t[i - 1].left), 120) << "tick " << i;
        ASSERT_TRUE(t[i].left >= 2160 && t[i].left <= 12000) << "tick " << i;
    }
    // A full swing is two legs of 82, so states repeat after 164 ticks. The check starts at 45
    // because Label2 is still empty at tick 44 but holds 2160 at tick 208.
    for (std::size_t i = 45; i + 164 < t.size(); ++i) ASSERT_EQ(t[i], t[i + 164]) << "tick " << i;
}

TEST(WelcomeBanner, NeverStopsWhileAPanelIsOpenAndRestartsAtReopening) {
    WelcomeProgram p;
    p.to("Label5");
    p.to("Label6");
    p.wait(3000);
    // 30 ticks end at 10320, short of the turn at 12000, so a plain product is enough.
    EXPECT_EQ(p.at("Textx1").left(), 6720 + 30 * 120);
    p.exit();
    p.open();
    EXPECT_EQ(p.at("Textx1").left(), 6720);
    EXPECT_EQ(p.at("Label3").caption(), "");
    EXPECT_EQ(leftFlag(p), 2);
    EXPECT_EQ(flagTimersArmed(p).size(), 3u);
    p.wait(100);
    EXPECT_EQ(p.at("Textx1").left(), 6840);
}
