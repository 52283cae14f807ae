#include "embedded_widgets.h"
#include "video_player.h"

namespace ykt::platform {

void registerVideoPlayer() {
    // Qt Multimedia reads its backend once, when its first object is made.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    registerEmbeddedWidget(ControlKind::MediaPlayer, makeVideoPlayer);
}

}  // namespace ykt::platform
