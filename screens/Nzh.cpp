#include "video_window.h"

namespace ykt {

namespace {

// The field-study hub's reportage on the river valley; the one video window
// that can be dragged by its title bar.
class Nzh : public VideoWindow {
public:
    explicit Nzh(Registry& registry) : VideoWindow(registry, "Nzh") {
        onScreen(Event::Unload, [this] { releaseHub(); });
    }
};

}  // namespace

std::unique_ptr<Screen> newNzh(Registry& registry) { return std::make_unique<Nzh>(registry); }

}  // namespace ykt
