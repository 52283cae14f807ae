#include "hydrology.h"

namespace ykt {

// The state's efforts to provide drinking water: a summary and a photo of their results.
std::unique_ptr<Screen> newAhydrojhd(Registry& registry) {
    return std::make_unique<HydrologyScreen>(registry, "ahydrojhd");
}

}  // namespace ykt
