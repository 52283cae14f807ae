#pragma once

#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QSlider;
class QToolButton;

namespace ykt::platform {

// Pauses a playing player, plays any other.
void togglePlayback(QMediaPlayer& player);

// The player's own controls under the picture: play/pause, the position
// bar and the volume, kept in step with the player.
class VideoControls : public QWidget {
public:
    VideoControls(QMediaPlayer& player, QAudioOutput& audio, QWidget* parent);

    QToolButton& playPause() const { return *playPause_; }
    QSlider& position() const { return *position_; }
    QSlider& volume() const { return *volume_; }

private:
    void showState();

    QMediaPlayer& player_;
    QToolButton* playPause_;
    QSlider* position_;
    QSlider* volume_;
};

}  // namespace ykt::platform
