/*
 * Lays out a play button, a position slider and a volume slider in one row and ties them to a
 * player. User input goes straight to the player or the audio output; the player's signals in turn
 * update the button and the position slider, so the row also follows playback that was changed
 * elsewhere. The volume slider reads the audio output once, at construction.
 */
#include "video_controls.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <map>

namespace ykt::platform {

namespace {

// The style makes new pictures each time it is asked for a standard icon,
// and Qt's pixmap cache keeps what it paints of an icon by its pictures, for
// the whole run: every player's controls share icons made once.
const QIcon& controlIcon(const QWidget& widget, QStyle::StandardPixmap which) {
    static std::map<QStyle::StandardPixmap, QIcon> icons;
    auto it = icons.find(which);
    // The style of the first widget to ask decides the icon for all later ones.
    if (it == icons.end()) it = icons.emplace(which, widget.style()->standardIcon(which)).first;
    return it->second;
}

}  // namespace

void togglePlayback(QMediaPlayer& player) {
    if (player.playbackState() == QMediaPlayer::PlayingState)
        player.pause();
    else
        player.play();
}

VideoControls::VideoControls(QMediaPlayer& player, QAudioOutput& audio, QWidget* parent)
    : QWidget(parent),
      player_(player),
      playPause_(new QToolButton(this)),
      position_(new QSlider(Qt::Horizontal, this)),
      volume_(new QSlider(Qt::Horizontal, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(4);
    row->addWidget(playPause_);
    row->addWidget(position_, 1);
    auto* speaker = new QToolButton(this);
    speaker->setIcon(controlIcon(*this, QStyle::SP_MediaVolume));
    speaker->setAutoRaise(true);
    speaker->setEnabled(false);
    row->addWidget(speaker);
    row->addWidget(volume_);

    playPause_->setAutoRaise(true);
    // The slider has no travel until durationChanged delivers a length.
    position_->setRange(0, 0);
    volume_->setRange(0, 100);
    // Rounded, since a product just under a whole number would otherwise lose a step; 0.5 gives
    // 50. Set before valueChanged is connected, so this does not write back to the audio output.
    volume_->setValue(static_cast<int>(std::lround(audio.volume() * 100)));
    volume_->setFixedWidth(60);

    connect(playPause_, &QToolButton::clicked, this, [this] { togglePlayback(player_); });
    connect(&player_, &QMediaPlayer::playbackStateChanged, this, [this] { showState(); });
    connect(&player_, &QMediaPlayer::durationChanged, this,
            [this](qint64 ms) { position_->setRange(0, static_cast<int>(ms)); });
    connect(&player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        // While the user holds the handle, playback must not pull it away.
        if (!position_->isSliderDown()) position_->setValue(static_cast<int>(ms));
    });
    // sliderMoved comes from dragging and not from setValue, so the position updates above do not
    // seek the player again.
    connect(position_, &QSlider::sliderMoved, this, [this](int ms) { player_.setPosition(ms); });
    connect(volume_, &QSlider::valueChanged, this, [&audio](int v) { audio.setVolume(v / 100.0F); });
    showState();
}

void VideoControls::showState() {
    const bool playing = player_.playbackState() == QMediaPlayer::PlayingState;
    playPause_->setIcon(controlIcon(*this, playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playPause_->setToolTip(playing ? tr("Pause") : tr("Play"));
}

}  // namespace ykt::platform
