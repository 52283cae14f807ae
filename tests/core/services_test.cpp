#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control.h"
#include "form.h"
#include "patterns.h"
#include "recorders.h"
#include "sound.h"
#include "timer_clock.h"

using namespace ykt;
using namespace ykt::test;

TEST(AssetPath, JoinsTheApplicationFolderWithThisPlatformsSeparator) {
    struct Case {
        const char* folder;
        const char* relative;
        const char* path;
    } cases[] = {
        {"/opt/ykt", "\\CLICK.wav", "/opt/ykt/CLICK.wav"},
        {"/opt/ykt/", "\\son\\m.wav", "/opt/ykt/son/m.wav"},
        {"/opt/ykt", "\\swf\\daourama.swf", "/opt/ykt/swf/daourama.swf"},
        {"/opt/ykt", "Database.mdb", "/opt/ykt/Database.mdb"},
    };
    for (const Case& c : cases) EXPECT_EQ(assetPath(c.folder, c.relative), c.path) << c.relative;
}

TEST(SoundService, HandsEachSoundToThePlayerAtOnce) {
    RecordingSoundPlayer player;
    SoundService sound("/app", player);
    sound.play("\\CLICK.wav");
    sound.play("\\son\\cha.wav");
    EXPECT_THAT(player.played, ::testing::ElementsAre("/app/CLICK.wav", "/app/son/cha.wav"));
}

TEST(SoundLatch, PlaysOnceUntilCleared) {
    RecordingSoundPlayer player;
    SoundService sound("/app", player);
    SoundLatch latch;
    latch.play(sound, "\\CLICK.wav");
    latch.play(sound, "\\CLICK.wav");
    EXPECT_EQ(player.played.size(), 1u);
    latch.clear();
    latch.play(sound, "\\CLICK.wav");
    EXPECT_EQ(player.played.size(), 2u);
}

TEST(CounterLabel, WritesPlainDigitsAndReadsThemBackExactly) {
    TimerClock clock;
    ScreenDesign d;
    d.kind = "t";
    ControlDesign label;
    label.name = "Label1";
    label.caption = "0";
    d.controls.push_back(label);
    Form form(d, clock, 1);
    Control& c = *form.find("Label1");
    struct Case {
        double value;
        const char* text;
    } cases[] = {{11640, "11640"}, {0, "0"}, {-120, "-120"}, {4800, "4800"}, {10, "10"}};
    for (const Case& k : cases) {
        writeNumber(c, k.value);
        EXPECT_EQ(c.caption(), k.text);
        EXPECT_EQ(readNumber(c), k.value);
    }
    c.setCaption("");
    EXPECT_EQ(readNumber(c), 0);
}
