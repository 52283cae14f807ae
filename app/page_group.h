#pragma once

#include <initializer_list>
#include <string_view>

namespace ykt {

class Registry;

// A page group: layers at one place of which one is shown and the others
// hidden, each member written in the listed order. An empty `shown` hides
// them all, which reveals the base page beneath.
void showOnly(Registry& registry, std::string_view screen, std::initializer_list<std::string_view> members,
              std::string_view shown);
// The same for a group whose pages are shown together, such as a pair: each
// member in `shown` is shown, every other one hidden.
void showOnlyThese(Registry& registry, std::string_view screen, std::initializer_list<std::string_view> members,
                   std::initializer_list<std::string_view> shown);

}  // namespace ykt
