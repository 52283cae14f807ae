#pragma once

#include <QImage>

#include "design.h"

namespace ykt::placeholders {

// The placeholder for one picture at exactly its declared size, drawn as its
// file name's style says (picture_plan.h).
QImage paintPlaceholder(const PictureRef& picture);

}  // namespace ykt::placeholders
