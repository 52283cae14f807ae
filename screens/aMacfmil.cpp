/*
 * A screen whose one behaviour of its own is to unload itself when Label1 is clicked.
 */
#include "aMaroc.h"

namespace ykt {

namespace {

class AMacfmil : public Screen {
public:
    explicit AMacfmil(Registry& registry) : Screen(registry, "aMacfmil") {
        on("Label1", Event::Click, [this] { unloadSelf(); });
    }
};

}  // namespace

std::unique_ptr<Screen> newAMacfmil(Registry& registry) { return std::make_unique<AMacfmil>(registry); }

}  // namespace ykt
