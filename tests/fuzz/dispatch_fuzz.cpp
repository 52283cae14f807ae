#include <cstddef>
#include <cstdint>

#include "event_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ykt::fuzz::playEventScript(data, size);
    return 0;
}
