// A host with one bordered window whose place a handler sets at run time:
// once while it loads, before its first show, and once three seconds after.
// The real-window check measures where the window manager put its frame.

#include <QApplication>

#include "desktop_program.h"
#include "registry.h"

namespace {

using ykt::Event;
using ykt::Registry;

class PlacedChild : public ykt::Screen {
public:
    explicit PlacedChild(Registry& registry) : Screen(registry, "tchild") {
        onScreen(Event::Load, [this] { this->registry().setPosition("tchild", 675, 3690); });
        on("Timer1", Event::Timer, [this] {
            if (++ticks_ < 30) return;
            this->registry().setPosition("tchild", 3000, 1500);
            ctl("Timer1").setEnabled(false);
        });
    }

private:
    int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return ykt::platform::runDesktopProgram(
        [](Registry& r) { r.add("tchild", [](Registry& rr) { return std::make_unique<PlacedChild>(rr); }); });
}
