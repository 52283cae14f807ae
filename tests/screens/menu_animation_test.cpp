/*
 * Checks the main menu's two timer-driven animations, the waving flag and the moving banner, by
 * advancing the harness clock and reading control state. The flag is judged by which of three
 * pictures shows, the banner by a Banner snapshot of positions, label captions and enabled timers.
 * bannerTrace records one snapshot per 100 ms tick, so that whole runs can be compared with each
 * other, for instance a stalled menu with a punctual one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu_program.h"

using namespace ykt;
using namespace ykt::test;

namespace {

// Which flag frame shows: 1, 2 or 3 when exactly one is visible, else 0.
int flagFrame(MenuProgram& p) {
    const bool shown[] = {p.visible("aindex", "Image12"), p.visible("aindex", "Image13"), p.visible("aindex", "Image14")};
    // Becomes -1 once a second picture is found visible and stays nonzero from then on, so two or
    // three visible pictures end as 0, the same as none.
    int frame = 0;
    for (int i = 0; i < 3; ++i)
        if (shown[i]) frame = frame ? -1 : i + 1;
    return frame < 0 ? 0 : frame;
}

int flagTimersEnabled(MenuProgram& p) {
    int n = 0;
    for (const char* t : {"Timer1", "Timer2", "Timer3"}) n += p.menu(t).enabled();
    return n;
}

// The banner's whole state after one tick.
struct Banner {
    // The four strings below are captions of labels in which the menu keeps its state as text: the
    // last position reached in each direction and the tick count of each pause.
    double picture, text;
    std::string rightTest, leftTest, rightPause, leftPause;
    std::string running;  // the enabled banner timers

    // Compares all members, the doubles exactly; that works because positions are whole twips
    // moved in steps of 120.
    bool operator==(const Banner&) const = default;
};

// GoogleTest finds this by its name and uses it to print a Banner in failure messages.
void PrintTo(const Banner& b, std::ostream* os) {
    *os << "{" << b.picture << ", " << b.text << ", " << b.rightTest << ", " << b.leftTest << ", " << b.rightPause << ", "
        << b.leftPause << ", " << b.running << "}";
}

Banner bannerOf(MenuProgram& p) {
    Banner b{p.menu("Image2").left(), p.menu("Image2x").left(), p.menu("Label13").caption(), p.menu("Label12").caption(),
             p.menu("Label1").caption(), p.menu("Label2").caption(), {}};
    // Joins the names with spaces, so two timers running at once would give a longer string and
    // fail the comparison.
    for (const char* t : {"Timer21", "Timer22", "Timer23", "Timer24"})
        if (p.menu(t).enabled()) b.running += b.running.empty() ? t : std::string(" ") + t;
    return b;
}

// The banner after each of `ticks` ticks; index 0 is the design state.
std::vector<Banner> bannerTrace(MenuProgram& p, int ticks) {
    // Entry i is the state after i ticks, or 100 * i ms, so the result has ticks + 1 entries.
    std::vector<Banner> trace{bannerOf(p)};
    for (int i = 0; i < ticks; ++i) {
        p.wait(100);
        trace.push_back(bannerOf(p));
    }
    return trace;
}

}  // namespace

TEST(MainMenuFlag, ShowsFrameThreeUntilTheFirstTick) {
    MenuProgram p;
    p.registry.start("aindex");
    p.wait(299);
    EXPECT_EQ(p.registry.form("aindex").hit(11880 + 900, 1440 + 240)->name(), "Image14");
    EXPECT_EQ(flagTimersEnabled(p), 3);
}

TEST(MainMenuFlag, TheRingSettlesBy900MsAndThenCyclesOneTwoThreeEvery300Ms) {
    MenuProgram p;
    p.registry.start("aindex");
    p.wait(600);
    EXPECT_EQ(flagTimersEnabled(p), 2);  // a tick never disables the third timer of the ring
    p.wait(300);
    // Nine steps are three full rounds, from 900 ms to 3600 ms.
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(900 + 300 * k);
        EXPECT_EQ(flagTimersEnabled(p), 1);
        EXPECT_EQ(flagFrame(p), 1 + k % 3);
        p.wait(299);
        EXPECT_EQ(flagFrame(p), 1 + k % 3);  // nothing changes between ticks
        p.wait(1);
    }
}

TEST(MainMenuBanner, MovesRightPausesMovesLeftAndPausesWithTheGivenEnds) {
    MenuProgram p;
    p.registry.start("aindex");
    // One step is 120 twips: 4680 + 58 * 120 = 11640, the right end. The way left takes 81 steps,
    // since 11640 - 81 * 120 = 1920.
    std::vector<Banner> t = bannerTrace(p, 400);

    EXPECT_EQ(t[0], (Banner{4680, 6960, "0", "0", "0", "0", "Timer21"}));
    EXPECT_EQ(t[1], (Banner{4800, 4920, "4800", "0", "0", "0", "Timer21"}));  // the text jumps under the picture
    EXPECT_EQ(t[57], (Banner{11520, 11640, "11520", "0", "0", "0", "Timer21"}));
    EXPECT_EQ(t[58], (Banner{11640, 11760, "11640", "0", "0", "0", "Timer23"}));
    // The pause counts 1 to 9 in its label; the tenth tick sets it back to 0 and hands over to the
    // next timer without moving anything.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(t[58 + n], (Banner{11640, 11760, "11640", "0", std::to_string(n), "0", "Timer23"}));
    EXPECT_EQ(t[68], (Banner{11640, 11760, "11640", "0", "0", "0", "Timer22"}));
    EXPECT_EQ(t[69], (Banner{11520, 11520, "11640", "11520", "0", "0", "Timer22"}));
    EXPECT_EQ(t[68 + 80], (Banner{2040, 2040, "11640", "2040", "0", "0", "Timer22"}));
    EXPECT_EQ(t[68 + 81], (Banner{1920, 1920, "11640", "1920", "0", "0", "Timer24"}));
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(t[149 + n], (Banner{1920, 1920, "11640", "1920", "0", std::to_string(n), "Timer24"}));
    EXPECT_EQ(t[159], (Banner{1920, 1920, "11640", "1920", "0", "0", "Timer21"}));
    EXPECT_EQ(t[160], (Banner{2040, 2160, "2040", "1920", "0", "0", "Timer21"}));
    EXPECT_EQ(t[159 + 81], (Banner{11640, 11760, "11640", "1920", "0", "0", "Timer23"}));

    // From the first leftward step on, the banner repeats every 182 ticks (18.2 s).
    for (std::size_t i = 69; i + 182 < t.size(); ++i) ASSERT_EQ(t[i], t[i + 182]) << "tick " << i;
}

TEST(MainMenuBanner, TheTextStandsRightOfThePictureMovingRightAndAtItsEdgeMovingLeft) {
    MenuProgram p;
    p.registry.start("aindex");
    std::vector<Banner> t = bannerTrace(p, 200);
    // Ticks of a pause fit neither branch, as the picture stands still.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].picture > t[i - 1].picture) {
            EXPECT_EQ(t[i].text, t[i].picture + 120) << "tick " << i;
        } else if (t[i].picture < t[i - 1].picture) {
            EXPECT_EQ(t[i].text, t[i].picture) << "tick " << i;
        }
    }
}

TEST(MainMenuBanner, MovesTheSameWithItsPictureHiddenOrTheMenuLocked) {
    MenuProgram plain;
    plain.registry.start("aindex");
    MenuProgram changed;
    changed.registry.start("aindex");
    // None of these three changes is part of Banner, so the traces can be equal, and they must be:
    // the movement may not depend on them.
    changed.menu("Image2").setVisible(false);
    changed.menu("Image2x").setCaption("BoYKT");
    changed.registry.setEnabled("aindex", false);
    EXPECT_EQ(bannerTrace(plain, 200), bannerTrace(changed, 200));
}

TEST(MainMenu, ReopeningAfterExitRestartsBothAnimationsFromTheDesignState) {
    MenuProgram p;
    p.registry.start("acod1");
    p.registry.show("aindex");
    // By now the banner has made 25 steps, to 7680, so the design values expected below can't be
    // leftovers of the first visit.
    p.wait(2550);
    p.clickOn("aindex", "ARButton10");
    p.clickOn("aindex", "ARButton17");
    p.registry.show("aindex");

    EXPECT_EQ(bannerOf(p), (Banner{4680, 6960, "0", "0", "0", "0", "Timer21"}));
    EXPECT_EQ(p.menu("Image2x").caption(), "ORVEK");
    EXPECT_EQ(p.pictureOf("Image2"), p.pictureOf("Image9"));
    EXPECT_FALSE(p.visible("aindex", "Image3"));
    EXPECT_EQ(flagTimersEnabled(p), 3);
    p.wait(100);
    EXPECT_EQ(bannerOf(p), (Banner{4800, 4920, "4800", "0", "0", "0", "Timer21"}));
    p.wait(200);
    EXPECT_EQ(flagFrame(p), 1);
    p.wait(600);
    // 900 ms after reopening, the time by which the ring has settled on a first start too.
    EXPECT_EQ(flagTimersEnabled(p), 1);
}

// A message box that holds the event loop for 3 s: the desktop then wakes once.
TEST(MainMenu, AfterAStallBothAnimationsTakeOneStepAndGoOnAtTheirPace) {
    MenuProgram punctual;
    punctual.registry.start("aindex");
    const std::vector<Banner> trace = bannerTrace(punctual, 200);
    // Plain steps and every hand-over of the banner: into and out of both pauses.
    for (int stalledAt : {20, 57, 58, 66, 67, 68, 148, 149, 157, 158}) {
        SCOPED_TRACE(stalledAt);
        MenuProgram p;
        p.registry.start("aindex");
        p.wait(100 * stalledAt);
        const int frame = flagFrame(p);
        // The clock jumps 3000 ms at once, enough for 30 banner ticks, yet just one step may
        // follow; the missed ones are not caught up.
        p.registry.advanceTo(p.registry.clock().now() + 3000);
        EXPECT_EQ(bannerOf(p), trace[stalledAt + 1]);
        EXPECT_EQ(flagFrame(p), frame % 3 + 1);
        // The earliest stall begins at 2000 ms, when the ring has long settled on one timer.
        EXPECT_EQ(flagTimersEnabled(p), 1);
        // Starts at 2 because the stall itself delivered the first step.
        for (int n = 2; n <= 12; ++n) {
            p.wait(100);
            ASSERT_EQ(bannerOf(p), trace[stalledAt + n]) << "tick " << n << " after the stall";
        }
    }
}
