#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ykt::fuzz {

// The last steps of a fuzz run, printed when a rule breaks so that the
// report shows how the program got there.
class Trace {
public:
    void note(std::string step) {
        steps_[count_ % steps_.size()] = std::move(step);
        ++count_;
    }

    // Prints the broken rule and the steps before it, then aborts, which the
    // fuzzer keeps as a crash together with the input.
    [[noreturn]] void broken(const std::string& rule) const {
        std::fprintf(stderr, "\n*** broken rule: %s\n*** last steps, oldest first:\n", rule.c_str());
        const std::size_t first = count_ > steps_.size() ? count_ - steps_.size() : 0;
        for (std::size_t i = first; i < count_; ++i) std::fprintf(stderr, "  %s\n", steps_[i % steps_.size()].c_str());
        std::fflush(stderr);
        std::abort();
    }

private:
    std::array<std::string, 48> steps_;
    std::size_t count_ = 0;
};

}  // namespace ykt::fuzz
