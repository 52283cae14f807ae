#include "desktop.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include <malloc.h>

#include "registry.h"
#include "screen_window.h"
#include "twips.h"
#include "window_hints.h"

namespace ykt::platform {

namespace {

// How long after a close the window manager's own choice of focus is overruled.
constexpr qint64 kHandOverMs = 1000;

QRect displayRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, kDesignWidthPx, kDesignHeightPx);
}

}  // namespace

Desktop::Desktop(QString appFolder)
    : appFolder_(std::move(appFolder)),
      area_(displayRect()),
      lastingPictures_(appFolder_),
      clock_([this] { deliver([](Registry&) {}); }) {}

Desktop::~Desktop() {
    detach();
    // Windows of unloaded forms were handed to deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Desktop::run(Registry& registry, const std::string& firstKind) {
    registry_ = &registry;
    // The registry and its forms may go as soon as the run is over, however it ends.
    struct Detach {
        Desktop& desktop;
        ~Detach() { desktop.detach(); }
    } detach{*this};
    deliver([&](Registry& r) { r.start(firstKind); });
    if (!registry.ended()) QApplication::exec();
    return registry.exitCode();
}

void Desktop::detach() {
    registry_ = nullptr;
    for (auto& [form, window] : windows_) delete window;
    windows_.clear();
}

void Desktop::deliver(const std::function<void(Registry&)>& call) {
    if (!registry_ || registry_->ended()) return;
    registry_->advanceTo(clock_.now());
    call(*registry_);
    if (registry_->ended()) return;
    refresh();
    followActiveScreen();
    clock_.arm(*registry_);
}

// When the core hands the activation on (a child window closed, its opener
// takes its place), the window manager must not pick another window itself:
// openbox gives the focus to the start-up window, the only one on the
// taskbar, once the closed window is gone, which may be after the chosen
// window was activated. For a moment after a close, the core's choice holds.
void Desktop::followActiveScreen() {
    const bool closed = windowClosed_;
    windowClosed_ = false;
    const std::string& kind = registry_->active();
    if (kind == lastActive_) return;
    lastActive_ = kind;
    const Form* form = kind.empty() ? nullptr : registry_->loadedForm(kind);
    if (!form) return;
    handingOver_ = closed ? kind : std::string();
    handOverStarted_.start();
    ScreenWindow& window = windowOf(*form);
    if (QApplication::activeWindow() == &window) return;
    window.raise();
    window.activateWindow();
}

void Desktop::refresh() {
    for (auto& [form, window] : windows_) window->refresh(*registry_);
}

ScreenWindow& Desktop::windowOf(const Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) throw std::logic_error("the form " + form.kind() + " has no window");
    return *it->second;
}

void Desktop::createWindow(Form& form) { windows_.emplace(&form, new ScreenWindow(*this, form)); }

void Desktop::destroyWindow(Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    ScreenWindow* window = it->second;
    windows_.erase(it);
    windowClosed_ = true;
    window->forgetForm();
    // The window may be the one whose close box is being handled right now.
    window->deleteLater();
    // What the window and its players freed goes back to the system once
    // the window and its children are gone, not at some later allocation.
    QObject::connect(window, &QObject::destroyed, [] { QTimer::singleShot(0, [] { malloc_trim(0); }); });
}

void Desktop::showWindow(Form& form) {
    ScreenWindow& window = windowOf(form);
    window.show();
    window.raise();
    window.activateWindow();
    window.makeInputWidgets();
}

void Desktop::holdActivation(const Form& form) {
    handingOver_ = form.kind();
    handOverStarted_.start();
}

bool Desktop::handActivationOn(const Form& form) {
    if (!handingOver_.empty()) {
        const Form* chosen = handOverStarted_.hasExpired(kHandOverMs) ? nullptr : registry_->loadedForm(handingOver_);
        if (!chosen) {
            handingOver_.clear();
        } else if (chosen != &form) {
            ScreenWindow& window = windowOf(*chosen);
            window.raise();
            window.activateWindow();
            return true;
        }
    }
    if (form.enabled() || !registry_) return false;
    const std::vector<std::string> shown = registry_->visibleScreens();
    for (auto kind = shown.rbegin(); kind != shown.rend(); ++kind) {
        const Form* front = registry_->loadedForm(*kind);
        if (!front || !front->enabled()) continue;
        ScreenWindow& window = windowOf(*front);
        window.raise();
        window.activateWindow();
        break;
    }
    return true;
}

// The window manager keeps the child in front of its opener; the locked
// opener hands any activation on to it.
void Desktop::lockOpener(Form& child, Form& opener) { keepInFrontOf(windowOf(child), windowOf(opener)); }

// The core moves a window only when a handler sets its Left and Top: the
// outer place of the window.

void Desktop::moveWindow(Form& form) { windowOf(form).placeByFrame(); }

std::uintptr_t Desktop::windowHandle(Form& form) { return static_cast<std::uintptr_t>(windowOf(form).winId()); }

void Desktop::programEnded() { QCoreApplication::quit(); }

}  // namespace ykt::platform
