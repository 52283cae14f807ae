// The desktop program with the main menu and the two decision-cycle screens
// only: the host of the real-window decision-cycle tour. It runs from a
// folder whose designs, pictures and sounds are those of the built
// application folder.

#include <QApplication>

#include "aindex.h"
#include "cyc.h"
#include "desktop_program.h"
#include "nasa.h"
#include "registry.h"
#include "services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ykt::kApplicationTitle);
    return ykt::platform::runDesktopProgram([](ykt::Registry& registry) {
        registry.add("aindex", ykt::newAindex);
        registry.add("cyc", ykt::newCyc);
        registry.add("nasa", ykt::newNasa);
    });
}
