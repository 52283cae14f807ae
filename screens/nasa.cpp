#include "nasa.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "page_group.h"
#include "patterns.h"
#include "registry.h"

namespace ykt {

namespace {

// The twelve letter images, row by row, and the logo after them.
constexpr std::array<std::string_view, 13> kLettersAndLogo = {
    "r1n", "r1a", "r1s", "r1b", "r2n", "r2a", "r2s", "r2b", "r3n", "r3a", "r3s", "r3b", "nasa",
};
constexpr std::span<const std::string_view> kLetters{kLettersAndLogo.data(), 12};

// One step of the letter chain: the images it writes, those it shows, and
// the timer it hands over to (empty: the chain ends).
struct Step {
    std::string_view timer;
    std::span<const std::string_view> written;
    std::vector<std::string_view> shown;
    std::string_view next;
};

const std::vector<Step> kLetterChain = {
    {"Timer1", kLetters, {"r1n", "r1a", "r1s", "r1b"}, "Timer2"},
    {"Timer2", kLetters, {"r2n", "r2a", "r2s", "r2b"}, "Timer3"},
    {"Timer3", kLetters, {"r3n", "r3a", "r3s", "r3b"}, "Timer4"},
    {"Timer4", kLettersAndLogo, {"nasa"}, ""},
};

class Nasa : public Screen {
public:
    explicit Nasa(Registry& r) : Screen(r, "nasa") {
        // The decision-cycle screen comes to the front; this one stays open behind it.
        on("ARButton3", Event::ButtonClick, [this] { show("cyc"); });
        on("ARButton17", Event::ButtonClick, [this] {
            unload("cyc");
            unload("nasa");
        });
        for (const Step& step : kLetterChain)
            on(std::string(step.timer), Event::Timer, [this, &step] { takeStep(step); });
    }

private:
    void takeStep(const Step& step) {
        showFrame(registry(), kind(), step.written, step.shown);
        if (step.next.empty())
            ctl(step.timer).setEnabled(false);
        else
            handOver(ctl(step.timer), ctl(step.next));
    }
};

}  // namespace

std::unique_ptr<Screen> newNasa(Registry& registry) { return std::make_unique<Nasa>(registry); }

}  // namespace ykt
