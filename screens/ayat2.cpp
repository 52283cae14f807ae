#include "ayat2.h"

#include <array>
#include <string_view>

#include "page_group.h"
#include "registry.h"

namespace ykt {

namespace {

// Each number button and the verse pictures it writes, in order: the picture
// its caption names shown first, then the other five hidden. The control
// names do not follow the captions.
struct NumberButton {
    const char* button;
    std::array<std::string_view, 6> writes;
    std::string_view picture;
};
const std::array<NumberButton, 6> kNumberButtons{{
    {"ARButton2", {"Image1", "Image2", "Image3", "Image4", "Image5", "Image9"}, "Image1"},   // "1"
    {"ARButton5", {"Image2", "Image1", "Image3", "Image4", "Image5", "Image9"}, "Image2"},   // "2"
    {"ARButton3", {"Image3", "Image1", "Image2", "Image4", "Image5", "Image9"}, "Image3"},   // "3"
    {"ARButton4", {"Image4", "Image1", "Image2", "Image3", "Image5", "Image9"}, "Image4"},   // "4"
    {"ARButton6", {"Image5", "Image1", "Image2", "Image3", "Image4", "Image9"}, "Image5"},   // "5"
    {"ARButton10", {"Image9", "Image1", "Image2", "Image3", "Image4", "Image5"}, "Image9"},  // "6"
}};

class Ayat2 : public Screen {
public:
    explicit Ayat2(Registry& r) : Screen(r, "ayat2") {
        for (const NumberButton& b : kNumberButtons)
            on(b.button, Event::ButtonClick, [this, &b] { showOnly(registry(), kind(), b.writes, b.picture); });
        on("ARButton17", Event::ButtonClick, [this] { unloadSelf(); });
    }
};

}  // namespace

std::unique_ptr<Screen> newAyat2(Registry& registry) { return std::make_unique<Ayat2>(registry); }

}  // namespace ykt
