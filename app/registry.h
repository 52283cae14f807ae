#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events.h"
#include "form.h"
#include "screen.h"
#include "services.h"
#include "sound.h"
#include "timer_clock.h"

namespace ykt {

using ScreenFactory = std::function<std::unique_ptr<Screen>(Registry&)>;

// The program-wide set of screens, one per kind, and the dispatcher of every
// event that reaches them. Screens reach each other only through it.
//
// Entry points marked "event" are called by the desktop, one at a time; each
// runs to its end, then queued activations run, then the program ends if no
// screen is visible. An event that arrives while another runs (from inside a
// modal message box) is dropped.
class Registry : private ControlEvents {
public:
    Registry(std::string appFolder, Services services);
    ~Registry() override;

    void add(std::string kind, ScreenFactory factory);
    bool has(std::string_view kind) const;
    const std::vector<std::string>& kinds() const { return order_; }

    // --- what handlers use
    Screen& screen(std::string_view kind);  // the screen object, created on first use
    Form& form(std::string_view kind);      // loads the form hidden first if needed
    Form* loadedForm(std::string_view kind);
    const Form* loadedForm(std::string_view kind) const;
    Control& ctl(std::string_view kind, std::string_view control);
    void show(std::string_view kind);
    // Shows a child window over its opener, then locks the opener, but only
    // when the child is on screen; the child's unload lifts the lock.
    void showChild(std::string_view child, std::string_view opener);
    // The child window that locks a screen; empty when none does.
    std::string lockingChild(std::string_view opener) const;
    void unload(std::string_view kind);
    void setEnabled(std::string_view kind, bool enabled);
    void setPosition(std::string_view kind, double left, double top);
    std::uintptr_t windowHandle(std::string_view kind);
    SoundService& sound() { return sound_; }
    MessageBoxes& boxes() { return services_.boxes; }
    Presentations& presentations() { return services_.presentations; }
    Browser& browser() { return services_.browser; }
    const std::string& appFolder() const { return appFolder_; }

    // --- events from the desktop (pixel places in the design's client area)
    void start(std::string_view firstKind);
    void pointerMove(std::string_view kind, double xPx, double yPx, int button = 0, int shift = 0);
    void pointerPress(std::string_view kind, double xPx, double yPx);
    void pointerRelease(std::string_view kind, double xPx, double yPx);
    void pointerLeft(std::string_view kind);
    void activated(std::string_view kind);
    void closeRequested(std::string_view kind);
    // Real widgets: the visitor typed into a text box, clicked a list row,
    // chose an option button.
    void textTyped(std::string_view kind, std::string_view control, const std::string& text);
    void itemClicked(std::string_view kind, std::string_view control, int row);
    void optionChosen(std::string_view kind, std::string_view control);
    // The desktop's clock reached `ms`: the timers due by then tick, unless a
    // handler runs (its message box holds the event loop); they wait for it.
    void advanceTo(std::int64_t ms);

    // --- state the desktop paints from
    const TimerClock& clock() const { return clock_; }
    std::optional<std::int64_t> nextTimerDue() const { return clock_.nextDue(); }
    // The control under the pointer on a screen, and the one pressed there.
    const Control* hovered(std::string_view kind) const;
    const Control* pressed(std::string_view kind) const;
    const std::string& active() const { return active_; }
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }
    bool busy() const { return busy_; }
    // Visible screens, back to front.
    std::vector<std::string> visibleScreens() const;

private:
    struct Entry {
        ScreenFactory factory;
        std::unique_ptr<Screen> screen;
        std::unique_ptr<Form> form;
        std::string hovered;  // control names; "" for none
        std::string pressed;
        bool pressedScreen = false;
    };

    Entry& entry(std::string_view kind);
    const Entry* findEntry(std::string_view kind) const;
    Form& load(const std::string& kind, Entry& e);
    void run(Screen& screen, std::string_view control, Event event, EventArgs& args);
    void dispatchPointer(Entry& e, Control* target, Event event, EventArgs& args);
    Control* target(Entry& e, double xPx, double yPx, EventArgs& args);
    void raise(Control& control, Event event) override;
    Control* widgetControl(std::string_view kind, std::string_view control);
    void makeActive(const std::string& kind);
    void releaseLock(const std::string& child);
    void activateFrontmost();
    void endProgram(int exitCode);
    // Ends the program once the running event is handled.
    void requestExit(int exitCode);
    void fail(const std::exception& error, bool fatal);
    template <class F>
    void event(F&& body);

    std::string appFolder_;
    Services services_;
    WindowHost& host_;
    SoundService sound_;
    TimerClock clock_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> order_;
    std::vector<std::string> zOrder_;  // shown screens, back to front
    std::vector<std::string> pendingActivate_;
    std::map<std::string, std::string, std::less<>> locks_;  // child -> opener
    std::string active_;
    std::uint64_t loads_ = 0;
    bool busy_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace ykt
