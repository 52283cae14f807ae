#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The name dialog over the verse-word hub: a name box and ok, which shows the
// supplication screen with that name on its headstone.
std::unique_ptr<Screen> newAydo(Registry& registry);

}  // namespace ykt
