#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The verses table: ten passages of one surah on an Arabic and a French
// table, chosen from two button panels, with a narration on activation.
std::unique_ptr<Screen> newAidisraa(Registry& registry);

}  // namespace ykt
