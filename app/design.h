#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "failure.h"

namespace ykt {

// A colour as stored in a design: 0x00BBGGRR, or with the high bit set a
// reference to a system colour whose index is the low byte.
using Colour = std::uint32_t;
inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kButtonText = 0x80000012;

// A picture that travels with a design: the file below the application
// folder's picture folder, its pixel size, and what it shows (the placeholder
// generator draws this text when no real picture is there).
struct PictureRef {
    std::string file;
    int widthPx = 0;
    int heightPx = 0;
    std::string role;
    int hotX = 0;  // hot point, for pictures used as pointers
    int hotY = 0;
};

struct Font {
    std::string face = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charset = 0;
};

enum class ControlKind {
    Label,
    Image,
    PictureBox,
    Frame,
    Line,
    Timer,
    TextBox,
    OptionButton,
    ListView,
    OleContainer,
    PictureButton,  // the ARButton control
    MediaPlayer,
    FlashPlayer,
};

const char* kindName(ControlKind kind);
std::optional<ControlKind> kindFromName(const std::string& name);

inline constexpr int kCustomPointer = 99;

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool contains(double x, double y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

// How an embedded media player plays its source; the defaults are the player's own.
struct MediaSettings {
    bool autoStart = true;
    int playCount = 1;  // times the media plays through
    int volume = 50;    // of 100
    bool mute = false;
    std::string uiMode = "full";  // "full": its own controls under the picture; "none": the picture only
    bool contextMenu = true;
};

// The stored settings of one control. Each kind uses the fields that apply
// to it; the rest keep their defaults.
struct ControlDesign {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string container;  // empty: the screen itself
    Rect rect;
    bool visible = true;
    bool enabled = true;
    int mousePointer = 0;
    std::optional<PictureRef> mouseIcon;

    std::string caption;
    Font font;
    Colour foreColor = kButtonText;
    Colour backColor = kButtonFace;
    int backStyle = 1;    // labels: 0 transparent, 1 opaque
    bool wordWrap = false;
    int borderStyle = 0;  // picture boxes: 0 none, 1 thin; picture buttons: 0..3

    std::optional<PictureRef> picture;
    bool stretch = false;

    // Line: end points in twips, colour, width in pixels.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour borderColor = 0;
    int borderWidth = 1;

    int interval = 0;  // Timer, in milliseconds

    // Picture button.
    int style = 0;  // 1: picture face
    Colour foreColorOnMouse = kButtonText;
    Colour backColorOnMouse = kButtonFace;
    std::optional<PictureRef> pictureOn;
    std::optional<PictureRef> pictureDown;

    // Text box, option button, media and Flash players.
    std::string text;
    std::string passwordChar;
    bool value = false;
    std::string source;  // media path or movie path, as stored
    MediaSettings media;
};

enum class WindowStyle { FullScreen, Bordered, Borderless };

struct ScreenDesign {
    std::string kind;
    std::string caption;
    WindowStyle window = WindowStyle::FullScreen;
    Rect client{0, 0, 15360, 11520};
    bool controlBox = true;
    bool moveable = true;
    bool showInTaskbar = true;
    std::optional<PictureRef> picture;
    std::optional<PictureRef> icon;
    Colour backColor = kButtonFace;
    int mousePointer = 0;
    std::vector<ControlDesign> controls;  // stacking order, top first
};

class DesignError : public NumberedError {
public:
    explicit DesignError(const std::string& text) : NumberedError(FailureKind::Design, text) {}
};

// Reads a design from its text; `origin` names the file in every message.
ScreenDesign parseDesign(const std::string& text, const std::string& origin);
ScreenDesign loadDesignFile(const std::string& path);

// Every picture a design names, each once, in the order first met.
std::vector<PictureRef> picturesOf(const ScreenDesign& design);
// The pictures a screen paints: those of picturesOf but its icon and pointers.
std::vector<PictureRef> paintedPicturesOf(const ScreenDesign& design);

}  // namespace ykt
