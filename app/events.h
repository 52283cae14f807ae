#pragma once

#include <functional>

namespace ykt {

enum class Event {
    Load,
    Activate,
    Unload,
    MouseMove,
    Click,
    Timer,
    ButtonHover,
    ButtonClick,
    Change,
    ItemClick,
};

const char* eventName(Event event);

// Arguments of an event. Pointer events carry the button, shift state and the
// place in twips relative to the target; Unload carries a cancel flag that no
// handler sets; ItemClick carries the clicked row.
struct EventArgs {
    int button = 0;
    int shift = 0;
    double x = 0;
    double y = 0;
    bool cancel = false;
    int item = -1;
};

using Handler = std::function<void(EventArgs&)>;

}  // namespace ykt
