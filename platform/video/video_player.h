#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include "design.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace ykt {
class Control;
}

namespace ykt::platform {

class VideoControls;

// The media player of one control, as a child of `parent` over the
// control's rectangle: its source is the stored media path, taken from the
// application folder when relative.
QWidget* makeVideoPlayer(QWidget* parent, const Control& control, const QString& appFolder);

// Plays one video file with the stored settings: the picture above, the
// player's own controls (play/pause, position, volume) below in "full" mode,
// a context menu with play/pause and restart. A missing or unplayable file
// leaves an empty player and is not reported. Deleting the widget stops the
// playback and releases the file.
class VideoPlayerWidget : public QWidget {
public:
    // `file` is the resolved file, empty when there is none.
    VideoPlayerWidget(const QString& file, const MediaSettings& settings, bool stretch, QWidget* parent = nullptr);
    ~VideoPlayerWidget() override;

    const QMediaPlayer& player() const { return *player_; }
    const QAudioOutput& audio() const { return *audio_; }
    const QVideoWidget& picture() const { return *picture_; }
    // Null in the "none" mode.
    VideoControls* controls() const { return controls_; }

    void togglePlay();
    void restart();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QMediaPlayer* player_;
    QAudioOutput* audio_;
    QVideoWidget* picture_;
    VideoControls* controls_ = nullptr;
    void startPlayback();
    void firstFrameLate();

    bool contextMenu_;
    bool startWhenShown_ = false;
    bool framed_ = false;  // a picture has reached the screen since the start
    int lateStarts_ = 0;
    QTimer firstFrameWatch_;
};

}  // namespace ykt::platform
