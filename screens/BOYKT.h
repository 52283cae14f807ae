#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The landing screen of the user BoYKT: a photograph, an OK button on to the
// main menu and an exit.
std::unique_ptr<Screen> newBOYKT(Registry& registry);

}  // namespace ykt
