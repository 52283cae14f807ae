#pragma once

#include <QPainter>

#include "form.h"
#include "picture_store.h"

namespace ykt::platform {

// Where the pointer is on a form, for the looks that follow it.
struct PointerState {
    const Control* hovered = nullptr;
    const Control* pressed = nullptr;
};

// Paints a form's client area in design pixels: its colour and picture,
// then its controls from the bottom of the stacking order to the top,
// each container's children clipped to its client area.
void paintForm(QPainter& painter, const Form& form, PictureStore& pictures, PointerState pointer);

}  // namespace ykt::platform
