#include "program_checks.h"

#include <string_view>

#include "recorders.h"
#include "registry.h"

namespace ykt::fuzz {

namespace {

// Messages of the registry's own logic errors: a handler that names a control
// or a screen that does not exist is a fault of the program, not of its input.
constexpr std::string_view kProgramFaults[] = {
    "no screen kind ",
    " has no control ",
    " was unloaded by its own Load handler",
    // Every input runs over a fresh copy of the seeded user database, which
    // has no reason to refuse a call.
    " the user database \"",
};

}  // namespace

void ProgramChecks::afterEvent() {
    checkWindowLog();
    checkProgramEnd();
    checkBoxes();
}

void ProgramChecks::checkWindowLog() {
    for (; logSeen_ < host_.log.size(); ++logSeen_) {
        const std::string& line = host_.log[logSeen_];
        const std::size_t blank = line.find(' ');
        const std::string_view what = std::string_view(line).substr(0, blank);
        // "lock OPENER under CHILD" names the opener first.
        const std::string kind = line.substr(blank + 1, line.find(' ', blank + 1) - blank - 1);
        bool& open = windowOpen_[kind];
        if (what == "create") {
            if (open) trace_.broken("a second window of " + kind + " was created");
            open = true;
        } else if (what == "destroy") {
            if (!open) trace_.broken("the window of " + kind + " was destroyed while it did not exist");
            open = false;
        } else if (!open) {
            trace_.broken(line + " while the window does not exist");
        }
    }
    for (const std::string& kind : registry_.kinds()) {
        const Form* form = registry_.loadedForm(kind);
        const auto it = windowOpen_.find(kind);
        const bool open = it != windowOpen_.end() && it->second;
        if ((form != nullptr) != open)
            trace_.broken(kind + (form ? " has a form but no window" : " has a window but no form"));
        if (form && form->kind() != kind) trace_.broken("the form of " + kind + " is one of " + form->kind());
    }
}

void ProgramChecks::checkProgramEnd() {
    const bool noneVisible = registry_.visibleScreens().empty();
    if (registry_.ended() != noneVisible)
        trace_.broken(registry_.ended() ? "the program ended while a screen is visible"
                                        : "the program goes on with no screen visible");
    if (host_.ended != (registry_.ended() ? 1 : 0))
        trace_.broken("the desktop was told of the end " + std::to_string(host_.ended) + " times");
    const std::string& active = registry_.active();
    if (!active.empty()) {
        const Form* form = registry_.loadedForm(active);
        if (!form || !form->visible()) trace_.broken("the active window " + active + " is not a visible screen");
    }
}

void ProgramChecks::checkBoxes() {
    for (; boxesSeen_ < boxes_.shown.size(); ++boxesSeen_) {
        const auto& box = boxes_.shown[boxesSeen_];
        trace_.note("  box \"" + box.text + "\"");
        for (std::string_view fault : kProgramFaults)
            if (box.text.find(fault) != std::string::npos) trace_.broken("a handler failed: " + box.text);
    }
}

}  // namespace ykt::fuzz
