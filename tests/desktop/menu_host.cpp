// The desktop program with every screen, started on the main menu rather
// than the start-up screen: the host of the real-window tours that open
// screens from the menu. It runs from a folder whose designs, pictures and
// sounds are those of the built application folder.

#include <QApplication>

#include "desktop_program.h"
#include "program.h"
#include "services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ykt::kApplicationTitle);
    return ykt::platform::runDesktopProgram(ykt::registerScreens, "aindex");
}
