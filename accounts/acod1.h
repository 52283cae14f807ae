#pragma once

#include <memory>

#include "screen.h"
#include "user_store.h"

namespace ykt {

// The start-up screen: the user list under its cover, the quick-fill
// buttons, the routing of the chosen name through the stacked OK buttons,
// and the account editor. The screen object owns its user store for the run.
//
// Over "Database.mdb" in the application folder.
std::unique_ptr<Screen> newAcod1(Registry& registry);
// Over the given store.
std::unique_ptr<Screen> newAcod1Over(Registry& registry, std::unique_ptr<UserStore> store);

}  // namespace ykt
