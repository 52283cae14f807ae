#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_screens.h"

using namespace ykt;
using namespace ykt::test;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> ticks(const Log& log) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.find("Timer") != std::string::npos) out.push_back(line);
    return out;
}

// Three timers at 100 ms that pass the turn round: each tick counts, stops
// its own timer and starts the next.
class RingScreen : public Screen {
public:
    explicit RingScreen(Registry& r) : Screen(r, "tring") {
        on("Timer1", Event::Timer, [this] { step("Timer1", "Timer2"); });
        on("Timer2", Event::Timer, [this] { step("Timer2", "Timer3"); });
        on("Timer3", Event::Timer, [this] { step("Timer3", "Timer1"); });
        // Stops the ring, shows a box that holds the event loop for 3 s (the
        // desktop's clock goes on meanwhile), then starts the ring again.
        on("Restart", Event::Click, [this] {
            for (const char* timer : {"Timer1", "Timer2", "Timer3"}) ctl(timer).setEnabled(false);
            registry().advanceTo(registry().clock().now() + 3000);
            ctl("Timer1").setEnabled(true);
        });
    }

private:
    void step(const char* self, const char* next) {
        writeNumber(ctl("Count"), readNumber(ctl("Count")) + 1);
        handOver(ctl(self), ctl(next));
    }
};

struct RingProgram : TestProgram {
    RingProgram() {
        registry.add("tring", [](Registry& r) { return std::make_unique<RingScreen>(r); });
        registry.start("tring");
    }
    double count() { return readNumber(registry.ctl("tring", "Count")); }
};

}  // namespace

TEST(Timers, FirstTickComesOneIntervalAfterLoadThenEveryInterval) {
    TestProgram p;
    p.registry.start("tmain");
    p.wait(99);
    EXPECT_TRUE(ticks(p.log).empty());
    p.wait(201);
    EXPECT_THAT(ticks(p.log), ElementsAre("tmain Timer1 100", "tmain Timer1 200", "tmain Timer1 300"));
    EXPECT_EQ(p.registry.ctl("tmain", "Count").caption(), "3");
}

TEST(Timers, EnablingARunningTimerKeepsItsCountdownAndAStoppedOneStartsAFullInterval) {
    TestProgram p;
    p.registry.start("tmain");
    p.wait(50);
    p.registry.ctl("tmain", "Timer1").setEnabled(true);
    p.registry.ctl("tmain", "Timer2").setEnabled(true);
    p.wait(50);
    EXPECT_THAT(ticks(p.log), ElementsAre("tmain Timer1 100"));
    p.registry.ctl("tmain", "Timer1").setEnabled(false);
    p.wait(100);
    p.registry.ctl("tmain", "Timer1").setEnabled(true);  // at 200: next tick at 300
    p.wait(150);
    EXPECT_THAT(ticks(p.log), ElementsAre("tmain Timer1 100", "tmain Timer1 300", "tmain Timer2 350"));
}

TEST(Timers, TickWhileTheScreenIsHiddenOrDisabledAndStopAtUnload) {
    TestProgram p;
    p.registry.start("tmain");
    p.registry.ctl("thidden", "Mark");  // loaded hidden at time 0
    p.registry.setEnabled("tmain", false);
    p.wait(100);
    EXPECT_THAT(ticks(p.log), ElementsAre("tmain Timer1 100", "thidden Timer1"));
    p.registry.unload("thidden");
    p.log.clear();
    p.wait(300);
    EXPECT_EQ(ticks(p.log).size(), 3u);
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "thidden Timer1"), 0);
}

TEST(Timers, SimultaneousTicksRunTheEarlierLoadedFormFirstThenInDesignOrder) {
    TestProgram p;
    p.registry.start("tmain");
    p.registry.show("tchild");  // loaded at the same moment as tmain
    p.wait(100);
    EXPECT_THAT(ticks(p.log), ElementsAre("tmain Timer1 100", "tchild Timer1 100"));
}

TEST(Timers, ALateDesktopGetsOneTickNotAMakeUpForEveryMissedInterval) {
    TestProgram p;
    p.registry.start("tmain");
    p.registry.advanceTo(1000);
    EXPECT_THAT(ticks(p.log), ElementsAre("tmain Timer1 100"));
    p.wait(100);  // the next falls on the grid again: 1100
    EXPECT_THAT(ticks(p.log), ElementsAre("tmain Timer1 100", "tmain Timer1 1100"));
}

TEST(Timers, AHundredMillisecondChainKeepsItsPaceOverMinutes) {
    TestProgram p;
    p.registry.start("tmain");
    for (std::int64_t t = 7; t <= 180000; t += 7) p.registry.advanceTo(t);  // a desktop waking every 7 ms
    p.registry.advanceTo(180000);
    EXPECT_EQ(p.registry.ctl("tmain", "Count").caption(), "1800");
}

TEST(Timers, ATimerStartedByALateTickCountsFromWhenThatTickRanSoARingTakesOneStepAfterAStall) {
    struct Case {
        std::int64_t punctualUntil, wokeAt;
    } cases[] = {{0, 1000}, {450, 3450}};  // 900 ms late at the first tick; 3 s late in mid-run
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wokeAt);
        RingProgram p;
        p.wait(c.punctualUntil);
        const double before = p.count();
        p.registry.advanceTo(c.wokeAt);
        EXPECT_EQ(p.count(), before + 1);
        p.wait(99);
        EXPECT_EQ(p.count(), before + 1);
        p.wait(1);  // a full interval after the late tick ran
        EXPECT_EQ(p.count(), before + 2);
        p.wait(900);
        EXPECT_EQ(p.count(), before + 11);
    }
}

TEST(Timers, ATimerStartedAfterABoxHeldTheEventLoopCountsFromWhenTheBoxClosed) {
    RingProgram p;
    p.wait(50);
    p.click("tring", 750, 750);
    EXPECT_EQ(p.count(), 0);
    p.registry.advanceTo(3050);  // the desktop's next pass after the box
    EXPECT_EQ(p.count(), 0);
    p.wait(100);
    EXPECT_EQ(p.count(), 1);
}
