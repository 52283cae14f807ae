#include "BOYKT.h"

#include "registry.h"

namespace ykt {

namespace {

class BOYKT : public Screen {
public:
    explicit BOYKT(Registry& r) : Screen(r, "BOYKT") {
        on("ARButton17", Event::ButtonClick, [this] { unloadSelf(); });
        // The menu covers this screen, which stays open beneath it.
        on("Command1", Event::ButtonClick, [this] {
            show("aindex");
            ctl("aindex", "Image2x").setCaption("BoYKT");
            ctl("aindex", "Image2").setVisible(false);
        });
    }
};

}  // namespace

std::unique_ptr<Screen> newBOYKT(Registry& registry) { return std::make_unique<BOYKT>(registry); }

}  // namespace ykt
