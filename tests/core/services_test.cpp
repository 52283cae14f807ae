/*
 * Checks small helpers on their own, without a registry or a running screen: asset and media
 * paths, the sound service and its latch, and the number kept in a label's caption. The path tests
 * compare each input with its result, the sound tests read back what a recording player received,
 * and the caption test builds a form in memory from a design written in code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control.h"
#include "form.h"
#include "media_source.h"
#include "patterns.h"
#include "recorders.h"
#include "sound.h"
#include "timer_clock.h"

using namespace ykt;
using namespace ykt::test;

// Backslashes in the relative name become slashes, and exactly one separator joins the two parts,
// whether or not the folder ends in one or the name begins with one.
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

// The videos, the movie and the presentations are found inside the
// application folder only; a source that leaves it is a missing file.
TEST(MediaSource, StaysInsideTheApplicationFolder) {
    // A single leading backslash still means the application folder, whereas a leading slash or a
    // double backslash leaves it. Two dots count only as a whole path step: v\a..b.mpg is an
    // ordinary name, but v\.. is refused even though it would end at the folder itself.
    struct Case {
        const char* source;
        const char* path;  // null: no file, and a message on stderr
    } cases[] = {
        {"\\swf\\daourama.swf", "/opt/ykt/swf/daourama.swf"},
        {"\\presentations\\contexte-local-fr.fodp", "/opt/ykt/presentations/contexte-local-fr.fodp"},
        {"v/mouja1.mpeg", "/opt/ykt/v/mouja1.mpeg"},
        {"v\\tagrirt.mpg", "/opt/ykt/v/tagrirt.mpg"},
        {"v\\a..b.mpg", "/opt/ykt/v/a..b.mpg"},
        {"..\\..\\etc\\passwd", nullptr},
        {"\\..\\secret.swf", nullptr},
        {"swf/../../secret.swf", nullptr},
        {"v\\..", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\host\\share\\movie.swf", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ::testing::internal::CaptureStderr();
        const std::optional<std::string> path = mediaSourcePath("/opt/ykt", c.source);
        // Reading the captured text also ends the capture, so each pass of the loop starts a new
        // one.
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (c.path) {
            EXPECT_EQ(path, c.path);
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(path, std::nullopt);
            EXPECT_THAT(said, ::testing::HasSubstr(std::string("\"") + c.source + "\" lies outside the application folder"));
        }
    }
    EXPECT_EQ(mediaSourcePath("/opt/ykt", ""), std::nullopt);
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
    // Without this call the third play would be swallowed like the second.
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
        // The value is read back from the caption, so the text must hold it exactly: 11640 becomes
        // five digits, with no decimals or group separators.
        writeNumber(c, k.value);
        EXPECT_EQ(c.caption(), k.text);
        EXPECT_EQ(readNumber(c), k.value);
    }
    c.setCaption("");
    EXPECT_EQ(readNumber(c), 0);
}
