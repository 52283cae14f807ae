#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTimer>
#include <QShowEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMenu>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <memory>
#include <vector>

#include "design.h"
#include "form.h"
#include "timer_clock.h"
#include "video_controls.h"
#include "video_player.h"

using namespace ykt;
using namespace ykt::platform;

namespace {

// The player that a video window's design makes, over the built application folder.
struct MadePlayer {
    explicit MadePlayer(const char* kind, const QString& appFolder = YKT_APP_DIR)
        : form(loadDesignFile(std::string(YKT_SCREENS_DIR) + "/" + kind + ".json"), clock, 1),
          widget(static_cast<VideoPlayerWidget*>(
              makeVideoPlayer(&window, *form.find("WindowsMediaPlayer1"), appFolder))) {
        // The player starts when it is shown with its window; the show event
        // stands in for a window on screen.
        QShowEvent shown;
        QCoreApplication::sendEvent(widget, &shown);
    }

    TimerClock clock;
    Form form;
    QWidget window;
    VideoPlayerWidget* widget;  // owned by the window
};

// True once the player has handed a decoded frame to its picture and its
// position has moved; false when it fails or either is missing after a
// while. The state Qt reports after play() says nothing about the file.
bool playsAPicture(const VideoPlayerWidget& w) {
    bool framed = false;
    // The connection goes with this function: frames keep coming after it returns.
    const QMetaObject::Connection watch =
        QObject::connect(w.picture().videoSink(), &QVideoSink::videoFrameChanged, w.picture().videoSink(),
                         [&](const QVideoFrame& frame) { framed = framed || frame.isValid(); });
    QDeadlineTimer giveUp(20000);
    while (!(framed && w.player().position() > 0) && w.player().error() == QMediaPlayer::NoError && !giveUp.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QObject::disconnect(watch);
    return framed && w.player().position() > 0;
}

struct PlayerCase {
    const char* kind;
    const char* file;  // below the application folder
    QRect place;       // pixels in the window
};

const PlayerCase kPlayers[] = {
    {"marahi", "v/mouja1.mpeg", {0, 0, 445, 353}},
    {"marahilinjaz", "v/mouja1.mpg", {-8, 0, 449, 353}},
    {"maratagrirt", "v/tagrirt.mpg", {0, 0, 449, 345}},
    {"Nzh", "v/Atlas-Rich.mpg", {0, 0, 449, 345}},
};

}  // namespace

TEST(VideoPlayer, EachWindowPlaysItsFileAtOnceWithTheStoredSettings) {
    for (const PlayerCase& c : kPlayers) {
        SCOPED_TRACE(c.kind);
        MadePlayer made(c.kind);
        const VideoPlayerWidget& w = *made.widget;
        EXPECT_EQ(w.parentWidget(), &made.window);
        EXPECT_EQ(w.geometry(), c.place);
        EXPECT_EQ(w.player().source(), QUrl::fromLocalFile(QString(YKT_APP_DIR) + "/" + c.file));
        EXPECT_TRUE(playsAPicture(w)) << "no frame shown or the position did not move";
        EXPECT_EQ(w.player().loops(), 1);
        EXPECT_FLOAT_EQ(w.audio().volume(), 0.5F);
        EXPECT_FALSE(w.audio().isMuted());
        EXPECT_EQ(w.player().audioOutput(), &w.audio());
        EXPECT_EQ(w.picture().aspectRatioMode(), Qt::KeepAspectRatio);
        EXPECT_FALSE(w.picture().isFullScreen());
        ASSERT_NE(w.controls(), nullptr);
        EXPECT_EQ(w.controls()->volume().value(), 50);
    }
}

TEST(VideoPlayer, AMissingFileLeavesTheEmptyPlayerWithItsControls) {
    QTemporaryDir emptyApp;
    MadePlayer made("maratagrirt", emptyApp.path());
    const VideoPlayerWidget& w = *made.widget;
    EXPECT_TRUE(w.player().source().isEmpty());
    EXPECT_EQ(w.player().playbackState(), QMediaPlayer::StoppedState);
    EXPECT_NE(w.controls(), nullptr);
}

// Qt's pixmap cache keeps what it paints of an icon by the icon's pictures:
// players opened one after another show the same pictures, not new ones.
TEST(VideoPlayer, PlayersOpenedOneAfterAnotherShareTheirButtonPictures) {
    QTemporaryDir emptyApp;
    std::vector<qint64> shown;  // the play button's picture in each player
    for (int opening = 0; opening < 2; ++opening) {
        MadePlayer made("maratagrirt", emptyApp.path());
        shown.push_back(made.widget->controls()->playPause().icon().pixmap(16).cacheKey());
    }
    EXPECT_NE(shown[0], 0);
    EXPECT_EQ(shown[1], shown[0]);
}

TEST(VideoPlayer, AnUnplayableFileLeavesTheEmptyPlayerAndNoBox) {
    QTemporaryDir app;
    QDir(app.path()).mkpath("v");
    QFile garbage(app.filePath("v/tagrirt.mpg"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();

    MadePlayer made("maratagrirt", app.path());
    const QMediaPlayer& player = made.widget->player();
    QDeadlineTimer giveUp(20000);
    while (player.error() == QMediaPlayer::NoError && !giveUp.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_NE(player.error(), QMediaPlayer::NoError);
    EXPECT_NE(player.playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(made.widget->controls()->playPause().toolTip(), "Play");
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(top, &made.window) << top->metaObject()->className();
}

TEST(VideoPlayer, ControlsAndContextMenuDrivePlayback) {
    MadePlayer made("marahi");
    VideoPlayerWidget& w = *made.widget;
    w.togglePlay();
    EXPECT_EQ(w.player().playbackState(), QMediaPlayer::PausedState);
    w.restart();
    EXPECT_EQ(w.player().playbackState(), QMediaPlayer::PlayingState);

    w.controls()->volume().setValue(20);
    EXPECT_FLOAT_EQ(w.audio().volume(), 0.2F);
}

// The form may unload (a timer of another screen, the program's end) while
// the player's context menu is open: the player goes at once, its menu with it.
TEST(VideoPlayer, APlayerDeletedWhileItsContextMenuIsOpenTakesTheMenuAlong) {
    auto made = std::make_unique<MadePlayer>("marahi");
    QPointer<VideoPlayerWidget> player = made->widget;
    made->window.show();
    QPointer<QMenu> menu;
    bool menuWasOpen = false;
    QTimer::singleShot(0, [&] {
        menu = player->findChild<QMenu*>();
        menuWasOpen = menu && menu->isVisible();
        made.reset();
    });
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(20, 20), player->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(player, &open);
    QDeadlineTimer giveUp(5000);
    while (made && !giveUp.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(player.isNull());
    EXPECT_TRUE(menuWasOpen);
    EXPECT_TRUE(menu.isNull());
}

TEST(VideoPlayer, StoredSettingsOtherThanTheDefaultsAreFollowed) {
    MediaSettings s;
    s.autoStart = false;
    s.playCount = 3;
    s.volume = 80;
    s.mute = true;
    s.uiMode = "none";
    VideoPlayerWidget w(QString(YKT_APP_DIR) + "/v/mouja1.mpg", s, true);
    EXPECT_EQ(w.player().playbackState(), QMediaPlayer::StoppedState);
    EXPECT_EQ(w.player().loops(), 3);
    EXPECT_FLOAT_EQ(w.audio().volume(), 0.8F);
    EXPECT_TRUE(w.audio().isMuted());
    EXPECT_EQ(w.controls(), nullptr);
    EXPECT_EQ(w.picture().aspectRatioMode(), Qt::IgnoreAspectRatio);
}

int main(int argc, char** argv) {
    // Headless unless told otherwise, also when the test list is read.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
