#include "desktop_environment.h"

#include <fontconfig/fontconfig.h>
#include <langinfo.h>
#include <malloc.h>
#include <xcb/xcb.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace ykt::platform {

namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether an X server answers on DISPLAY: without one Qt's X11 platform aborts.
bool xServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

}  // namespace

std::string chooseDisplayPlatform() {
    if (set("QT_QPA_PLATFORM")) return {};
    if (set("DISPLAY")) {
        if (!xServerAnswers()) return "ykt: cannot reach the graphical desktop on DISPLAY " + std::string(std::getenv("DISPLAY"));
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return {};
    }
    // Under Wayland the X11 platform comes from XWayland, which sets DISPLAY.
    if (set("WAYLAND_DISPLAY")) return "ykt: needs X11 on this Wayland desktop (XWayland), but DISPLAY is not set";
    return "ykt: needs a graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

void useUtf8Characters() {
    if (std::setlocale(LC_ALL, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
}

void keepFewMallocArenas() { mallopt(M_ARENA_MAX, 2); }

// FcInit is thread-safe; the toolkit's own call returns at once once it is done.
std::jthread loadFontConfigurationEarly() {
    return std::jthread([] { FcInit(); });
}

}  // namespace ykt::platform
