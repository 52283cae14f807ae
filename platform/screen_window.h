#pragma once

#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "form.h"
#include "input_widgets.h"
#include "picture_store.h"

namespace ykt {
class Registry;
}

namespace ykt::platform {

class Desktop;

// The window of one loaded form. It paints the form in design pixels,
// scaled and placed by the desktop's design area, and reports the pointer,
// activation and its close box to the registry in design pixels.
class ScreenWindow : public QWidget {
public:
    ScreenWindow(Desktop& desktop, Form& form);
    ~ScreenWindow() override;

    // The form is unloaded: its embedded widgets go now, the window hides.
    void forgetForm();
    // Called once the window has been shown: its input widgets, made once.
    void makeInputWidgets();
    // Puts the window at the form's place (a full screen: the whole display).
    void place();
    // The form's place was set at run time: from now on it is that of the
    // window's outer frame, title bar included.
    void placeByFrame();
    // Repaints what changed since the last look: the old and the new places
    // of the controls whose look changed, and those of the controls that the
    // pointer came onto, left, pressed or let go.
    void refresh(const Registry& registry);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    struct Look {
        std::uint64_t revision = 0;
        const Control* hovered = nullptr;
        const Control* pressed = nullptr;
        bool operator==(const Look&) const = default;
    };
    // What the window last showed of a control.
    struct ControlLook {
        std::uint64_t revision = 0;
        bool shown = false;
        QRect reach;  // the window pixels its painting may touch
        bool operator==(const ControlLook&) const = default;
    };
    struct Embedded {
        const Control* control;
        QWidget* widget;
    };

    QPointF toDesign(QPointF widgetPx) const { return (widgetPx - origin_) / scale_; }
    QRect placeOfControl(const Control& control) const;
    ControlLook lookOf(const Control& control) const;
    QRegion changedControls();
    QRect wantedGeometry() const;
    void putAtWantedPlace();
    bool atWantedPlace() const;
    void makeEmbeddedWidgets();
    void updateEmbeddedWidgets();
    void updateCursor(const Control* target);

    Desktop& desktop_;
    Form* form_;
    const std::string kind_;
    PictureStore pictures_;
    QPointF origin_;  // where the design's top-left corner lies in the window
    double scale_;
    Look painted_;
    std::vector<ControlLook> paintedControls_;  // by control index
    const Control* cursorOf_ = nullptr;
    std::vector<Embedded> embedded_;
    std::unique_ptr<InputWidgets> inputs_;
    bool placedByFrame_ = false;
    int moveBacks_ = 0;
};

}  // namespace ykt::platform
