#include "desktop.h"

#include <QApplication>
#include <QScreen>
#include <stdexcept>

#include "registry.h"
#include "screen_window.h"
#include "twips.h"
#include "window_hints.h"

namespace ykt::platform {

namespace {

QRect displayRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, kDesignWidthPx, kDesignHeightPx);
}

}  // namespace

Desktop::Desktop(QString appFolder)
    : appFolder_(std::move(appFolder)), area_(displayRect()), clock_([this] { deliver([](Registry&) {}); }) {}

Desktop::~Desktop() {
    for (auto& [form, window] : windows_) delete window;
    // Windows of unloaded forms were handed to deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Desktop::run(Registry& registry, const std::string& firstKind) {
    registry_ = &registry;
    deliver([&](Registry& r) { r.start(firstKind); });
    if (!registry.ended()) QApplication::exec();
    return registry.exitCode();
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
// takes its place), the window manager must not pick another window itself.
void Desktop::followActiveScreen() {
    const std::string& kind = registry_->active();
    if (kind == lastActive_) return;
    lastActive_ = kind;
    const Form* form = kind.empty() ? nullptr : registry_->loadedForm(kind);
    if (!form) return;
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
    window->forgetForm();
    // The window may be the one whose close box is being handled right now.
    window->deleteLater();
}

void Desktop::showWindow(Form& form) {
    ScreenWindow& window = windowOf(form);
    window.show();
    window.raise();
    window.activateWindow();
}

bool Desktop::handActivationOn(const Form& form) {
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
