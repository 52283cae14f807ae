#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The verses screen: six number buttons, each showing one verse picture at
// the centre.
std::unique_ptr<Screen> newAyat2(Registry& registry);

}  // namespace ykt
