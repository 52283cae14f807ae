#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The main menu: the hub from which the visitor reaches every screen.
std::unique_ptr<Screen> newAindex(Registry& registry);

}  // namespace ykt
