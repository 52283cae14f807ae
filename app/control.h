#pragma once

#include <optional>
#include <string>

#include "design.h"

namespace ykt {

class Form;

// One control of a loaded form: its stored settings and the run-time changes
// that handlers make, which end with the form.
class Control {
public:
    Control(Form& form, const ControlDesign& design, int index, int container);

    const std::string& name() const { return design_.name; }
    ControlKind kind() const { return design_.kind; }
    const ControlDesign& design() const { return design_; }
    int index() const { return index_; }
    int container() const { return container_; }  // -1: the screen
    Form& form() const { return form_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // For a timer: enabling a running timer keeps its countdown; disabling stops it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    const Rect& rect() const { return rect_; }
    double left() const { return rect_.left; }
    void setLeft(double left);
    void setTop(double top);

    // An image without stretching takes the size of every picture it is given.
    const std::optional<PictureRef>& picture() const { return picture_; }
    void setPicture(const std::optional<PictureRef>& picture);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    bool value() const { return value_; }
    void setValue(bool value);

private:
    void changed();

    Form& form_;
    const ControlDesign& design_;
    int index_;
    int container_;
    bool visible_;
    bool enabled_;
    std::string caption_;
    Rect rect_;
    std::optional<PictureRef> picture_;
    std::string text_;
    bool value_;
};

}  // namespace ykt
