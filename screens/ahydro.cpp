#include "hydrology.h"

namespace ykt {

// The water basins of the desert: two maps.
std::unique_ptr<Screen> newAhydro(Registry& registry) {
    return std::make_unique<HydrologyScreen>(registry, "ahydro");
}

}  // namespace ykt
