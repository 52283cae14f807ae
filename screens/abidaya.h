#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The field-study hub: two pages, the videos of the field trips, the
// questionnaire window and the two hydrology screens.
std::unique_ptr<Screen> newAbidaya(Registry& registry);

}  // namespace ykt
