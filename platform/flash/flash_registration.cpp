#include "embedded_widgets.h"
#include "flash_player.h"

namespace ykt::platform {

void registerFlashPlayer() { registerEmbeddedWidget(ControlKind::FlashPlayer, makeFlashPlayer); }

}  // namespace ykt::platform
