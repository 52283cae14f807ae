/*
 * Turns the JSON text of a screen design into a ScreenDesign and throws a DesignError at the first
 * fault it meets. loadDesignFile reads the file and hands its text to parseDesign, which reads the
 * screen's own fields and then each control through readControl. Containers are checked only after
 * that, since a control may name one that is listed later. Nested objects get a Reader of their
 * own whose place text extends the outer one, so a message leads from the file down to the field.
 * The picture lists at the end work on a finished design.
 */
#include "design.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "twips.h"

namespace ykt {

namespace {

using Json = nlohmann::json;

struct KindName {
    ControlKind kind;
    const char* name;
};

// Searched in both directions, by kindName and kindFromName. A kind without a row here cannot be
// read from a design and is shown as "?". The texts are what designs contain, and two differ from
// their enumerators: "OLE" and "ARButton".
constexpr KindName kKinds[] = {
    {ControlKind::Label, "Label"},
    {ControlKind::Image, "Image"},
    {ControlKind::PictureBox, "PictureBox"},
    {ControlKind::Frame, "Frame"},
    {ControlKind::Line, "Line"},
    {ControlKind::Timer, "Timer"},
    {ControlKind::TextBox, "TextBox"},
    {ControlKind::OptionButton, "OptionButton"},
    {ControlKind::ListView, "ListView"},
    {ControlKind::OleContainer, "OLE"},
    {ControlKind::PictureButton, "ARButton"},
    {ControlKind::MediaPlayer, "MediaPlayer"},
    {ControlKind::FlashPlayer, "FlashPlayer"},
};

// Whether a number converts to int without leaving its range.
bool fitsInt(double v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

// The message in Reader::font spells this number out, so the two must change together.
constexpr double kLargestFontSize = 1000;  // points

bool withinPlaceLimit(double twips) { return twips >= -kPlaceLimitTwips && twips <= kPlaceLimitTwips; }
const std::string kPlaceLimitText = "must lie within " + std::to_string(static_cast<int>(kPlaceLimitTwips)) + " twips";

// Reads fields of one JSON object, naming the file and the object in every fault.
class Reader {
public:
    // Keeps only a reference, so the JSON object must outlive the Reader. Throwing here means that
    // every finished Reader holds an object, which the lookups by key rely on.
    Reader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) fail("is not an object");
    }

    [[noreturn]] void fail(const std::string& fault) const { throw DesignError(where_ + ": " + fault); }

    bool has(const char* key) const { return object_.contains(key); }

    // The fallback stands in for an absent key only: a key that is present with null or another
    // type is a fault. The other readers with a fallback keep the same rule.
    std::string text(const char* key, std::string fallback = {}) const {
        if (!has(key)) return fallback;
        const Json& v = object_.at(key);
        if (!v.is_string()) fail(std::string("\"") + key + "\" must be a text");
        return v.get<std::string>();
    }

    // Only absence is a fault here; an empty text passes, so callers that cannot use one test for
    // it themselves.
    std::string requiredText(const char* key) const {
        if (!has(key)) fail(std::string("\"") + key + "\" is missing");
        return text(key);
    }

    double number(const char* key, double fallback) const {
        if (!has(key)) return fallback;
        const Json& v = object_.at(key);
        if (!v.is_number()) fail(std::string("\"") + key + "\" must be a number");
        return v.get<double>();
    }

    int integer(const char* key, int fallback) const {
        double v = number(key, fallback);
        // The range test has to come first, because converting a double outside int's range is
        // undefined. 3.0 is accepted as 3, while 3.5 differs from its converted value and is
        // refused.
        if (!fitsInt(v) || v != static_cast<int>(v)) fail(std::string("\"") + key + "\" must be a whole number");
        return static_cast<int>(v);
    }

    bool flag(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        const Json& v = object_.at(key);
        if (!v.is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
        return v.get<bool>();
    }

    // Colours are written as hexadecimal texts ("0x8000000F") or as numbers.
    Colour colour(const char* key, Colour fallback) const {
        if (!has(key)) return fallback;
        const Json& v = object_.at(key);
        // The parser stores a whole number without a minus sign as unsigned; negative and
        // fractional numbers miss both branches and reach the fault at the end.
        if (v.is_number_unsigned()) return v.get<Colour>();
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // At most ten characters: "0x" and eight digits, as many as 32 bits hold. A bare "0x"
            // is refused.
            if (s.size() > 2 && s.size() <= 10 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
                std::size_t used = 0;
                try {
                    unsigned long parsed = std::stoul(s.substr(2), &used, 16);
                    // stoul stops quietly at the first character that is no hex digit. "0x12G4"
                    // uses 2 of its 4 characters after the prefix and so is refused. When it finds
                    // no digits at all it throws, and the empty catch leads to the same message
                    // below.
                    if (used == s.size() - 2) return static_cast<Colour>(parsed);
                } catch (const std::exception&) {
                }
            }
        }
        fail(std::string("\"") + key + "\" must be a colour such as \"0x8000000F\"");
    }

    // The key must exist: callers test for it first, so that its absence gives a DesignError, or a
    // default, instead of the JSON library's own exception.
    std::vector<double> numbers(const char* key, std::size_t count) const {
        const Json& v = object_.at(key);
        if (!v.is_array() || v.size() != count) fail(std::string("\"") + key + "\" must hold " + std::to_string(count) + " numbers");
        std::vector<double> out;
        for (const Json& n : v) {
            if (!n.is_number()) fail(std::string("\"") + key + "\" must hold numbers only");
            out.push_back(n.get<double>());
        }
        return out;
    }

    std::optional<PictureRef> picture(const char* key) const {
        if (!has(key)) return std::nullopt;
        Reader p(object_.at(key), where_ + ": \"" + key + "\"");
        PictureRef ref;
        ref.file = p.requiredText("file");
        // The empty test stands before front(), which needs at least one character. Two dots are
        // refused anywhere in the name, so "a..b" fails as well.
        if (ref.file.empty() || ref.file.find("..") != std::string::npos || ref.file.front() == '/')
            p.fail("\"file\" must be a plain relative name");
        if (!p.has("size")) p.fail("\"size\" is missing");
        std::vector<double> size = p.numbers("size", 2);
        // Checked before the casts, which would be undefined for values outside int's range.
        if (!fitsInt(size[0]) || !fitsInt(size[1])) p.fail("\"size\" is out of range");
        ref.widthPx = static_cast<int>(size[0]);
        ref.heightPx = static_cast<int>(size[1]);
        // Tests the converted values, because the cast drops fractions: 32.7 becomes 32, but 0.5
        // becomes 0 and is refused here.
        if (ref.widthPx <= 0 || ref.heightPx <= 0) p.fail("\"size\" must be positive");
        ref.role = p.text("role");
        if (p.has("hotSpot")) {
            std::vector<double> hot = p.numbers("hotSpot", 2);
            if (!fitsInt(hot[0]) || !fitsInt(hot[1])) p.fail("\"hotSpot\" is out of range");
            ref.hotX = static_cast<int>(hot[0]);
            ref.hotY = static_cast<int>(hot[1]);
        }
        return ref;
    }

    Font font(const char* key) const {
        Font f;
        if (!has(key)) return f;
        Reader r(object_.at(key), where_ + ": \"" + key + "\"");
        // Each fallback is the value already in f, so an absent key keeps the default from
        // design.h.
        f.face = r.text("face", f.face);
        f.size = r.number("size", f.size);
        if (!(f.size > 0 && f.size <= kLargestFontSize)) r.fail("\"size\" must be more than 0 and at most 1000 points");
        f.bold = r.flag("bold", false);
        f.italic = r.flag("italic", false);
        f.underline = r.flag("underline", false);
        // The default depends on the face, which must therefore be read before it: "Arial" without
        // a charset gets 178, any other face 0. A charset in the design wins over both.
        f.charset = r.integer("charset", f.face == "Arial" ? 178 : 0);
        return f;
    }

    // Places and sizes in twips, within the place limit.
    std::vector<double> places(const char* key, std::size_t count) const {
        std::vector<double> out = numbers(key, count);
        for (double v : out)
            if (!withinPlaceLimit(v)) fail(std::string("\"") + key + "\" " + kPlaceLimitText);
        return out;
    }

    Rect rect(const char* key) const {
        if (!has(key)) return {};
        std::vector<double> r = places(key, 4);
        // The order is left, top, width, height. Places may be negative and a size may be zero; an
        // absent key gives a rectangle of zeros.
        if (r[2] < 0 || r[3] < 0) fail(std::string("\"") + key + "\" must not have a negative size");
        return {r[0], r[1], r[2], r[3]};
    }

    const Json& at(const char* key) const { return object_.at(key); }

private:
    const Json& object_;
    std::string where_;
};

// Passes the struct's own defaults as fallbacks, so that they are kept in one place, and refuses
// values outside the ranges given there.
MediaSettings readMediaSettings(const Json& json, const std::string& where) {
    Reader r(json, where);
    MediaSettings m;
    m.autoStart = r.flag("autoStart", m.autoStart);
    m.playCount = r.integer("playCount", m.playCount);
    if (m.playCount < 1) r.fail("\"playCount\" must be 1 or more");
    m.volume = r.integer("volume", m.volume);
    if (m.volume < 0 || m.volume > 100) r.fail("\"volume\" must lie between 0 and 100");
    m.mute = r.flag("mute", m.mute);
    m.uiMode = r.text("uiMode", m.uiMode);
    if (m.uiMode != "full" && m.uiMode != "none") r.fail("\"uiMode\" must be \"full\" or \"none\"");
    m.contextMenu = r.flag("contextMenu", m.contextMenu);
    return m;
}

// Reads the fields of every kind whatever the control's kind is, and demands only what that kind
// cannot do without. Until the name is known, faults give the control's position, counted from 1.
ControlDesign readControl(const Json& json, const std::string& origin, std::size_t index) {
    std::string where = origin + ": control " + std::to_string(index + 1);
    Reader r(json, where);
    ControlDesign c;
    c.name = r.requiredText("name");
    if (c.name.empty()) r.fail("\"name\" is empty");
    // A second Reader on the same object, so that faults from here on give the control's name.
    Reader named(json, origin + ": control \"" + c.name + "\"");
    std::string kind = named.requiredText("kind");
    auto parsedKind = kindFromName(kind);
    if (!parsedKind) named.fail("unknown kind \"" + kind + "\"");
    c.kind = *parsedKind;
    // Only stored here; parseDesign looks the container up once all controls are read.
    c.container = named.text("container");
    c.rect = named.rect("rect");
    c.visible = named.flag("visible", true);
    c.enabled = named.flag("enabled", true);
    c.mousePointer = named.integer("mousePointer", 0);
    c.mouseIcon = named.picture("mouseIcon");
    if (c.mousePointer == kCustomPointer && !c.mouseIcon) named.fail("a custom pointer needs \"mouseIcon\"");
    c.caption = named.text("caption");
    c.font = named.font("font");
    c.foreColor = named.colour("foreColor", kButtonText);
    c.backColor = named.colour("backColor", kButtonFace);
    c.backStyle = named.integer("backStyle", 1);
    c.wordWrap = named.flag("wordWrap", false);
    // The default needs the kind read above. A picture box gets a thin border, which also shifts
    // its children through Form::clientInset.
    c.borderStyle = named.integer("borderStyle", c.kind == ControlKind::PictureBox ? 1 : 0);
    c.picture = named.picture("picture");
    c.stretch = named.flag("stretch", false);
    if (c.kind == ControlKind::Line) {
        if (!named.has("line")) named.fail("a line needs \"line\": [x1, y1, x2, y2]");
        std::vector<double> l = named.places("line", 4);
        c.x1 = l[0], c.y1 = l[1], c.x2 = l[2], c.y2 = l[3];
    }
    c.borderColor = named.colour("borderColor", 0);
    c.borderWidth = named.integer("borderWidth", 1);
    c.interval = named.integer("interval", 0);
    // An absent interval reads as 0, so this also refuses a timer that has none.
    if (c.kind == ControlKind::Timer && c.interval <= 0) named.fail("a timer needs a positive \"interval\"");
    c.style = named.integer("style", 0);
    // The colours under the pointer fall back to the normal ones, which must be read first: a
    // button that sets only its backColor keeps it while the pointer is over it.
    c.foreColorOnMouse = named.colour("foreColorOnMouse", c.foreColor);
    c.backColorOnMouse = named.colour("backColorOnMouse", c.backColor);
    c.pictureOn = named.picture("pictureOn");
    c.pictureDown = named.picture("pictureDown");
    if (c.kind == ControlKind::PictureButton && c.style == 1 && !c.picture)
        named.fail("a picture button needs \"picture\"");
    c.text = named.text("text");
    c.passwordChar = named.text("passwordChar");
    c.value = named.flag("value", false);
    c.source = named.text("source");
    if (named.has("player")) c.media = readMediaSettings(named.at("player"), origin + ": control \"" + c.name + "\": \"player\"");
    return c;
}

// The same two kinds that Form::hitIn descends into. A kind added only here could hold controls
// that no pointer would reach.
bool isContainer(ControlKind kind) { return kind == ControlKind::PictureBox || kind == ControlKind::Frame; }

}  // namespace

const char* kindName(ControlKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    return "?";
}

// The match is exact, upper and lower case included.
std::optional<ControlKind> kindFromName(const std::string& name) {
    for (const KindName& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

ScreenDesign parseDesign(const std::string& text, const std::string& origin) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {  // syntax, and numbers too large for a double
        // Translated so that failureNumber reports a design fault (2); the library's own exception
        // would count as a component failure (4).
        throw DesignError(origin + ": not a readable design (" + e.what() + ")");
    }
    Reader r(json, origin);
    ScreenDesign d;
    d.kind = r.requiredText("kind");
    d.caption = r.text("caption");
    std::string window = r.text("window", "full");
    if (window == "full")
        d.window = WindowStyle::FullScreen;
    else if (window == "bordered")
        d.window = WindowStyle::Bordered;
    else if (window == "borderless")
        d.window = WindowStyle::Borderless;
    else
        r.fail("\"window\" must be \"full\", \"bordered\" or \"borderless\"");
    // Tested first because rect returns zeros for an absent key, which would wipe out the default
    // client area.
    if (r.has("client")) d.client = r.rect("client");
    // The default follows the window style read above and replaces the one in ScreenDesign:
    // without a setting, only a bordered window has a control box. showInTaskbar works the same
    // way.
    d.controlBox = r.flag("controlBox", d.window == WindowStyle::Bordered);
    d.moveable = r.flag("moveable", true);
    d.showInTaskbar = r.flag("showInTaskbar", d.window == WindowStyle::Bordered);
    d.picture = r.picture("picture");
    d.icon = r.picture("icon");
    d.backColor = r.colour("backColor", kButtonFace);
    d.mousePointer = r.integer("mousePointer", 0);

    if (!r.has("controls")) return d;
    const Json& controls = r.at("controls");
    if (!controls.is_array()) r.fail("\"controls\" must be a list");
    std::set<std::string> names;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ControlDesign c = readControl(controls[i], origin, i);
        // Names must be unique because containers are named by them and Form finds controls
        // through them; its map would keep only the first of two.
        if (!names.insert(c.name).second) throw DesignError(origin + ": control \"" + c.name + "\" is listed twice");
        d.controls.push_back(std::move(c));
    }
    // Every container that passes here exists, which Form's constructor relies on when it looks
    // containers up by name.
    for (const ControlDesign& c : d.controls) {
        if (c.container.empty()) continue;
        auto holder = std::find_if(d.controls.begin(), d.controls.end(),
                                   [&](const ControlDesign& o) { return o.name == c.container; });
        if (holder == d.controls.end())
            throw DesignError(origin + ": control \"" + c.name + "\" lies in \"" + c.container + "\", which does not exist");
        if (!isContainer(holder->kind))
            throw DesignError(origin + ": control \"" + c.name + "\" lies in \"" + c.container +
                              "\", which is not a picture box or frame");
        std::size_t depth = 0;
        double left = c.rect.left + holder->rect.left, top = c.rect.top + holder->rect.top;
        // Climbs from the holder to the screen, adding up places: a control at 300 in a frame at
        // 1000 in a picture box at 2000 ends at 3300.
        for (const ControlDesign* up = &*holder; !up->container.empty(); ++depth) {
            // The name test catches loops through c itself, also a control that names itself as
            // container. The depth limit ends a climb into a loop without c, such as c in A, A in
            // B, B in A, which would otherwise never stop.
            if (up->container == c.name || depth > d.controls.size())
                throw DesignError(origin + ": control \"" + c.name + "\" lies inside itself");
            auto next = std::find_if(d.controls.begin(), d.controls.end(),
                                     [&](const ControlDesign& o) { return o.name == up->container; });
            // Not reported here: the outer loop reports a missing container at the control that
            // names it.
            if (next == d.controls.end()) break;
            up = &*next;
            left += up->rect.left;
            top += up->rect.top;
        }
        // Its place on the screen, through its containers.
        if (!withinPlaceLimit(left) || !withinPlaceLimit(top))
            throw DesignError(origin + ": control \"" + c.name + "\" lies beyond " +
                              std::to_string(static_cast<int>(kPlaceLimitTwips)) + " twips from the screen's corner");
    }
    return d;
}

ScreenDesign loadDesignFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DesignError(path + ": the design file cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, and parseDesign then refuses it as unreadable.
    text << in.rdbuf();
    if (in.bad()) throw DesignError(path + ": the design file cannot be read");
    return parseDesign(text.str(), path);
}

namespace {

std::vector<PictureRef> picturesOf(const ScreenDesign& design, bool iconsToo) {
    std::vector<PictureRef> out;
    std::set<std::string> seen;
    auto add = [&](const std::optional<PictureRef>& p) {
        // The file name alone decides what counts as the same picture: if two controls name one
        // file with different sizes or roles, the first entry stands for both.
        if (p && seen.insert(p->file).second) out.push_back(*p);
    };
    add(design.picture);
    if (iconsToo) add(design.icon);
    for (const ControlDesign& c : design.controls) {
        add(c.picture);
        add(c.pictureOn);
        add(c.pictureDown);
        if (iconsToo) add(c.mouseIcon);
    }
    return out;
}

}  // namespace

std::vector<PictureRef> picturesOf(const ScreenDesign& design) { return picturesOf(design, true); }
std::vector<PictureRef> paintedPicturesOf(const ScreenDesign& design) { return picturesOf(design, false); }

}  // namespace ykt
