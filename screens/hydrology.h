#pragma once

#include <memory>

#include "screen.h"

namespace ykt {

// The two hydrology screens of the field study: page 1 is the screen's own
// background, page 2 the picture box Picture1 over it; a next and a back hot
// spot switch them and a door on each page closes the screen.
std::unique_ptr<Screen> newAhydro(Registry& registry);
std::unique_ptr<Screen> newAhydrojhd(Registry& registry);

// Both screens: they differ only in their designs.
class HydrologyScreen : public Screen {
public:
    HydrologyScreen(Registry& registry, std::string kind);
};

}  // namespace ykt
