#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "trace.h"

namespace ykt {
class Registry;
}
namespace ykt::test {
class RecordingHost;
class ScriptedBoxes;
}  // namespace ykt::test

namespace ykt::fuzz {

// The rules that hold between events: each kind's window is created and
// destroyed in turn and exists exactly while the registry holds its form (so
// there is never a second form of a kind); the program has ended exactly when
// no screen is visible; the active window is a visible screen; no handler
// failed for a fault of the program itself (a missing control or screen kind,
// a refusal of the user database).
class ProgramChecks {
public:
    ProgramChecks(Registry& registry, test::RecordingHost& host, test::ScriptedBoxes& boxes, Trace& trace)
        : registry_(registry), host_(host), boxes_(boxes), trace_(trace) {}

    void afterEvent();

private:
    void checkWindowLog();
    void checkProgramEnd();
    void checkBoxes();

    Registry& registry_;
    test::RecordingHost& host_;
    test::ScriptedBoxes& boxes_;
    Trace& trace_;
    std::size_t logSeen_ = 0;
    std::size_t boxesSeen_ = 0;
    std::map<std::string, bool, std::less<>> windowOpen_;
};

}  // namespace ykt::fuzz
