/*
 * Drives the registry with pointer moves, presses and releases and compares the log that the
 * screens' handlers write. A point is resolved to a target on the screen, and that target's
 * handler, if it has one, runs; the hovered and pressed controls are read back from the registry.
 * The program helper takes positions in twips, while the registry's own pointer calls take pixels
 * of 15 twips. Tests that compare the whole log clear it beforehand, so that entries from loading
 * do not count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_screens.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;

namespace {

struct MoveCase {
    const char* what;
    double x, y;  // twips on tmain
    // The whole log is compared, so an extra handler run fails the test just as a missing one
    // does; an empty list means that no handler may run.
    std::vector<std::string> log;
};

class PointerMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PointerMove, ReachesExactlyTheTopmostVisibleEnabledTarget) {
    TestProgram p;
    p.registry.start("tmain");
    p.log.clear();
    p.move("tmain", GetParam().x, GetParam().y);
    EXPECT_EQ(p.log, GetParam().log) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PointerMove,
    ::testing::Values(
        MoveCase{"bare background runs the background reset", 15000, 9000, {"tmain background"}},
        MoveCase{"a label inside a picture box", 3100, 3100, {"Inner move"}},
        MoveCase{"the picture box where no child lies", 5900, 3100, {"Panel move"}},
        MoveCase{"an image inside the box without a handler: nothing, not the box", 5000, 5000, {}},
        MoveCase{"a hidden label is passed over", 9100, 100, {"Below move"}},
        MoveCase{"a disabled label is passed over to the screen", 12100, 3100, {"tmain background"}},
        MoveCase{"a label without a handler does not reach the screen", 12100, 100, {}},
        MoveCase{"a line is never hit", 1000, 6000, {"tmain background"}},
        MoveCase{"a picture button raises ButtonHover", 100, 10700, {"Door hover"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

TEST(PointerMove, RevealStaysUntilTheBackgroundResetAndTheLatchedSoundPlaysOncePerVisit) {
    TestProgram p;
    p.registry.start("tmain");
    // Five moves, from 6100 to 6500 twips in steps of 100, must give one sound: the first sets the
    // latch, which stays set until the background is reached.
    for (int i = 0; i < 5; ++i) p.move("tmain", 6100 + i * 100, 100);
    EXPECT_TRUE(p.visible("tmain", "Reveal"));
    EXPECT_THAT(p.sound.played, ElementsAre(std::string(YKT_TEST_DATA) + "/son/m.wav"));
    p.move("tmain", 9100, 100);  // another hot spot: the reveal stays
    EXPECT_TRUE(p.visible("tmain", "Reveal"));
    p.move("tmain", 15000, 9000);
    EXPECT_FALSE(p.visible("tmain", "Reveal"));
    p.moveOnto("tmain", "Hot");
    EXPECT_EQ(p.sound.played.size(), 2u);
}

TEST(PointerMove, ControlsAreHitTestedInTheirWholeRectangleAtFifteenTwipsAPixel) {
    TestProgram p;
    p.registry.start("tmain");
    p.log.clear();
    // In twips the three points are (3000, 0), (2998.5, 3000) and (4498.5, 4498.5). Fractions of a
    // pixel count: 199.9 falls 1.5 twips short of 3000.
    p.registry.pointerMove("tmain", 200, 0);     // 3000 twips: left edge of the panel's label
    p.registry.pointerMove("tmain", 199.9, 200);  // just left of the panel
    p.registry.pointerMove("tmain", 299.9, 299.9);
    EXPECT_THAT(p.log, ElementsAre("tmain background", "tmain background", "Inner move"));
}

TEST(PointerMove, HoverIsRecordedForPaintingAndClearedWhenThePointerLeaves) {
    TestProgram p;
    p.registry.start("tmain");
    p.moveOnto("tmain", "Door");
    ASSERT_TRUE(p.registry.hovered("tmain"));
    EXPECT_EQ(p.registry.hovered("tmain")->name(), "Door");
    p.registry.pointerLeft("tmain");
    EXPECT_FALSE(p.registry.hovered("tmain"));
}

TEST(DisabledScreen, GetsNoPointerOrClickWhileItsTimersGoOn) {
    TestProgram p;
    p.registry.start("tmain");
    // This click brings up tchild and leaves tmain disabled, which is the state the rest of the
    // test needs.
    p.clickOn("tmain", "Opener");
    p.log.clear();
    p.moveOnto("tmain", "Inner");
    p.clickOn("tmain", "Inner");
    p.move("tmain", 15000, 9000);
    EXPECT_TRUE(p.log.empty());
    // Both screens were loaded at the same moment, so their 100 ms timers fall due together, and
    // tmain, loaded first, logs first.
    p.wait(100);
    EXPECT_THAT(p.log, ElementsAre("tmain Timer1 100", "tchild Timer1 100"));
}

TEST(Click, NeedsPressAndReleaseOnTheSameTarget) {
    TestProgram p;
    p.registry.start("tmain");
    p.log.clear();
    // Dividing by 15.0 turns twips into pixels. The first pair is a complete click; the other two
    // press and release on different targets and must add nothing.
    p.registry.pointerPress("tmain", 3100 / 15.0, 3100 / 15.0);
    p.registry.pointerRelease("tmain", 3100 / 15.0, 3100 / 15.0);
    p.registry.pointerPress("tmain", 3100 / 15.0, 3100 / 15.0);
    p.registry.pointerRelease("tmain", 15000 / 15.0, 9000 / 15.0);  // released elsewhere
    p.registry.pointerPress("tmain", 15000 / 15.0, 9000 / 15.0);
    p.registry.pointerRelease("tmain", 3100 / 15.0, 3100 / 15.0);  // pressed elsewhere
    EXPECT_THAT(p.log, ElementsAre("Inner click"));
}

TEST(Click, APressedButtonIsKnownUntilRelease) {
    TestProgram p;
    p.registry.start("tmain");
    // 10680 twips are 712 pixels, so the press lands at x = 10, y = 722.
    p.registry.pointerPress("tmain", 10, 10680 / 15.0 + 10);
    ASSERT_TRUE(p.registry.pressed("tmain"));
    EXPECT_EQ(p.registry.pressed("tmain")->name(), "Door");
    p.registry.pointerRelease("tmain", 500, 500);
    EXPECT_FALSE(p.registry.pressed("tmain"));
    EXPECT_FALSE(p.registry.ended()) << "a release away from the door does not click it";
}

TEST(Click, AHandlerMayUnloadItsOwnScreen) {
    TestProgram p;
    p.registry.start("tmain");
    // A second visible window keeps the program running when the click on Door unloads tmain. It
    // is shown directly and not through Opener, so tmain stays enabled and can take the click.
    p.registry.show("tchild");
    p.clickOn("tmain", "Door");
    EXPECT_FALSE(p.registry.loadedForm("tmain"));
    EXPECT_FALSE(p.registry.ended());
}

TEST(ChildWindowLock, TheOpenerIsLockedUntilTheChildClosesThroughItsCloseBox) {
    TestProgram p;
    p.registry.start("tmain");
    p.clickOn("tmain", "Opener");
    EXPECT_FALSE(p.registry.loadedForm("tmain")->enabled());
    // Closing the child must lift the lock by itself; the test does not enable tmain again.
    p.registry.closeRequested("tchild");
    EXPECT_TRUE(p.registry.loadedForm("tmain")->enabled());
    p.log.clear();
    p.moveOnto("tmain", "Inner");
    EXPECT_THAT(p.log, ElementsAre("Inner move"));
}
