/*
 * Picks the first window's kind by preference, then by registration order; empty without any
 * registration.
 */
#include "program.h"

#include "registry.h"

namespace ykt {

std::string firstScreen(const Registry& registry) {
    for (const char* kind : {"acod1", "aindex"})
        if (registry.has(kind)) return kind;
    return registry.kinds().empty() ? std::string() : registry.kinds().front();
}

}  // namespace ykt
