#pragma once

// Finds the control names that screen code hands to ctl(), read from the
// source text, so that a test can check each against its screen's design
// without running the handler that names it.

#include <map>
#include <string>
#include <vector>

namespace ykt::test {

struct ControlUse {
    std::string where;   // file:line of the name
    std::string screen;  // the screen kind whose control it names
    std::string control;
};

struct ControlUses {
    std::vector<ControlUse> uses;
    // ctl() calls whose screen or control name the reader cannot tell, with
    // file:line and the call's text.
    std::vector<std::string> unknown;
};

// Reads the given sources (file name -> text). A name is found when ctl()
// gets it as a text, as either text of a `?:`, as the variable of a
// `for (const char* v : LIST)` loop over texts or over a parameter that
// callers give lists of texts, as a `const char*` parameter of a function
// that is called with texts, or read out of a constant table of the
// file (`kRing[n].timer`, or `step.next` of a loop over a table or of a
// parameter given one): every name-like text of that table counts. A ctl()
// with one argument names a control of the file's own screen, the kind its
// class passes to its base; in a class that several kinds share, a control
// of each kind it is made with. A ctl() of the file's own screen whose
// argument the file also hands to on() is left to the check of the
// bindings, which sees the name at run time.
ControlUses findControlUses(const std::map<std::string, std::string>& sources);

}  // namespace ykt::test
