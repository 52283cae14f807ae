#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The decision-cycle screen: a ring of thirteen frames over the relief
// model, a verse overlay and the tab to the mission screen.
std::unique_ptr<Screen> newCyc(Registry& registry);

}  // namespace ykt
