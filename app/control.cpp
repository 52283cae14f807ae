/*
 * Holds the live state of one control, starting from its design values. A change is stored,
 * counted in the revision and passed to the form through changed; some kinds of control also need
 * the form to act, for timers, option groups and text events.
 */
#include "control.h"

#include "events.h"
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
    // Called after enabled_ is updated, so the form sees the new state.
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
    // An image that does not stretch takes its picture's size; without a picture it keeps the last
    // size.
    if (design_.kind == ControlKind::Image && !design_.stretch) rect_ = sizedToPicture(rect_, picture_);
    changed();
}

void Control::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    changed();
    // Raised last, so a handler already reads the new text. Setting an equal text returns early
    // and raises nothing.
    if (design_.kind == ControlKind::TextBox) form_.raise(*this, Event::Change);
}

void Control::setValue(bool value) {
    if (value_ == value) return;
    value_ = value;
    // Turning an option on clears the others; turning it off selects no replacement.
    if (value && design_.kind == ControlKind::OptionButton) form_.clearOtherOptions(*this);
    changed();
}

void Control::setFocus() { form_.requestFocus(*this); }

void Control::addColumn(const std::string& text, double width) {
    columns_.push_back({text, width});
    changed();
}

int Control::addRow(const std::string& text) {
    rows_.push_back({text, {}});
    changed();
    return static_cast<int>(rows_.size()) - 1;
}

void Control::removeRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    rows_.erase(rows_.begin() + row);
    // Keeps the selection on the same row: with row 3 selected, removing row 1 makes it 2, and
    // removing row 3 makes it -1.
    if (selectedRow_ == row)
        selectedRow_ = -1;
    else if (selectedRow_ > row)
        --selectedRow_;
    if (rowToShow_ >= static_cast<int>(rows_.size())) rowToShow_ = -1;
    changed();
}

ListRow& Control::row(int row) {
    ListRow& asked = rows_.at(static_cast<std::size_t>(row));
    // The caller may write through the reference, so even a plain read counts as a change. Adding
    // or removing rows can invalidate the reference.
    changed();
    return asked;
}

void Control::setRow(int row, const ListRow& value) {
    rows_.at(static_cast<std::size_t>(row)) = value;
    changed();
}

void Control::setSelectedRow(int row) {
    // -1 is accepted and clears the selection; other values out of range are ignored.
    if (row < -1 || row >= static_cast<int>(rows_.size())) return;
    selectedRow_ = row;
    changed();
}

void Control::ensureVisible(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    rowToShow_ = row;
    changed();
}

void Control::changed() {
    ++revision_;
    form_.touch();
}

}  // namespace ykt
