#include "page_group.h"

#include "registry.h"

namespace ykt {

void showOnly(Registry& registry, std::string_view screen, const std::vector<std::string_view>& members,
              std::string_view shown) {
    for (std::string_view member : members) registry.ctl(screen, member).setVisible(member == shown);
}

}  // namespace ykt
