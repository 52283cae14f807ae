/*
 * Its one behaviour is to enable aMaroc again on unload, ending the lock that lasts while this
 * window is open.
 */
#include "aMaroc.h"

namespace ykt {

namespace {

class AMarocaracter : public Screen {
public:
    explicit AMarocaracter(Registry& registry) : Screen(registry, "aMarocaracter") {
        onScreen(Event::Unload, [this] { setEnabled("aMaroc", true); });
    }
};

}  // namespace

std::unique_ptr<Screen> newAMarocaracter(Registry& registry) { return std::make_unique<AMarocaracter>(registry); }

}  // namespace ykt
