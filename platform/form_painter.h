#pragma once

#include <QPainter>

#include "caption_layouts.h"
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
// each container's children clipped to its client area. With `needed` (design
// pixels), the controls that lie wholly outside it are left out.
void paintForm(QPainter& painter, const Form& form, PictureStore& pictures, CaptionLayouts& captions,
               PointerState pointer, const QRectF& needed = QRectF());

// The part of the client area (design pixels) that painting a control may
// touch while it is shown; empty for timers and for the controls that are
// widgets drawing themselves.
QRectF paintedArea(const Form& form, const Control& control);

}  // namespace ykt::platform
