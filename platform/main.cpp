// The presentation program: no arguments, no settings; everything it needs
// lies in the application folder beside it.

#include <QApplication>
#include <iostream>

#include "desktop_program.h"
#include "desktop_environment.h"
#include "flash/flash_host.h"
#include "media_module.h"
#include "program.h"
#include "services.h"

int main(int argc, char** argv) {
    ykt::platform::keepFewMallocArenas();
    if (const std::string problem = ykt::platform::chooseDisplayPlatform(); !problem.empty()) {
        std::cerr << problem << "\n";
        return 1;
    }
    ykt::platform::useUtf8Characters();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ykt::kApplicationTitle);
    ykt::platform::registerVideoPlayer();
    ykt::platform::registerFlashPlayer();
    return ykt::platform::runDesktopProgram(ykt::registerScreens);
}
