/*
 * Works out which part of a widget's place in the window stays visible beside the controls painted
 * by the form. Stacking is decided by comparing the two controls' paths of container indexes, and
 * places are cut to the containers' client areas before one is taken from the other.
 */
#include "stacking.h"

#include <algorithm>
#include <vector>

namespace ykt::platform {

namespace {

// The control's containers from the screen down, then the control itself.
std::vector<int> pathOf(const Form& form, const Control& c) {
    std::vector<int> path{c.index()};
    // A negative container index marks a control that lies directly on the screen and ends the
    // climb.
    for (int up = c.container(); up >= 0; up = form.controls()[up]->container()) path.push_back(up);
    std::reverse(path.begin(), path.end());
    return path;
}

bool painted(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::Image:
        case ControlKind::PictureBox:
        case ControlKind::Frame:
        case ControlKind::PictureButton: return true;
        default: return false;
    }
}

// Where a control can be seen: its rectangle cut to its containers' client areas.
QRect visiblePlace(const Form& form, const Control& c, const WindowMapping& mapping) {
    QRect place = mapping.toWindow(form.placeOnScreen(c));
    for (int up = c.container(); up >= 0; up = form.controls()[up]->container()) {
        const Control& holder = *form.controls()[up];
        Rect client = form.placeOnScreen(holder);
        const double inset = Form::clientInset(holder);
        // The inset counts on both sides: with an inset of 2, a holder at left 10 and 100 wide has
        // a client area at 12, 96 wide.
        client = {client.left + inset, client.top + inset, client.width - 2 * inset, client.height - 2 * inset};
        place &= mapping.toWindow(client);
    }
    return place;
}

}  // namespace

// The first difference decides: of paths 2,5 and 2,7 the one with 5 is on top. If one path is the
// start of the other, as 2 is of 2,5, the longer one is on top. A control is not above itself.
bool stacksAbove(const Form& form, const Control& a, const Control& b) {
    const std::vector<int> pa = pathOf(form, a);
    const std::vector<int> pb = pathOf(form, b);
    const std::size_t common = std::min(pa.size(), pb.size());
    for (std::size_t i = 0; i < common; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i];  // siblings: the first listed is on top
    return pa.size() > pb.size();                  // inside the other: drawn over it
}

QRegion uncoveredPart(const Form& form, const Control& widget, const WindowMapping& mapping,
                      const std::function<bool(const Control&)>& isWidget) {
    const QRect place = visiblePlace(form, widget, mapping);
    QRegion shown(place);
    for (const auto& c : form.controls()) {
        // Other widgets are left out, as are controls that paint nothing or are hidden; none of
        // them cuts a hole.
        if (c.get() == &widget || isWidget(*c) || !painted(c->kind()) || !form.shownOnScreen(*c)) continue;
        if (!stacksAbove(form, *c, widget)) continue;
        const QRect cover = visiblePlace(form, *c, mapping) & place;
        if (!cover.isEmpty()) shown -= cover;
    }
    return shown;
}

}  // namespace ykt::platform
