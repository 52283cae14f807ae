#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The supplication screen: a grave whose headstone carries the name given in
// the name dialog, nine numbered prayer pages and, without a name, the will.
std::unique_ptr<Screen> newAydo3a(Registry& registry);

}  // namespace ykt
