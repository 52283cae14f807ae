#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "design.h"

namespace ykt::placeholders {

// How a placeholder is drawn, read from its file name. Design authors name
// their pictures by these rules (the base name is the name without folders and
// extension, split into words at '-'):
//   - last word "on"   (btn-on.jpg):   the pointer-over look: brighter colours
//                                      and a yellow highlight frame;
//   - last word "down" (btn-down.jpg): the pressed look: darker, its content
//                                      shifted down-right, a sunken border;
//   - first word "door": an exit door, drawn as a door: closed with an arrow
//                        (common/door.jpg), or open when a later word is
//                        "open" (common/door-open.jpg);
//   - first word "hand": the pointing hand (common/hand.png, 32x32), drawn on
//                        a transparent background with the fingertip at the
//                        picture's hot spot.
// Every other picture shows its role text on a colour of its own.
enum class Look { Normal, PointerOver, Pressed };
enum class Drawing { RoleText, ClosedDoor, OpenDoor, Hand };

struct PictureStyle {
    Drawing drawing = Drawing::RoleText;
    Look look = Look::Normal;
};

PictureStyle styleOfFile(const std::string& file);

// The file name without its look word, so that the looks of one button share
// their colour.
std::string familyOfFile(const std::string& file);

enum class PictureFormat { Jpeg, Png };
PictureFormat formatOfFile(const std::string& file);

class PlanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every picture the designs name, each file once, checked so that it can be
// made: a .jpg/.jpeg/.png name, a plain relative path with '/' between
// folders, and one size and hot spot wherever it is named. The first role
// met is the one drawn. Throws PlanError (or DesignError for an unreadable
// design) naming the design file.
std::vector<PictureRef> planPictures(const std::vector<std::string>& designFiles);

}  // namespace ykt::placeholders
