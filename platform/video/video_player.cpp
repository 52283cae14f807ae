#include "video_player.h"

#include <QAudioOutput>
#include <QContextMenuEvent>
#include <QMediaPlayer>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "control.h"
#include "media_path.h"
#include "twips.h"
#include "video_controls.h"

namespace ykt::platform {

QWidget* makeVideoPlayer(QWidget* parent, const Control& control, const QString& appFolder) {
    const ControlDesign& d = control.design();
    auto* widget = new VideoPlayerWidget(resolveMediaPath(QString::fromStdString(d.source), appFolder), d.media,
                                         d.stretch, parent);
    widget->setGeometry(qRound(twipsToPixels(d.rect.left)), qRound(twipsToPixels(d.rect.top)),
                        qRound(twipsToPixels(d.rect.width)), qRound(twipsToPixels(d.rect.height)));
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
    player_->play();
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
