#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The history annex: a summary page whose five dynasty bars open the dynasty
// panel, whose word pillars opens the pillars panel and whose two
// specificities open the specificity window, which locks the annex.
std::unique_ptr<Screen> newAMaroc(Registry& registry);
// The dynasty panel: a borderless window with one page per dynasty. It locks
// nothing and has no owner, so the annex comes in front of it when clicked.
std::unique_ptr<Screen> newAMacfmil(Registry& registry);
// The specificity window: a bordered child window over the annex.
std::unique_ptr<Screen> newAMarocaracter(Registry& registry);

}  // namespace ykt
