// The desktop program with the main menu, the four video windows, the
// field-study hub that they enable when they close, and the media player
// module registered: the host of the real-window video tour.
// It runs from a folder whose designs, pictures, sounds and videos are those
// of the built application folder.

#include <QApplication>

#include "abidaya.h"
#include "aindex.h"
#include "desktop_program.h"
#include "registry.h"
#include "services.h"
#include "media_module.h"
#include "video_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ykt::kApplicationTitle);
    ykt::platform::registerVideoPlayer();
    return ykt::platform::runDesktopProgram([](ykt::Registry& registry) {
        registry.add("aindex", ykt::newAindex);
        registry.add("marahi", ykt::newMarahi);
        registry.add("marahilinjaz", ykt::newMarahilinjaz);
        registry.add("maratagrirt", ykt::newMaratagrirt);
        registry.add("Nzh", ykt::newNzh);
        // The first video window's close enables the field-study hub, loading it hidden.
        registry.add("abidaya", ykt::newAbidaya);
    });
}
