// The media module as the program uses it: loaded from an application folder
// on first use, or missing, in which case sounds are silent and players empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "design.h"
#include "embedded_widgets.h"
#include "form.h"
#include "media_module.h"
#include "sound_player.h"
#include "timer_clock.h"

using namespace ykt;
using namespace ykt::platform;

namespace {

// A video window's design and the maker the program registers for its player.
struct VideoWindowDesign {
    VideoWindowDesign() : form(loadDesignFile(std::string(YKT_SCREENS_DIR) + "/marahi.json"), clock, 1) {
        registerVideoPlayer();
    }
    QWidget* makePlayer(const QString& appFolder) {
        return (*embeddedWidgetMaker(ControlKind::MediaPlayer))(&window, *form.find("WindowsMediaPlayer1"), appFolder);
    }
    TimerClock clock;
    Form form;
    QWidget window;
};

}  // namespace

// Each test runs in a process of its own: the module loads once per process.
TEST(MediaModule, LoadsFromTheApplicationFolderAndMakesThePlayers) {
    VideoWindowDesign design;
    MediaModule* module = mediaModule(YKT_APP_DIR);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module->makeSoundPlayer(YKT_APP_DIR), nullptr);
    QWidget* player = design.makePlayer(YKT_APP_DIR);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->parentWidget(), &design.window);
    EXPECT_FALSE(player->geometry().isEmpty());
}

TEST(MediaModule, AMissingModuleSilencesSoundsAndLeavesPlayersEmptySayingSoOnce) {
    QTemporaryDir folder;
    VideoWindowDesign design;
    platform::SoundPlayer sound(folder.path());
    testing::internal::CaptureStderr();
    sound.play((folder.path() + "/tone.wav").toStdString());
    sound.play((folder.path() + "/tone.wav").toStdString());
    EXPECT_EQ(design.makePlayer(folder.path()), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ykt: sounds and videos are off"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

int main(int argc, char** argv) {
    // Headless, also when the test list is read.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
