#include "video_window.h"

namespace ykt {

namespace {

// Video 2 of the main menu: the first school's video of the model's building.
class Marahi : public VideoWindow {
public:
    explicit Marahi(Registry& registry) : VideoWindow(registry, "marahi") {
        onScreen(Event::Unload, [this] { restoreMenu("Label5", "Label6"); });
    }
};

}  // namespace

std::unique_ptr<Screen> newMarahi(Registry& registry) { return std::make_unique<Marahi>(registry); }

}  // namespace ykt
