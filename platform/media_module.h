#pragma once

// Sounds and videos play through Qt Multimedia, which the program loads only
// when the first sound plays or the first video window opens: the media
// module, ykt-media.so in the application folder, holds that part.

#include <QString>
#include <QWidget>
#include <QtPlugin>
#include <memory>

#include "control.h"
#include "services.h"

namespace ykt::platform {

class MediaModule {
public:
    virtual ~MediaModule() = default;
    // The program's one sound channel: a new sound stops the one playing.
    virtual std::unique_ptr<ykt::SoundPlayer> makeSoundPlayer(const QString& appFolder) = 0;
    // The media player of one control, as a child of `parent` over the control's rectangle.
    virtual QWidget* makeVideoPlayer(QWidget* parent, const Control& control, const QString& appFolder) = 0;
};

// The media module of the application folder, loaded by the first call and
// kept for the program's life. Null, said once on stderr, when it cannot be
// loaded: sounds are then silent and video players empty.
MediaModule* mediaModule(const QString& appFolder);

// Media player controls are made by the media module.
void registerVideoPlayer();

}  // namespace ykt::platform

#define YKT_MEDIA_MODULE_IID "ykt.platform.MediaModule/1"
Q_DECLARE_INTERFACE(ykt::platform::MediaModule, YKT_MEDIA_MODULE_IID)
