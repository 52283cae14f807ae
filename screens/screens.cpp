#include "program.h"
#include "registry.h"

namespace ykt {

void registerScreens(Registry& registry) { (void)registry; }

}  // namespace ykt
