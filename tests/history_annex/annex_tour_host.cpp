// The desktop program with the main menu and the history annex only: the
// host of the annex's real-window tour. It runs from a folder whose designs,
// pictures and sounds are those of the built application folder.

#include <QApplication>

#include "aMaroc.h"
#include "aindex.h"
#include "desktop_program.h"
#include "registry.h"
#include "services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ykt::kApplicationTitle);
    return ykt::platform::runDesktopProgram([](ykt::Registry& registry) {
        registry.add("aindex", ykt::newAindex);
        registry.add("aMaroc", ykt::newAMaroc);
        registry.add("aMacfmil", ykt::newAMacfmil);
        registry.add("aMarocaracter", ykt::newAMarocaracter);
    });
}
