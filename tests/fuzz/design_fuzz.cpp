/*
 * Passes each libFuzzer input to readDesignInput, which does the checking.
 */
#include <cstddef>
#include <cstdint>

#include "design_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ykt::fuzz::readDesignInput(data, size);
    return 0;
}
