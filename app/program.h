#pragma once

#include <string>

namespace ykt {

class Registry;

// Registers every screen kind the program has.
void registerScreens(Registry& registry);

// The first window: the start-up screen where it exists, else the main menu,
// else the first screen registered.
std::string firstScreen(const Registry& registry);

}  // namespace ykt
