#pragma once

#include "services.h"

namespace ykt::platform {

// Modal message boxes; a box without a title shows the application's title.
class MessageBoxes : public ykt::MessageBoxes {
public:
    BoxAnswer show(const std::string& text, BoxStyle style, const std::string& title) override;
};

}  // namespace ykt::platform
