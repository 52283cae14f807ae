#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "event_script.h"

namespace {

// Events played by this process, printed at its end for the campaign's figure.
long long eventsPlayed = 0;

// The parent of parallel jobs plays none.
void printEventsPlayed() {
    if (eventsPlayed > 0) std::fprintf(stderr, "dispatch_fuzz: %lld events played\n", eventsPlayed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(printEventsPlayed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eventsPlayed += ykt::fuzz::playEventScript(data, size);
    return 0;
}
