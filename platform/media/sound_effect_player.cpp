/*
 * Plays one sound at a time on a single QSoundEffect: play() picks the file, start() makes it the
 * source, and statusChanged() starts it once loaded.
 */
#include "sound_effect_player.h"

#include <QFileInfo>
#include <QUrl>

namespace ykt::platform {

SoundEffectPlayer::SoundEffectPlayer(const QString& appFolder) : defaultSound_(appFolder + "/default.wav") {
    connect(&effect_, &QSoundEffect::statusChanged, this, &SoundEffectPlayer::statusChanged);
}

void SoundEffectPlayer::play(const std::string& path) {
    const QString file = QString::fromStdString(path);
    start(QFileInfo(file).isFile() ? file : defaultSound_);
}

void SoundEffectPlayer::start(const QString& file) {
    effect_.stop();
    const QUrl source = QUrl::fromLocalFile(file);
    // Set before the source, so that a status change during setSource() already counts.
    playWhenReady_ = true;
    // Setting the same source again would bring no status change, so that case calls the handler
    // directly.
    if (effect_.source() != source)
        effect_.setSource(source);  // loads in the background; statusChanged plays it
    else
        statusChanged();
}

void SoundEffectPlayer::statusChanged() {
    // The flag is cleared once the sound starts or fails, so later status changes do not replay
    // it.
    if (!playWhenReady_) return;
    switch (effect_.status()) {
        case QSoundEffect::Ready:
            playWhenReady_ = false;
            effect_.play();
            break;
        case QSoundEffect::Error:
            playWhenReady_ = false;
            // An unplayable file gives way to the default sound, once.
            if (effect_.source() != QUrl::fromLocalFile(defaultSound_) && QFileInfo(defaultSound_).isFile())
                start(defaultSound_);
            break;
        default: break;  // still loading
    }
}

}  // namespace ykt::platform
