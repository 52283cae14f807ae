#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The improvement page: a dated note, a verse whose opening words lift out of
// the line with a sound, verse 101 and a translation under the pointer.
std::unique_ptr<Screen> newMacr(Registry& registry);

}  // namespace ykt
