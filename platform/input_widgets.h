#pragma once

// The real widgets of a form where a visitor types or picks: text boxes,
// option buttons and the list view in report view. The core owns their
// state; after every event the widgets are brought in line with it, and
// what the visitor does goes to the core through the host's delivery.

#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "form.h"
#include "window_mapping.h"

namespace ykt {
class Registry;
}

namespace ykt::platform {

class InputWidgets : public QObject {
public:
    // Makes one call into the registry, the way the host delivers every event.
    using Deliver = std::function<void(const std::function<void(Registry&)>&)>;

    // Makes the widgets of the form's text boxes, option buttons and list
    // views as children of `window`, and brings them in line with the core.
    InputWidgets(QWidget& window, Form& form, WindowMapping mapping, Deliver deliver);
    // The widgets go with the next turn of the event loop: one of them may
    // be the sender of the signal being handled.
    ~InputWidgets() override;

    // Takes the core's state: places, visibility, stacking, enabled states,
    // texts, rows, selection, option values and the focus request.
    void sync();
    // True for the kinds that get a real widget here.
    static bool makesWidget(ControlKind kind);
    // The widget of a control; null when it has none.
    QWidget* widgetOf(std::string_view control) const;

protected:
    // Pointer moves over a widget reach the core at their design place.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        const Control* control;
        QWidget* widget;
        int shownRow = -1;  // list view: the last row scrolled into view
    };

    void make(const Control& control);
    void syncItem(Item& item);
    void syncStacking();
    void watchPointer(QWidget& widget);

    QWidget& window_;
    Form& form_;
    WindowMapping mapping_;
    Deliver deliver_;
    std::vector<Item> items_;  // in stacking order, top first
    std::uint64_t focusRequestsSeen_ = 0;
};

}  // namespace ykt::platform
