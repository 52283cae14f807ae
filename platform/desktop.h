#pragma once

#include <QElapsedTimer>
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "design_area.h"
#include "picture_store.h"
#include "real_clock.h"
#include "services.h"

namespace ykt {
class Registry;
}

namespace ykt::platform {

class ScreenWindow;

// The desktop side of the core: a window per loaded form, and the one door
// through which the windows and the clock call into the registry.
class Desktop : public WindowHost {
public:
    explicit Desktop(QString appFolder);
    ~Desktop() override;

    // Shows the first screen and runs until no screen is visible; returns the
    // exit code. Once the run is over the desktop holds no window and no
    // pointer to the registry, even when the event loop ended without the core.
    int run(Registry& registry, const std::string& firstKind);

    // Brings the core's clock up to date, makes the call, then repaints what
    // changed and sets the clock's timer again.
    void deliver(const std::function<void(Registry&)>& call);
    const Registry* registry() const { return registry_; }
    // A locked form's window was activated: the frontmost enabled window
    // takes the activation instead. False when the form is not locked.
    bool handActivationOn(const Form& form);
    // The window manager is about to give the focus away from the form's
    // window (it was minimised): the form keeps the activation for a moment.
    void holdActivation(const Form& form);

    const DesignArea& area() const { return area_; }
    const QString& appFolder() const { return appFolder_; }
    // Window icons and pointers, decoded once per file for the program's
    // life: Qt keeps what it makes of a picture (an icon's copy in its pixmap
    // cache, an X11 pointer) by the picture's identity, so a window opened
    // again must bring the same picture, not a new one that is kept as well.
    PictureStore& lastingPictures() { return lastingPictures_; }

    void createWindow(Form& form) override;
    void destroyWindow(Form& form) override;
    void showWindow(Form& form) override;
    void lockOpener(Form& child, Form& opener) override;
    void moveWindow(Form& form) override;
    std::uintptr_t windowHandle(Form& form) override;
    void programEnded() override;

private:
    ScreenWindow& windowOf(const Form& form);
    void refresh();
    void followActiveScreen();
    void detach();

    QString appFolder_;
    DesignArea area_;
    PictureStore lastingPictures_;
    Registry* registry_ = nullptr;
    RealClock clock_;
    std::map<const Form*, ScreenWindow*> windows_;
    std::string lastActive_;  // the core's active screen when last looked at
    bool windowClosed_ = false;  // since the last look
    std::string handingOver_;  // the screen made active by a close
    QElapsedTimer handOverStarted_;
};

}  // namespace ykt::platform
