/*
 * Opens two of the hub's targets as child windows and two as ordinary screens, and plays a click
 * when the pointer reaches Label1.
 */
#include "aya.h"

#include "registry.h"
#include "sound.h"

namespace ykt {

namespace {

class Aya : public Screen {
public:
    explicit Aya(Registry& registry) : Screen(registry, "aya") {
        on("ARButton2", Event::ButtonClick, [this] { showChild("Daouratmaa"); });
        on("ARButton3", Event::ButtonClick, [this] { show("binabatat"); });
        on("Image1", Event::Click, [this] { show("bifi9ariat"); });
        // We return you: the name dialog, which locks the hub.
        on("Label1", Event::Click, [this] { showChild("aydo"); });
        on("Label1", Event::MouseMove, [this] { clickSoundPlayed.play(sound(), "\\CLICK.wav"); });
        onScreen(Event::MouseMove, [this] { clickSoundPlayed.clear(); });
        on("ARButton17", Event::ButtonClick, [this] { unloadSelf(); });
    }

private:
    // MouseMove repeats while the pointer stays on Label1; the latch keeps the sound from
    // restarting until a move over the background clears it.
    SoundLatch clickSoundPlayed;
};

}  // namespace

std::unique_ptr<Screen> newAya(Registry& registry) { return std::make_unique<Aya>(registry); }

}  // namespace ykt
