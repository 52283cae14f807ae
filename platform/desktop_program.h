#pragma once

#include <functional>
#include <string>

namespace ykt {
class Registry;
}

namespace ykt::platform {

// Runs the program on the desktop (a QApplication must exist): the real
// services, the screens that `addScreens` registers, the first screen of
// them (`firstKind` where given, else `firstScreen`'s choice); returns the
// exit code once no screen is visible. With no screen at all it says so on
// stderr and returns 1.
int runDesktopProgram(const std::function<void(Registry&)>& addScreens, const std::string& firstKind = {});

}  // namespace ykt::platform
