#pragma once

#include <QPainter>
#include <QRectF>

#include "control.h"
#include "picture_store.h"

namespace ykt::platform {

// The look of the picture button (ARButton) in `face` (design pixels):
// a picture face shows its normal, pointer-over or pressed picture scaled to
// the face; a text face shows its caption centred on its face colour, with
// the pointer-over colours while under the pointer.
struct ButtonState {
    bool underPointer = false;
    bool pressed = false;  // the primary button is held on it, and it is under the pointer
};

void paintPictureButton(QPainter& painter, const Control& button, const QRectF& face, PictureStore& pictures,
                        ButtonState state);

}  // namespace ykt::platform
