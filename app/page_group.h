#pragma once

#include <string_view>
#include <vector>

namespace ykt {

class Registry;

// A page group: layers at one place of which one is shown and the others
// hidden, each member written in the listed order. An empty `shown` hides
// them all, which reveals the base page beneath.
void showOnly(Registry& registry, std::string_view screen, const std::vector<std::string_view>& members,
              std::string_view shown);

}  // namespace ykt
