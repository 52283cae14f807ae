#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QString>

#include "services.h"

namespace ykt::platform {

// The program's one sound channel: a new sound stops the one playing. A file
// that is missing or cannot be played is replaced by <appFolder>/default.wav;
// nothing is ever reported.
class SoundEffectPlayer : public QObject, public ykt::SoundPlayer {
public:
    explicit SoundEffectPlayer(const QString& appFolder);
    void play(const std::string& path) override;

private:
    void start(const QString& file);
    void statusChanged();

    QString defaultSound_;
    QSoundEffect effect_;
    bool playWhenReady_ = false;
};

}  // namespace ykt::platform
