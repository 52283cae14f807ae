/*
 * Puts the services and the registry together, lets the caller add its screens, and hands control
 * to the desktop's event loop, whose exit code it returns.
 */
#include "desktop_program.h"

#include <QApplication>
#include <iostream>

#include "desktop.h"
#include "desktop_services.h"
#include "message_boxes.h"
#include "program.h"
#include "registry.h"
#include "sound_player.h"

namespace ykt::platform {

int runDesktopProgram(const std::function<void(Registry&)>& addScreens, const std::string& firstKind) {
    // Only the core decides when the program ends: when no screen is visible.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString appFolder = QCoreApplication::applicationDirPath();

    // The registry is built on these five objects, so they are declared before it and destroyed
    // after it.
    Desktop desktop(appFolder);
    SoundPlayer sound(appFolder);
    MessageBoxes boxes;
    SlideShows presentations;
    SystemBrowser browser;
    Registry registry(appFolder.toStdString(), Services{desktop, sound, boxes, presentations, browser});
    addScreens(registry);

    // Asked only after addScreens has run, since the choice is made among the registered screens.
    const std::string first = firstKind.empty() ? firstScreen(registry) : firstKind;
    if (first.empty()) {
        std::cerr << "ykt: this build has no screen to show; nothing to do.\n";
        return 1;
    }
    return desktop.run(registry, first);
}

}  // namespace ykt::platform
