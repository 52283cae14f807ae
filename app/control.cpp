#include "control.h"

#include "form.h"
#include "twips.h"

namespace ykt {

namespace {

Rect sizedToPicture(Rect rect, const std::optional<PictureRef>& picture) {
    if (picture) {
        rect.width = pixelsToTwips(picture->widthPx);
        rect.height = pixelsToTwips(picture->heightPx);
    }
    return rect;
}

}  // namespace

Control::Control(Form& form, const ControlDesign& design, int index, int container)
    : form_(form),
      design_(design),
      index_(index),
      container_(container),
      visible_(design.visible),
      enabled_(design.enabled),
      caption_(design.caption),
      rect_(design.rect),
      picture_(design.picture),
      text_(design.text),
      value_(design.value) {
    if (design.kind == ControlKind::Image && !design.stretch) rect_ = sizedToPicture(rect_, picture_);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (design_.kind == ControlKind::Timer) form_.timerSwitched(*this);
    changed();
}

void Control::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed();
}

void Control::setLeft(double left) {
    if (rect_.left == left) return;
    rect_.left = left;
    changed();
}

void Control::setTop(double top) {
    if (rect_.top == top) return;
    rect_.top = top;
    changed();
}

void Control::setPicture(const std::optional<PictureRef>& picture) {
    picture_ = picture;
    if (design_.kind == ControlKind::Image && !design_.stretch) rect_ = sizedToPicture(rect_, picture_);
    changed();
}

void Control::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    changed();
}

void Control::setValue(bool value) {
    if (value_ == value) return;
    value_ = value;
    changed();
}

void Control::changed() { form_.touch(); }

}  // namespace ykt
