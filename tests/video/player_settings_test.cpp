/*
 * Parses small designs with one media player and checks the settings that come out, or the error
 * when a value is bad. The tests differ only in the player entry they hand to withPlayer, which
 * puts it into otherwise fixed JSON text.
 */
#include <gtest/gtest.h>

#include <string>

#include "design.h"

using namespace ykt;

namespace {

// An empty argument leaves the key out altogether. Other text goes in as it stands, so it must be
// valid JSON but need not be an object.
ScreenDesign withPlayer(const std::string& player) {
    return parseDesign(R"({"kind": "tvideo", "window": "bordered", "controls": [
        {"name": "Player", "kind": "MediaPlayer", "rect": [0, 0, 600, 450], "source": "v/a.mpg")" +
                           (player.empty() ? std::string() : ", \"player\": " + player) + "}]}",
                       "tvideo.json");
}

}  // namespace

TEST(PlayerSettings, WithoutStoredSettingsThePlayerKeepsItsOwnDefaults) {
    const MediaSettings m = withPlayer("").controls.front().media;
    EXPECT_TRUE(m.autoStart);
    EXPECT_EQ(m.playCount, 1);
    EXPECT_EQ(m.volume, 50);
    EXPECT_FALSE(m.mute);
    EXPECT_EQ(m.uiMode, "full");
    EXPECT_TRUE(m.contextMenu);
}

TEST(PlayerSettings, StoredSettingsAreRead) {
    // Each value differs from the default checked above, so a key that was ignored would show.
    const MediaSettings m = withPlayer(
        R"({"autoStart": false, "playCount": 3, "volume": 0, "mute": true, "uiMode": "none", "contextMenu": false})")
        .controls.front().media;
    EXPECT_FALSE(m.autoStart);
    EXPECT_EQ(m.playCount, 3);
    EXPECT_EQ(m.volume, 0);
    EXPECT_TRUE(m.mute);
    EXPECT_EQ(m.uiMode, "none");
    EXPECT_FALSE(m.contextMenu);
}

TEST(PlayerSettings, ABadSettingIsRefusedWithAMessageNamingFileControlAndKey) {
    struct Case {
        const char* player;
        const char* key;
    };
    // The volume of -1 lies just below the 0 accepted above. The last row replaces the whole
    // object with a string, so the key to be named is the entry's own.
    const Case cases[] = {
        {R"({"volume": 101})", "volume"},
        {R"({"volume": -1})", "volume"},
        {R"({"volume": 12.5})", "volume"},
        {R"({"playCount": 0})", "playCount"},
        {R"({"uiMode": "mini"})", "uiMode"},
        {R"({"autoStart": "yes"})", "autoStart"},
        {R"({"mute": 1})", "mute"},
        {R"("full")", "player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        try {
            withPlayer(c.player);
            // Reached only when nothing was thrown; without it an accepted bad value would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const DesignError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("tvideo.json"), std::string::npos) << message;
            EXPECT_NE(message.find("\"Player\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.key), std::string::npos) << message;
        }
    }
}
