/*
 * Checks the water window's design values, its opening sound and its lifetime, by opening it from
 * the hub as a user would and closing it through the registry. The sound belongs to the run of the
 * program and not to one window, so the tests close and reopen the window, and once the hub too,
 * within a single HubProgram. The host's log then shows when the window is really created and
 * destroyed.
 */
#include <gtest/gtest.h>

#include "hub_program.h"
#include "twips.h"

using namespace ykt;
using namespace ykt::test;

namespace {

void openWindow(HubProgram& p) { p.clickOn("aya", "ARButton2"); }
void closeWindow(HubProgram& p) { p.registry.closeRequested("Daouratmaa"); }

// Characters of a UTF-8 text.
std::size_t characters(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts each
    // character once.
    return std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
}

}  // namespace

TEST(WaterCycleWindow, DesignStateOfTheWindow) {
    HubProgram p;
    const ScreenDesign& d = p.registry.form("Daouratmaa").design();
    // 100 spaces and 17 characters of text. A space is a single byte in UTF-8, so the byte offset
    // 100 in the next lines is also the hundredth character.
    EXPECT_EQ(characters(d.caption), 117u);
    EXPECT_EQ(d.caption.find_first_not_of(' '), 100u);
    EXPECT_EQ(d.caption.substr(100), "دورة المـــــــاء");
    EXPECT_EQ(d.window, WindowStyle::Bordered);
    EXPECT_TRUE(d.controlBox);
    EXPECT_FALSE(d.moveable);
    EXPECT_TRUE(d.showInTaskbar);
    EXPECT_EQ(d.client.left, 765);
    EXPECT_EQ(d.client.top, 1515);
    // The same 921 by 623 pixels as the stage of the placeholder movie.
    EXPECT_EQ(twipsToPixels(d.client.width), 921);
    EXPECT_EQ(twipsToPixels(d.client.height), 623);

    ASSERT_EQ(d.controls.size(), 1u);
    const ControlDesign& player = d.controls.front();
    EXPECT_EQ(player.name, "daou");
    EXPECT_EQ(player.kind, ControlKind::FlashPlayer);
    EXPECT_EQ(assetPath(YKT_FLASH_TEST_APP, player.source), std::string(YKT_FLASH_TEST_APP) + "/swf/daourama.swf");
    // Two opposite corners are enough for a rectangle. The far one is at width - 1 and height - 1,
    // the last point inside the client area.
    EXPECT_TRUE(player.rect.contains(0, 0));
    EXPECT_TRUE(player.rect.contains(d.client.width - 1, d.client.height - 1)) << "the player covers the client area";
}

TEST(WaterCycleWindow, OpeningSoundOnTheFirstActivationOfTheRunOnly) {
    HubProgram p;
    p.registry.form("Daouratmaa");  // loaded hidden: not yet active, no sound
    EXPECT_EQ(p.timesPlayed("\\tig.wav"), 0);
    // Removes the hidden form, so that the opening below is a full load followed by the first
    // activation.
    p.registry.unload("Daouratmaa");

    openWindow(p);
    EXPECT_EQ(p.timesPlayed("\\tig.wav"), 1);

    // The pointer over the player does not reach the window's background.
    p.move("Daouratmaa", 6000, 4000);
    // A repeated activation of the open window, and later one of its second load, must both stay
    // silent.
    p.registry.activated("Daouratmaa");
    closeWindow(p);
    openWindow(p);
    p.registry.activated("Daouratmaa");
    EXPECT_EQ(p.timesPlayed("\\tig.wav"), 1);
    EXPECT_EQ(p.sound.played.size(), 1u);
}

TEST(WaterCycleWindow, OpeningSoundStaysSilentAfterTheHubIsReopened) {
    HubProgram p;
    openWindow(p);
    closeWindow(p);
    // Closes the hub, so the window below is opened by a newly loaded hub and the sound must still
    // count as played.
    p.clickOn("aya", "ARButton17");
    p.openHub();
    openWindow(p);
    EXPECT_EQ(p.timesPlayed("\\tig.wav"), 1);
}

TEST(WaterCycleWindow, EveryOpeningMakesANewPlayer) {
    HubProgram p;
    openWindow(p);
    // The number is copied before the close, because the form it came from does not outlive it.
    const std::uint64_t firstLoad = p.registry.form("Daouratmaa").loadNumber();
    closeWindow(p);
    openWindow(p);
    EXPECT_NE(p.registry.form("Daouratmaa").loadNumber(), firstLoad);

    // Keeps only the lines about this window being made or removed, so what the hub and the menu
    // log does not disturb the comparison.
    std::vector<std::string> windowLog;
    for (const std::string& line : p.host.log)
        if ((line.starts_with("create") || line.starts_with("destroy")) && line.ends_with(" Daouratmaa")) windowLog.push_back(line);
    EXPECT_EQ(windowLog, (std::vector<std::string>{"create Daouratmaa", "destroy Daouratmaa", "create Daouratmaa"}))
        << "the window, and the player with it, goes at the close and comes anew";
}
