/*
 * Sets the visibility of a group of controls on one screen: both showOnly forms narrow down to
 * showFrame, which writes each member whether or not its state changes.
 */
#include "page_group.h"

#include <algorithm>

#include "registry.h"

namespace ykt {

void showOnly(Registry& registry, std::string_view screen, std::initializer_list<std::string_view> members,
              std::string_view shown) {
    showOnly(registry, screen, std::span<const std::string_view>(members.begin(), members.size()), shown);
}

void showOnly(Registry& registry, std::string_view screen, std::span<const std::string_view> members,
              std::string_view shown) {
    showFrame(registry, screen, members, {&shown, 1});
}

void showFrame(Registry& registry, std::string_view screen, std::span<const std::string_view> members,
               std::span<const std::string_view> shown) {
    // A name in `shown` that is not among the members has no effect.
    for (std::string_view member : members)
        registry.ctl(screen, member).setVisible(std::find(shown.begin(), shown.end(), member) != shown.end());
}

}  // namespace ykt
