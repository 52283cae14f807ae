#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design.h"

namespace ykt {

class Form;

// A row of a list view in report view: its text and three sub-items.
struct ListRow {
    std::string text;
    std::array<std::string, 3> subItems;
};

struct ListColumn {
    std::string text;
    double width = 0;  // twips
};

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

    // Text box: writing a different text raises its Change event, as typing does.
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // Option button: choosing one clears the other options of its container.
    bool value() const { return value_; }
    void setValue(bool value);

    // Asks the desktop to put the input focus here (a text box).
    void setFocus();

    // List view (rows counted from 0; -1: no row).
    const std::vector<ListColumn>& columns() const { return columns_; }
    void addColumn(const std::string& text, double width);
    const std::vector<ListRow>& rows() const { return rows_; }
    int addRow(const std::string& text);  // at the end; returns its index
    void removeRow(int row);
    // A row to change in place: asking for it counts as a change.
    ListRow& row(int row);
    void setRow(int row, const ListRow& value);
    int selectedRow() const { return selectedRow_; }
    void setSelectedRow(int row);  // selects only: no ItemClick
    void ensureVisible(int row);
    int rowToShow() const { return rowToShow_; }

    // Grows at every change of this control, so that a painter can tell which
    // controls to paint again.
    std::uint64_t revision() const { return revision_; }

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
    std::vector<ListColumn> columns_;
    std::vector<ListRow> rows_;
    int selectedRow_ = -1;
    int rowToShow_ = -1;
    std::uint64_t revision_ = 0;
};

}  // namespace ykt
