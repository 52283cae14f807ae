#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The questionnaire window: a borderless child window of the field-study hub
// that shows one of the questionnaire's five documents.
std::unique_ptr<Screen> newIstimara(Registry& registry);

}  // namespace ykt
