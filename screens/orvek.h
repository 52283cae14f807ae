#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The dedication screen: the dedication beside roses, a photograph that the
// menu reveals, a waving flag and a close button.
std::unique_ptr<Screen> newOrvek(Registry& registry);

}  // namespace ykt
