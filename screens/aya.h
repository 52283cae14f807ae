#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The verse-word hub: five words of the verses; four open the lesson they name.
std::unique_ptr<Screen> newAya(Registry& registry);

}  // namespace ykt
