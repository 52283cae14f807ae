#pragma once

// A registry over recording services, with helpers to drive it the way the
// desktop does: pointer moves and clicks at design places, and time.

#include <cstdint>
#include <string>
#include <string_view>

#include "recorders.h"
#include "registry.h"

namespace ykt::test {

struct Harness {
    explicit Harness(std::string appFolder)
        : registry(std::move(appFolder), Services{host, sound, boxes, presentations, browser}) {}

    // Moves the pointer to a place in twips of a screen's client area.
    void move(std::string_view screen, double xTw, double yTw) { registry.pointerMove(screen, xTw / 15, yTw / 15); }
    void click(std::string_view screen, double xTw, double yTw) {
        registry.pointerMove(screen, xTw / 15, yTw / 15);
        registry.pointerPress(screen, xTw / 15, yTw / 15);
        registry.pointerRelease(screen, xTw / 15, yTw / 15);
    }
    // Moves onto the middle of a control, or clicks it.
    void moveOnto(std::string_view screen, std::string_view control) {
        Rect r = placeOf(screen, control);
        move(screen, r.left + r.width / 2, r.top + r.height / 2);
    }
    void clickOn(std::string_view screen, std::string_view control) {
        Rect r = placeOf(screen, control);
        click(screen, r.left + r.width / 2, r.top + r.height / 2);
    }
    Rect placeOf(std::string_view screen, std::string_view control) {
        Form& f = registry.form(screen);
        return f.placeOnScreen(*f.find(control));
    }
    // Lets time pass in steps of one millisecond, as a perfectly punctual desktop would.
    void wait(std::int64_t ms) {
        const std::int64_t end = registry.clock().now() + ms;
        for (std::int64_t t = registry.clock().now() + 1; t <= end; ++t) registry.advanceTo(t);
    }
    bool visible(std::string_view screen, std::string_view control) { return registry.ctl(screen, control).visible(); }

    RecordingHost host;
    RecordingSoundPlayer sound;
    ScriptedBoxes boxes;
    RecordingPresentations presentations;
    RecordingBrowser browser;
    Registry registry;
};

}  // namespace ykt::test
