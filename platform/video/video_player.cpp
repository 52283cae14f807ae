#include "video_player.h"

#include <QAudioOutput>
#include <QContextMenuEvent>
#include <QMediaPlayer>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "control.h"
#include "media_path.h"
#include "video_controls.h"
#include "window_mapping.h"

namespace ykt::platform {

namespace {

// A first frame comes within a few hundred milliseconds on a loaded machine.
constexpr int kFirstFrameWait = 1500;
constexpr int kLateStartsAtMost = 3;

}  // namespace

QWidget* makeVideoPlayer(QWidget* parent, const Control& control, const QString& appFolder) {
    const ControlDesign& d = control.design();
    auto* widget = new VideoPlayerWidget(resolveMediaPath(QString::fromStdString(d.source), appFolder), d.media,
                                         d.stretch, parent);
    widget->setGeometry(WindowMapping{}.toWindow(d.rect));
    return widget;
}

VideoPlayerWidget::VideoPlayerWidget(const QString& file, const MediaSettings& settings, bool stretch, QWidget* parent)
    : QWidget(parent),
      player_(new QMediaPlayer(this)),
      audio_(new QAudioOutput(this)),
      picture_(new QVideoWidget(this)),
      contextMenu_(settings.contextMenu) {
    picture_->setAspectRatioMode(stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    audio_->setVolume(settings.volume / 100.0F);
    audio_->setMuted(settings.mute);
    player_->setAudioOutput(audio_);
    player_->setVideoOutput(picture_);
    player_->setLoops(settings.playCount);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(picture_, 1);
    // Made after the settings, so that they start from the stored volume.
    if (settings.uiMode == "full") {
        controls_ = new VideoControls(*player_, *audio_, this);
        column->addWidget(controls_);
    }
    // Error dialogs are off: a file that cannot be played leaves the empty
    // player, stopped, so that its controls do not show it playing.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { player_->stop(); });
    connect(picture_->videoSink(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (frame.isValid()) framed_ = true;
    });
    firstFrameWatch_.setSingleShot(true);
    firstFrameWatch_.setInterval(kFirstFrameWait);
    connect(&firstFrameWatch_, &QTimer::timeout, this, [this] { firstFrameLate(); });
    if (file.isEmpty()) return;
    player_->setSource(QUrl::fromLocalFile(file));
    startWhenShown_ = settings.autoStart;
}

VideoPlayerWidget::~VideoPlayerWidget() { player_->stop(); }

void VideoPlayerWidget::togglePlay() { togglePlayback(*player_); }

void VideoPlayerWidget::restart() {
    player_->setPosition(0);
    player_->play();
}

// Playback starts when the picture is on screen: started earlier, the video
// sink sometimes never receives a frame while the sound plays on.
void VideoPlayerWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!startWhenShown_) return;
    startWhenShown_ = false;
    startPlayback();
}

void VideoPlayerWidget::startPlayback() {
    framed_ = false;
    player_->play();
    firstFrameWatch_.start();
}

// Now and then the backend's video sink gets no first frame even so, and the
// playback stalls after the sound has run ahead: the player starts afresh.
void VideoPlayerWidget::firstFrameLate() {
    if (framed_ || !player_->hasVideo() || player_->playbackState() != QMediaPlayer::PlayingState) return;
    if (++lateStarts_ > kLateStartsAtMost) return;
    const QUrl source = player_->source();
    player_->stop();
    player_->setSource(QUrl());
    player_->setSource(source);
    startPlayback();
}

// The menu runs no event loop of its own: the player may be deleted while
// the menu is open (its form unloads), and the menu then goes with it.
void VideoPlayerWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (!contextMenu_) return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool playing = player_->playbackState() == QMediaPlayer::PlayingState;
    menu->addAction(playing ? tr("Pause") : tr("Play"), this, [this] { togglePlay(); });
    menu->addAction(tr("Restart"), this, [this] { restart(); });
    menu->popup(event->globalPos());
}

}  // namespace ykt::platform
