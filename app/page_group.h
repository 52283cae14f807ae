#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace ykt {

class Registry;

// A page group: layers at one place of which one is shown and the others
// hidden, each member written in the listed order. An empty `shown` hides
// them all, which reveals the base page beneath.
void showOnly(Registry& registry, std::string_view screen, std::initializer_list<std::string_view> members,
              std::string_view shown);
void showOnly(Registry& registry, std::string_view screen, std::span<const std::string_view> members,
              std::string_view shown);

// One frame of a timer chain: each member, in the listed order, becomes
// visible when `shown` names it and hidden otherwise.
void showFrame(Registry& registry, std::string_view screen, std::span<const std::string_view> members,
               std::span<const std::string_view> shown);

}  // namespace ykt
