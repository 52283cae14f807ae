#include "aindex.h"
#include "program.h"
#include "registry.h"

namespace ykt {

void registerScreens(Registry& registry) { registry.add("aindex", newAindex); }

}  // namespace ykt
