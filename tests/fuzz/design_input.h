#pragma once

#include <cstddef>
#include <cstdint>

namespace ykt::fuzz {

// Reads one fuzz input as the text of a design file. The reader must give a
// design or throw a DesignError whose message begins with the file's name;
// a design it gives must build a form whose controls can be placed and
// hit-tested. Anything else aborts.
void readDesignInput(const std::uint8_t* data, std::size_t size);

}  // namespace ykt::fuzz
