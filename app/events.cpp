/*
 * Gives each event a fixed text that lives as long as the program.
 */
#include "events.h"

namespace ykt {

const char* eventName(Event event) {
    // Without a default case, a compiler can warn about an event that lacks a name here.
    switch (event) {
        case Event::Load: return "Load";
        case Event::Activate: return "Activate";
        case Event::Unload: return "Unload";
        case Event::MouseMove: return "MouseMove";
        case Event::Click: return "Click";
        case Event::Timer: return "Timer";
        case Event::ButtonHover: return "ButtonHover";
        case Event::ButtonClick: return "ButtonClick";
        case Event::Change: return "Change";
        case Event::ItemClick: return "ItemClick";
    }
    return "?";
}

}  // namespace ykt
