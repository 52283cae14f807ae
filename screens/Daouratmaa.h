#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The water-cycle window: the Flash animation of the water cycle, over the hub.
std::unique_ptr<Screen> newDaouratmaa(Registry& registry);

}  // namespace ykt
