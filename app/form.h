#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "control.h"
#include "design.h"
#include "events.h"

namespace ykt {

class TimerClock;

// Receives the events that a control raises by itself when a handler writes
// it (a text box's Change).
class ControlEvents {
public:
    virtual ~ControlEvents() = default;
    virtual void raise(Control& control, Event event) = 0;
};

// The loaded form of a screen: the window's state and its controls, built from
// the design state at load and thrown away at unload.
class Form {
public:
    Form(ScreenDesign design, TimerClock& clock, std::uint64_t loadNumber);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const ScreenDesign& design() const { return design_; }
    const std::string& kind() const { return design_.kind; }

    // Null when the design has no control of that name.
    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // The controls directly inside a container (-1: the screen), top first.
    const std::vector<int>& children(int container) const;

    // The topmost visible, enabled control under a point of the client area
    // (twips), descending into picture boxes and frames; null for the bare screen.
    Control* hit(double x, double y);

    // Offset of a container's client area inside its rectangle (a thin border).
    static double clientInset(const Control& container);
    // Where a control's rectangle lies in the screen's client area.
    Rect placeOnScreen(const Control& control) const;
    // A control is shown when it and every container around it are visible.
    bool shownOnScreen(const Control& control) const;

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Outer place of a bordered window in twips.
    double left() const { return left_; }
    double top() const { return top_; }
    void setPosition(double left, double top);

    std::uint64_t loadNumber() const { return loadNumber_; }
    // Grows at every change, so that a painter can tell when to paint again.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

    // Called by a timer control when its Enabled setting changes.
    void timerSwitched(Control& timer);
    // Called by controls that raise events of their own.
    void setControlEvents(ControlEvents* sink) { events_ = sink; }
    void raise(Control& control, Event event);
    void clearOtherOptions(Control& chosen);

    // The control a handler asked to hold the input focus (null: none yet).
    // Every request counts, so that the desktop moves the focus again when
    // the same control is asked for twice.
    void requestFocus(Control& control);
    const Control* focusRequested() const { return focus_; }
    std::uint64_t focusRequests() const { return focusRequests_; }

private:
    Control* hitIn(int container, double x, double y);

    ScreenDesign design_;
    TimerClock& clock_;
    std::uint64_t loadNumber_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unordered_map<std::string, int> byName_;
    std::vector<std::vector<int>> children_;  // index 0: the screen, i + 1: control i
    bool visible_ = false;
    bool enabled_ = true;
    double left_;
    double top_;
    std::uint64_t revision_ = 0;
    ControlEvents* events_ = nullptr;
    const Control* focus_ = nullptr;
    std::uint64_t focusRequests_ = 0;
};

}  // namespace ykt
