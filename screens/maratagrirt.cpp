#include "video_window.h"

namespace ykt {

namespace {

// The field-study hub's video of the mountain-side field trip.
class Maratagrirt : public VideoWindow {
public:
    explicit Maratagrirt(Registry& registry) : VideoWindow(registry, "maratagrirt") {
        onScreen(Event::Unload, [this] { releaseHub(); });
    }
};

}  // namespace

std::unique_ptr<Screen> newMaratagrirt(Registry& registry) { return std::make_unique<Maratagrirt>(registry); }

}  // namespace ykt
