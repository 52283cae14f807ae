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
