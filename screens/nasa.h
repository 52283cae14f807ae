#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The mission tab of the decision-cycle section: the agency's letters grow
// row by row once per opening, then its logo shows.
std::unique_ptr<Screen> newNasa(Registry& registry);

}  // namespace ykt
