#include <gtest/gtest.h>

#include "hub_program.h"

using namespace ykt;
using namespace ykt::test;

TEST(Hub, WeReturnYouPlaysTheClickOncePerVisit) {
    HubProgram p;
    // Five points from (9800, 9800) to (10800, 10400), all within one visit to the word, must give
    // a single click.
    for (int i = 0; i < 5; ++i) p.move("aya", 9800 + i * 250, 9800 + i * 150);
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1);

    // Other words neither play nor clear the latch.
    p.moveOnto("aya", "ARButton3");
    p.moveOnto("aya", "Image1");
    p.moveOnto("aya", "ARButton1");
    p.moveOnto("aya", "Label1");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1);

    // Only a move over the hub's bare background clears the latch, so the next move onto the word
    // plays again.
    p.overBareHub();
    p.moveOnto("aya", "Label1");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 2);
    EXPECT_EQ(p.sound.played.size(), 2u) << "the click is the hub's only sound";
}

TEST(Hub, WaterLocksTheHubUntilTheWindowIsClosed) {
    HubProgram p;
    p.clickOn("aya", "ARButton2");
    ASSERT_TRUE(p.shown("Daouratmaa"));
    EXPECT_FALSE(p.hubEnabled());
    EXPECT_EQ(p.registry.active(), "Daouratmaa");

    // The locked hub takes neither moves nor clicks.
    p.moveOnto("aya", "Label1");
    // ARButton17 normally closes the hub, so the hub still being shown below proves that this
    // click was dropped.
    p.clickOn("aya", "ARButton17");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 0);
    EXPECT_TRUE(p.shown("aya"));

    p.registry.closeRequested("Daouratmaa");
    EXPECT_FALSE(p.registry.loadedForm("Daouratmaa"));
    EXPECT_TRUE(p.hubEnabled());
    EXPECT_EQ(p.registry.active(), "aya");
    p.moveOnto("aya", "Label1");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1) << "the hub reacts again";
}

TEST(Hub, PlantsAndCattleOpenTheirChartsOverTheUnlockedHub) {
    struct Case {
        const char* word;
        const char* chart;
    };
    // Each word gets a program of its own, since the first chart would otherwise still be open and
    // active when the second word is clicked.
    for (const Case& c : {Case{"ARButton3", "binabatat"}, Case{"Image1", "bifi9ariat"}}) {
        SCOPED_TRACE(c.word);
        HubProgram p{"binabatat", "bifi9ariat"};
        p.clickOn("aya", c.word);
        EXPECT_TRUE(p.shown(c.chart));
        EXPECT_EQ(p.registry.active(), c.chart);
        EXPECT_TRUE(p.hubEnabled());
    }
}

TEST(Hub, WeReturnYouShowsTheNameDialogThenLocksTheHub) {
    HubProgram p{"aydo"};
    p.clickOn("aya", "Label1");
    EXPECT_TRUE(p.shown("aydo"));
    EXPECT_FALSE(p.hubEnabled());
    EXPECT_EQ(p.registry.active(), "aydo");

    p.registry.closeRequested("aydo");
    EXPECT_TRUE(p.hubEnabled());
    EXPECT_EQ(p.registry.active(), "aya");
}

TEST(Hub, TheEarthOnlyChangesItsPicture) {
    HubProgram p{"binabatat", "bifi9ariat", "aydo"};
    p.clickOn("aya", "ARButton1");
    // The order counts too: the menu was shown first and stays visible under the hub.
    EXPECT_EQ(p.registry.visibleScreens(), (std::vector<std::string>{"tmenu", "aya"}));
    EXPECT_TRUE(p.sound.played.empty());
    EXPECT_TRUE(p.hubEnabled());
}

TEST(Hub, ReopenedFromItsDesignWithTheLatchStillSet) {
    HubProgram p;
    p.moveOnto("aya", "Label1");
    p.clickOn("aya", "ARButton17");
    // The form itself is gone, so the one opened below is a new load, and a latch that is still
    // set must be kept outside the form.
    EXPECT_FALSE(p.registry.loadedForm("aya"));
    EXPECT_EQ(p.registry.active(), "tmenu");

    p.openHub();
    ASSERT_TRUE(p.shown("aya"));
    p.moveOnto("aya", "Label1");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 1) << "the latch outlives the close";
    p.overBareHub();
    p.moveOnto("aya", "Label1");
    EXPECT_EQ(p.timesPlayed("\\CLICK.wav"), 2);
}
