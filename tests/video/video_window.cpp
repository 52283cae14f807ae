// Plays one video in a window the size of a video window on a real display,
// grabs the display twice and tells whether the picture moved and the sound
// track played. Also reports how long the first frame took, what the
// playback cost and how long closing the player takes, for the benchmark figures.
//
//   video_window VIDEO [SHOTS_PREFIX]
//
// Exit status 0 when the two grabs differ inside the player, the position
// advanced and the file had both a picture and a sound track.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaPlayer>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <cstdio>
#include <sys/resource.h>

#include "video_player.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long changedPixels(const QImage& a, const QImage& b) {
    long changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
    return changed;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: video_window VIDEO [SHOTS_PREFIX]\n");
        return 2;
    }
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    // The place and client size of the menu's second video window.
    QWidget window;
    window.setWindowTitle("video_window");
    window.setGeometry(304, 208, 408, 349);
    QElapsedTimer sinceOpen;
    sinceOpen.start();
    const double cpuBefore = cpuSeconds();
    auto* player = new ykt::platform::VideoPlayerWidget(QString::fromLocal8Bit(argv[1]), ykt::MediaSettings{}, false, &window);
    player->setGeometry(0, 0, 445, 353);
    window.show();

    qint64 firstFrameMs = -1;
    QObject::connect(player->picture().videoSink(), &QVideoSink::videoFrameChanged, &app, [&](const QVideoFrame& frame) {
        if (firstFrameMs < 0 && frame.isValid()) firstFrameMs = sinceOpen.elapsed();
    });

    QImage first;
    QImage second;
    qint64 firstPosition = 0;
    const QRect inPicture(window.geometry().topLeft(), QSize(400, 290));  // above the controls
    auto grab = [&] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(inPicture); };
    QTimer::singleShot(2000, &app, [&] {
        first = grab();
        firstPosition = player->player().position();
    });
    double cpuAtThree = 0;
    QTimer::singleShot(3000, &app, [&] { cpuAtThree = cpuSeconds(); });
    QTimer::singleShot(4000, &app, [&] {
        second = grab();
        const double cpuPerSecond = cpuSeconds() - cpuAtThree;
        const qint64 position = player->player().position();
        const bool video = player->player().hasVideo();
        const bool audio = player->player().hasAudio();
        const long changed = changedPixels(first, second);
        if (!prefix.isEmpty()) {
            first.save(prefix + "-1.png");
            second.save(prefix + "-2.png");
        }
        std::printf("first frame after %lld ms\n", static_cast<long long>(firstFrameMs));
        std::printf("position %lld ms then %lld ms\n", static_cast<long long>(firstPosition),
                    static_cast<long long>(position));
        std::printf("picture track %s, sound track %s\n", video ? "yes" : "no", audio ? "yes" : "no");
        std::printf("changed pixels between the grabs: %ld of %lld\n", changed,
                    static_cast<long long>(first.width()) * first.height());
        std::printf("cpu while playing: %.0f %% of one core; cpu to open and start: %.2f s\n", cpuPerSecond * 100,
                    cpuAtThree - cpuBefore);
        std::printf("peak resident memory: %ld kB\n", peakKilobytes());
        QElapsedTimer closing;
        closing.start();
        delete player;
        std::printf("stopping and releasing the player: %lld ms\n", static_cast<long long>(closing.elapsed()));
        const bool ok = changed > 0 && position > firstPosition && video && audio;
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
