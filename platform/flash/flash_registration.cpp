/*
 * Enters makeFlashPlayer in the maker table; a Flash control loaded before this has run finds no
 * maker.
 */
#include "embedded_widgets.h"
#include "flash_host.h"

namespace ykt::platform {

void registerFlashPlayer() { registerEmbeddedWidget(ControlKind::FlashPlayer, makeFlashPlayer); }

}  // namespace ykt::platform
