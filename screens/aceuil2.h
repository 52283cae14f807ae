#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The welcome screen: two waving flags that open verse panels, a poem button
// and a sliding name banner.
std::unique_ptr<Screen> newAceuil2(Registry& registry);

}  // namespace ykt
