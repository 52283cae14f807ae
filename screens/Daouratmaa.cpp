#include "Daouratmaa.h"

#include "registry.h"
#include "sound.h"

namespace ykt {

namespace {

// The player's movie is its design's source, "\swf\daourama.swf", which the
// player joins with the application folder when the window is made; a new
// player at every load starts the movie from its beginning.
class Daouratmaa : public Screen {
public:
    explicit Daouratmaa(Registry& registry) : Screen(registry, "Daouratmaa") {
        onScreen(Event::Activate, [this] { introSoundPlayed.play(sound(), "\\tig.wav"); });
        // The player covers the whole client area, so this reset never runs
        // and the opening sound plays once per run.
        onScreen(Event::MouseMove, [this] { introSoundPlayed.clear(); });
        onScreen(Event::Unload, [this] { setEnabled("aya", true); });
    }

private:
    SoundLatch introSoundPlayed;
};

}  // namespace

std::unique_ptr<Screen> newDaouratmaa(Registry& registry) { return std::make_unique<Daouratmaa>(registry); }

}  // namespace ykt
