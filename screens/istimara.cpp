/*
 * Shows question strips and an extra picture as the pointer moves over labels, and clears them
 * when it reaches Image4. The window closes from two controls and gives the hub back as it
 * unloads.
 */
#include "istimara.h"

#include "page_group.h"
#include "registry.h"

namespace ykt {

namespace {

class Istimara : public Screen {
public:
    explicit Istimara(Registry& registry) : Screen(registry, "istimara") {
        on("Label1", Event::MouseMove, [this] { showStrip("s1"); });
        on("Label2", Event::MouseMove, [this] { showStrip("s2"); });
        on("Label3", Event::MouseMove, [this] { showStrip("s3"); });
        on("Label4", Event::MouseMove, [this] { showStrip("s4"); });
        // Both labels reveal the same picture, which stays until the pointer reaches Image4, even
        // while strips change.
        for (const char* dune : {"Label5", "Label6"}) on(dune, Event::MouseMove, [this] { ctl("Image6").setVisible(true); });
        on("Image4", Event::MouseMove, [this] {
            showStrip({});
            ctl("Image6").setVisible(false);
        });
        on("Image5", Event::Click, [this] { unloadSelf(); });
        on("ARButton1", Event::Click, [this] { unloadSelf(); });
        // Tied to Unload rather than to the two click handlers, so that each way of unloading the
        // window enables abidaya again.
        onScreen(Event::Unload, [this] { setEnabled("abidaya", true); });
    }

private:
    // The question strips over the lower part of the final-result panel:
    // one shown, or none (empty).
    void showStrip(std::string_view strip) { showOnly(registry(), kind(), {"s1", "s2", "s3", "s4"}, strip); }
};

}  // namespace

std::unique_ptr<Screen> newIstimara(Registry& registry) { return std::make_unique<Istimara>(registry); }

}  // namespace ykt
