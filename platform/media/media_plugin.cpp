// The media module: the program's sound channel and the video windows'
// player, on Qt Multimedia. The program loads it on first use.
#include <QObject>

#include "media_module.h"
#include "sound_effect_player.h"
#include "video_player.h"

namespace ykt::platform {

class MediaPlugin : public QObject, public MediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YKT_MEDIA_MODULE_IID)
    Q_INTERFACES(ykt::platform::MediaModule)

public:
    std::unique_ptr<ykt::SoundPlayer> makeSoundPlayer(const QString& appFolder) override {
        return std::make_unique<SoundEffectPlayer>(appFolder);
    }
    QWidget* makeVideoPlayer(QWidget* parent, const Control& control, const QString& appFolder) override {
        return platform::makeVideoPlayer(parent, control, appFolder);
    }
};

}  // namespace ykt::platform

#include "media_plugin.moc"
