// The desktop program with the main menu and the three screens at the ends of
// its bottom row (verses, improvement, dedication) only: the host of their
// real-window tour. It runs from a folder whose designs, pictures and sounds
// are those of the built application folder.

#include <QApplication>

#include "aindex.h"
#include "ayat2.h"
#include "desktop_program.h"
#include "macr.h"
#include "orvek.h"
#include "registry.h"
#include "services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ykt::kApplicationTitle);
    return ykt::platform::runDesktopProgram([](ykt::Registry& registry) {
        registry.add("aindex", ykt::newAindex);
        registry.add("ayat2", ykt::newAyat2);
        registry.add("macr", ykt::newMacr);
        registry.add("orvek", ykt::newOrvek);
    });
}
