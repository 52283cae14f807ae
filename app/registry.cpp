/*
 * Owns the screen objects and their loaded forms, and runs the handlers that desktop input, timers
 * and control changes call for. Desktop calls that can run a handler go through event(), which
 * refuses nested calls, catches failures, drains the queued activations and then decides whether
 * the program ends. Handlers call back into show, unload or ctl while that event is still running,
 * so a form can vanish under the code that started the handler; names are copied beforehand for
 * that reason. The z-order, active screen and locks are held as names and must be kept in step
 * with the forms.
 */
#include "registry.h"

#include <algorithm>
#include <stdexcept>

#include "failure.h"
#include "twips.h"

namespace ykt {

namespace {

bool takesPointer(const Form* f) { return f && f->visible() && f->enabled(); }

}  // namespace

// sound_ is built from the member appFolder_, since the parameter has already been moved from;
// this relies on appFolder_ being declared before sound_.
Registry::Registry(std::string appFolder, Services services)
    : appFolder_(std::move(appFolder)), services_(services), host_(services.host), sound_(appFolder_, services.sound) {}

Registry::~Registry() {
    // Forms go before the clock they registered their timers with.
    for (auto& [kind, e] : entries_) e.form.reset();
}

void Registry::add(std::string kind, ScreenFactory factory) {
    if (entries_.count(kind)) throw std::logic_error("screen kind " + kind + " is registered twice");
    // The name is copied here before the next line moves it into the map.
    order_.push_back(kind);
    entries_.emplace(std::move(kind), Entry{std::move(factory), nullptr, nullptr, {}, {}, false});
}

bool Registry::has(std::string_view kind) const { return findEntry(kind) != nullptr; }

Registry::Entry& Registry::entry(std::string_view kind) {
    auto it = entries_.find(kind);
    if (it == entries_.end()) throw std::logic_error("no screen kind " + std::string(kind));
    return it->second;
}

const Registry::Entry* Registry::findEntry(std::string_view kind) const {
    auto it = entries_.find(kind);
    return it == entries_.end() ? nullptr : &it->second;
}

Screen& Registry::screen(std::string_view kind) {
    Entry& e = entry(kind);
    // The object outlives its form, so its variables survive an unload and a later load. If the
    // factory throws, the entry stays empty and the next call tries again.
    if (!e.screen) e.screen = e.factory(*this);
    return *e.screen;
}

Form& Registry::form(std::string_view kind) {
    auto it = entries_.find(kind);
    if (it == entries_.end()) throw std::logic_error("no screen kind " + std::string(kind));
    // The map's own key is passed on, so the name stays valid through the Load handler whatever
    // happens to the caller's string.
    return load(it->first, it->second);
}

Form* Registry::loadedForm(std::string_view kind) {
    auto it = entries_.find(kind);
    return it == entries_.end() ? nullptr : it->second.form.get();
}

const Form* Registry::loadedForm(std::string_view kind) const {
    const Entry* e = findEntry(kind);
    return e ? e->form.get() : nullptr;
}

Form& Registry::load(const std::string& kind, Entry& e) {
    if (e.form) return *e.form;
    Screen& object = screen(kind);
    ScreenDesign design = loadDesignFile(appFolder_ + "/designs/" + kind + ".json");
    // Thrown before e.form is set, so a rejected design leaves the screen unloaded and a later use
    // reads the file again.
    if (design.kind != kind) throw DesignError(appFolder_ + "/designs/" + kind + ".json: holds the design of \"" + design.kind + "\"");
    // The form is stored before Load runs, so a handler that touches its own screen gets this form
    // back instead of starting a second load.
    e.form = std::make_unique<Form>(std::move(design), clock_, ++loads_);
    e.form->setControlEvents(this);
    host_.createWindow(*e.form);
    EventArgs args;
    run(object, "", Event::Load, args);
    if (!e.form) throw std::logic_error(kind + " was unloaded by its own Load handler");
    return *e.form;
}

// Loads the form if needed. An unknown control throws logic_error, which event() treats as fatal,
// unlike a DesignError.
Control& Registry::ctl(std::string_view kind, std::string_view control) {
    Control* c = form(kind).find(control);
    if (!c) throw std::logic_error(std::string(kind) + " has no control " + std::string(control));
    return *c;
}

void Registry::show(std::string_view kind) {
    Form& f = form(kind);
    const std::string& name = f.kind();
    f.setVisible(true);
    // Erasing first keeps a kind in the list once, at its new place in front.
    std::erase(zOrder_, name);
    zOrder_.push_back(name);
    host_.showWindow(f);
    // Showing the screen that is already active queues no second Activate, and a disabled screen
    // comes to the front without becoming active.
    if (active_ != name && f.enabled()) makeActive(name);
}

void Registry::showChild(std::string_view child, std::string_view opener) {
    show(child);
    Form* shown = loadedForm(child);
    // Without a child on screen nothing would later lift the lock, so the opener is left enabled.
    if (!shown || !shown->visible()) return;
    setEnabled(opener, false);
    locks_.insert_or_assign(std::string(child), std::string(opener));
    host_.lockOpener(*shown, form(opener));
}

std::string Registry::lockingChild(std::string_view opener) const {
    for (const auto& [child, locked] : locks_)
        if (locked == opener) return child;
    return {};
}

// The Unload handler runs while the form and its controls still exist; only then are the lock,
// window, form and pointer state cleared. A screen that is not loaded is left alone, while an
// unknown kind throws.
void Registry::unload(std::string_view kind) {
    Entry& e = entry(kind);
    if (!e.form) return;
    // A copy, because the form's own string goes with the form and is still needed below.
    const std::string name = e.form->kind();
    EventArgs args;
    run(*e.screen, "", Event::Unload, args);
    if (!e.form) return;  // the Unload handler unloaded it already
    releaseLock(name);
    host_.destroyWindow(*e.form);
    e.form.reset();
    e.hovered.clear();
    e.pressed.clear();
    e.pressedScreen = false;
    std::erase(zOrder_, name);
    // Must follow releaseLock and the erase above. With zOrder_ holding main and then child, and
    // child active, unloading child leaves main, enabled again, as the frontmost candidate, and
    // its Activate is queued.
    if (active_ == name) activateFrontmost();
}

void Registry::setEnabled(std::string_view kind, bool enabled) {
    Entry& e = entry(kind);
    load(std::string(kind), e).setEnabled(enabled);
    // Forgetting the press keeps a click from completing across a lock: a release after the screen
    // is enabled again finds no matching pressed control.
    if (!enabled) {
        e.hovered.clear();
        e.pressed.clear();
        e.pressedScreen = false;
    }
}

// The opener is enabled again while the child's window still exists, so that
// it takes the child's place as the active window.
void Registry::releaseLock(const std::string& child) {
    auto lock = locks_.find(child);
    if (lock == locks_.end()) return;
    // Copied because erasing the lock destroys the string.
    const std::string opener = lock->second;
    locks_.erase(lock);
    // Uses loadedForm rather than form, so an opener that has been unloaded meanwhile is not
    // loaded again just to enable it.
    if (Form* f = loadedForm(opener)) {
        f->setEnabled(true);
    }
}

void Registry::setPosition(std::string_view kind, double left, double top) {
    Form& f = form(kind);
    f.setPosition(left, top);
    host_.moveWindow(f);
}

std::uintptr_t Registry::windowHandle(std::string_view kind) { return host_.windowHandle(form(kind)); }

void Registry::run(Screen& screen, std::string_view control, Event event, EventArgs& args) {
    // An event without a bound handler is ignored.
    if (const Handler* h = screen.handlerFor(control, event)) (*h)(args);
}

// Only queues the Activate event; event() runs it after the current step, so a handler that shows
// a screen finishes before that screen's Activate starts.
void Registry::makeActive(const std::string& kind) {
    active_ = kind;
    pendingActivate_.push_back(kind);
}

// When the active window goes, the frontmost visible, enabled screen takes its place.
void Registry::activateFrontmost() {
    // Cleared first, so active_ stays empty when no screen qualifies.
    active_.clear();
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        const Form* f = loadedForm(*it);
        if (f && f->visible() && f->enabled()) {
            makeActive(*it);
            return;
        }
    }
}

std::vector<std::string> Registry::visibleScreens() const {
    std::vector<std::string> out;
    for (const std::string& kind : zOrder_) {
        const Form* f = loadedForm(kind);
        // A form that is merely hidden keeps its place in zOrder_, so visibility is tested here.
        if (f && f->visible()) out.push_back(kind);
    }
    return out;
}

void Registry::endProgram(int exitCode) {
    // Set before any window goes, so that input arriving during the teardown is dropped by
    // event(). After a requested exit some forms may still be visible; they too go without their
    // Unload handler.
    ended_ = true;
    exitCode_ = exitCode;
    pendingActivate_.clear();
    // Screens still loaded but hidden are discarded without running a handler.
    for (auto& [kind, e] : entries_) {
        if (!e.form) continue;
        host_.destroyWindow(*e.form);
        e.form.reset();
    }
    zOrder_.clear();
    locks_.clear();
    active_.clear();
    host_.programEnded();
}

// Only leaves a mark, since ending at once would destroy forms under the handler that is still
// running.
void Registry::requestExit(int exitCode) {
    exitRequested_ = true;
    exitCode_ = exitCode;
}

// A design that cannot be read is reported and the program goes on without
// that screen; any other failure inside a handler is reported and ends the
// program. The box shows the error's number and text.
void Registry::fail(const std::exception& error, bool fatal) {
    services_.boxes.show(failureText(error), BoxStyle::Error, "");
    if (fatal) requestExit(1);
}

template <class F>
void Registry::event(F&& body) {
    // busy_ stays set through the error box as well, because fail() is called inside the guarded
    // step.
    if (busy_ || ended_) return;
    busy_ = true;
    auto guarded = [this](auto&& step) {
        try {
            step();
        } catch (const DesignError& e) {
            fail(e, false);
        } catch (const std::exception& e) {
            fail(e, true);
        }
    };
    guarded(body);
    // Activate handlers may queue further activations, so each entry is removed before its handler
    // runs. A fatal failure stops the loop; a design error does not.
    while (!pendingActivate_.empty() && !exitRequested_) {
        std::string kind = pendingActivate_.front();
        pendingActivate_.erase(pendingActivate_.begin());
        Entry& e = entry(kind);
        // Skips activations that have been overtaken. If a handler shows A and then B, the queue
        // holds both but active_ is B, so only B's Activate runs.
        if (kind != active_ || !e.form || !e.form->visible()) continue;
        guarded([&] {
            EventArgs args;
            run(*e.screen, "", Event::Activate, args);
        });
    }
    busy_ = false;
    // Until started_ is set, an event that finds no visible screen must not be taken for the end
    // of the program.
    if (exitRequested_)
        endProgram(exitCode_);
    else if (started_ && visibleScreens().empty())
        endProgram(0);
}

void Registry::start(std::string_view firstKind) {
    event([&] {
        started_ = true;
        try {
            show(firstKind);
        } catch (const std::exception&) {
            // Makes even a design error end the program here, although event() alone would let it
            // go on.
            requestExit(1);  // without its first window the program cannot go on
            throw;
        }
    });
}

// Finds the control at a pixel place and fills args with twips relative to that control, or to the
// form when nothing is hit. A hit at x 1500 on a control whose left is 1200 gives args.x 300. The
// form must be loaded.
Control* Registry::target(Entry& e, double xPx, double yPx, EventArgs& args) {
    Control* t = e.form->hit(pixelsToTwips(xPx), pixelsToTwips(yPx));
    args.x = pixelsToTwips(xPx);
    args.y = pixelsToTwips(yPx);
    if (t) {
        Rect place = e.form->placeOnScreen(*t);
        args.x -= place.left;
        args.y -= place.top;
    }
    return t;
}

void Registry::pointerMove(std::string_view kind, double xPx, double yPx, int button, int shift) {
    event([&] {
        Entry* e = &entry(kind);
        if (!takesPointer(e->form.get())) return;
        EventArgs args;
        args.button = button;
        args.shift = shift;
        Control* t = target(*e, xPx, yPx, args);
        e->hovered = t ? t->name() : std::string();
        if (!t) {
            run(*e->screen, "", Event::MouseMove, args);
            return;
        }
        Event ev = t->kind() == ControlKind::PictureButton ? Event::ButtonHover : Event::MouseMove;
        // Copied, as the handler may unload the form and with it the control.
        const std::string name = t->name();
        run(*e->screen, name, ev, args);
    });
}

void Registry::pointerPress(std::string_view kind, double xPx, double yPx) {
    event([&] {
        Entry* e = &entry(kind);
        if (!takesPointer(e->form.get())) return;
        EventArgs args;
        args.button = 1;
        Control* t = target(*e, xPx, yPx, args);
        e->hovered = t ? t->name() : std::string();
        e->pressed = t ? t->name() : std::string();
        // Tells a press on the bare background apart from no press at all.
        e->pressedScreen = t == nullptr;
        e->form->touch();
    });
}

void Registry::pointerRelease(std::string_view kind, double xPx, double yPx) {
    event([&] {
        Entry* e = &entry(kind);
        if (!takesPointer(e->form.get())) return;
        EventArgs args;
        Control* t = target(*e, xPx, yPx, args);
        // The press is taken out and cleared before any handler runs, so it is used up even when
        // the release lands elsewhere. Pressing one control and releasing over another runs
        // nothing.
        const std::string pressed = e->pressed;
        const bool pressedScreen = e->pressedScreen;
        e->pressed.clear();
        e->pressedScreen = false;
        e->form->touch();
        if (!t || pressedScreen || t->name() != pressed) return;  // no screen handles a click on its background
        const std::string name = t->name();
        switch (t->kind()) {
            case ControlKind::PictureButton:
                run(*e->screen, name, Event::ButtonClick, args);
                break;
            case ControlKind::Label:
            case ControlKind::Image:
            case ControlKind::PictureBox:
                run(*e->screen, name, Event::Click, args);
                break;
            default:
                break;
        }
    });
}

// Not wrapped in event(): it runs no handler, and the hover must be dropped even while another
// event is busy.
void Registry::pointerLeft(std::string_view kind) {
    Entry& e = entry(kind);
    if (e.hovered.empty()) return;
    e.hovered.clear();
    if (e.form) e.form->touch();
}

void Registry::activated(std::string_view kind) {
    event([&] {
        Form* f = loadedForm(kind);
        // When the desktop reports a window that show() already made active, the names match and
        // Activate is not queued twice.
        if (!f || !f->visible() || !f->enabled() || active_ == f->kind()) return;
        const std::string name = f->kind();
        std::erase(zOrder_, name);
        zOrder_.push_back(name);
        makeActive(name);
    });
}

void Registry::closeRequested(std::string_view kind) {
    event([&] {
        Form* f = loadedForm(kind);
        if (!f || !f->design().controlBox) return;
        unload(kind);
    });
}

// Calls the handler directly, because event() would drop a change raised from inside a running
// handler. Its exceptions pass to the caller.
void Registry::raise(Control& control, Event event) {
    EventArgs args;
    run(screen(control.form().kind()), control.name(), event, args);
}

// The control of a real widget, when its screen takes input now.
Control* Registry::widgetControl(std::string_view kind, std::string_view control) {
    Form* f = loadedForm(kind);
    if (!takesPointer(f)) return nullptr;
    Control* c = f->find(control);
    return c && c->enabled() && f->shownOnScreen(*c) ? c : nullptr;
}

void Registry::textTyped(std::string_view kind, std::string_view control, const std::string& text) {
    event([&] {
        if (Control* c = widgetControl(kind, control)) c->setText(text);
    });
}

void Registry::itemClicked(std::string_view kind, std::string_view control, int row) {
    event([&] {
        Control* c = widgetControl(kind, control);
        // Rows count from zero: with three rows, 0 to 2 are accepted.
        if (!c || row < 0 || row >= static_cast<int>(c->rows().size())) return;
        // The selection is set first, so the handler already sees the new row.
        c->setSelectedRow(row);
        EventArgs args;
        args.item = row;
        const std::string name = c->name();
        run(screen(kind), name, Event::ItemClick, args);
    });
}

void Registry::optionChosen(std::string_view kind, std::string_view control) {
    event([&] {
        if (Control* c = widgetControl(kind, control)) c->setValue(true);
    });
}

void Registry::advanceTo(std::int64_t ms) {
    clock_.desktopAt(ms);
    // Tested before takeDue, so that no due timer is taken from the clock only for event() to drop
    // its tick. Each tick is an event of its own, with activations and the end check run before
    // the next timer is taken.
    while (!busy_ && !ended_) {
        Control* timer = clock_.takeDue(ms);
        if (!timer) return;
        const std::string kind = timer->form().kind();
        const std::string name = timer->name();
        event([&] {
            EventArgs args;
            run(screen(kind), name, Event::Timer, args);
        });
    }
}

// The name is looked up afresh on each call, so no control pointer is kept across an unload.
const Control* Registry::hovered(std::string_view kind) const {
    const Entry* e = findEntry(kind);
    if (!e || !e->form || e->hovered.empty()) return nullptr;
    return e->form->find(e->hovered);
}

const Control* Registry::pressed(std::string_view kind) const {
    const Entry* e = findEntry(kind);
    if (!e || !e->form || e->pressed.empty()) return nullptr;
    return e->form->find(e->pressed);
}

}  // namespace ykt
