// The presentation program: no arguments, no settings; everything it needs
// lies in the application folder beside it.

#include <QApplication>

#include "desktop_program.h"
#include "program.h"
#include "services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ykt::kApplicationTitle);
    return ykt::platform::runDesktopProgram(ykt::registerScreens);
}
