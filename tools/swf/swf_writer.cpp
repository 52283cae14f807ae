/*
 * Builds an uncompressed SWF file in memory as a growing run of tags. Each public step encodes a
 * body and hands it to tag(), which appends it to tags_; finish() then puts the header in front,
 * since length and frame count are known only at the end. Bit-packed parts are made in a BitWriter
 * and aligned before they join the byte-wise body. A shape must be defined before it is placed,
 * and a depth filled before it is moved; showFrame then closes the frame.
 */
#include "swf_writer.h"

#include <algorithm>
#include <stdexcept>

namespace ykt::swf {

namespace {

enum TagCode {
    kEnd = 0,
    kShowFrame = 1,
    kDefineShape = 2,
    kSetBackgroundColor = 9,
    kPlaceObject2 = 26,
    kFileAttributes = 69,
    kMetadata = 77,
};

// Writes only the low 16 bits, low byte first; higher bits are dropped.
void putU16(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void putU32(Bytes& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

void putRgb(Bytes& out, Rgb c) {
    out.push_back(c.r);
    out.push_back(c.g);
    out.push_back(c.b);
}

// RECT: a 5-bit field width, then Xmin, Xmax, Ymin, Ymax.
void putRect(BitWriter& bits, std::int32_t xMin, std::int32_t xMax, std::int32_t yMin, std::int32_t yMax) {
    // One width serves all four fields, so the widest value decides it.
    int n = signedBitsFor({xMin, xMax, yMin, yMax});
    bits.unsignedBits(n, 5);
    for (std::int32_t v : {xMin, xMax, yMin, yMax}) bits.signedBits(v, n);
    bits.align();
}

// MATRIX with a translation only.
Bytes translation(Point at) {
    BitWriter bits;
    bits.unsignedBits(0, 1);  // no scale
    bits.unsignedBits(0, 1);  // no rotation or skew
    // A zero translation still needs one bit per field: 2 flags, 5 width bits and 2 values make 9
    // bits, padded to 2 bytes.
    int n = signedBitsFor({at.x, at.y});
    bits.unsignedBits(n, 5);
    bits.signedBits(at.x, n);
    bits.signedBits(at.y, n);
    bits.align();
    return bits.bytes();
}

// A style change record that moves the pen, and on the first path of the
// shape also picks the fill (on the right of the edges) and the outline.
void moveTo(BitWriter& bits, Point p, bool pickStyles, bool hasOutline) {
    // The reader knows these fields by position alone, so their order must stay: flags, then the
    // target point, then the style indexes that the flags announced. Styles picked on the first
    // path remain in force for the later ones.
    bits.unsignedBits(0, 1);                        // style change record
    bits.unsignedBits(0, 1);                        // no new styles
    bits.unsignedBits(pickStyles && hasOutline, 1); // line style
    bits.unsignedBits(pickStyles, 1);               // fill style 1
    bits.unsignedBits(0, 1);                        // fill style 0
    bits.unsignedBits(1, 1);                        // move to
    int n = signedBitsFor({p.x, p.y});
    bits.unsignedBits(n, 5);
    bits.signedBits(p.x, n);
    bits.signedBits(p.y, n);
    if (pickStyles) bits.unsignedBits(1, 1);              // fill style 1: the first fill
    if (pickStyles && hasOutline) bits.unsignedBits(1, 1);  // the first line style
}

void straightEdge(BitWriter& bits, Point from, Point to) {
    std::int32_t dx = to.x - from.x, dy = to.y - from.y;
    // The width is stored less two in four bits, so it runs from 2 to 17, and each delta must lie
    // between -65536 and 65535.
    int n = std::max(2, signedBitsFor({dx, dy}));
    bits.unsignedBits(1, 1);      // edge record
    bits.unsignedBits(1, 1);      // straight
    bits.unsignedBits(n - 2, 4);  // field width less two
    bits.unsignedBits(1, 1);      // general line: both deltas follow
    bits.signedBits(dx, n);
    bits.signedBits(dy, n);
}

void curvedEdge(BitWriter& bits, Point from, Point control, Point to) {
    // The anchor is measured from the control point, not from the pen. From (0, 0) through (60,
    // 120) to (90, 260) the four values are 60, 120, 30 and 140, and 140 sets the width at 9 bits.
    std::int32_t cx = control.x - from.x, cy = control.y - from.y;
    std::int32_t ax = to.x - control.x, ay = to.y - control.y;
    int n = std::max(2, signedBitsFor({cx, cy, ax, ay}));
    bits.unsignedBits(1, 1);  // edge record
    bits.unsignedBits(0, 1);  // curved
    bits.unsignedBits(n - 2, 4);
    for (std::int32_t v : {cx, cy, ax, ay}) bits.signedBits(v, n);
}

}  // namespace

// used_ starts at 8, so the first bit opens a byte before back() is touched. Writing 5 in 3 bits
// to an empty writer gives 0xA0.
void BitWriter::unsignedBits(std::uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
        if (used_ == 8) {
            bytes_.push_back(0);
            used_ = 0;
        }
        if ((value >> i) & 1u) bytes_.back() |= static_cast<std::uint8_t>(0x80u >> used_);
        ++used_;
    }
}

void BitWriter::signedBits(std::int32_t value, int bits) {
    // Masking keeps the low two's complement bits: -3 in 4 bits is 1101. Width 32 has its own
    // branch because shifting a 32-bit value by 32 is undefined.
    unsignedBits(static_cast<std::uint32_t>(value) & (bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1)), bits);
}

// The last byte was pushed as zero, so calling it full is enough to pad it. A second call changes
// nothing.
void BitWriter::align() { used_ = 8; }

int signedBitsFor(std::initializer_list<std::int32_t> values) {
    int bits = 1;
    for (std::int32_t v : values) {
        // Minus one matches the lopsided range of two's complement: -4 fits in 3 bits, while 4
        // needs 4. The 64-bit type lets the lowest 32-bit value be negated without overflow.
        std::int64_t magnitude = v < 0 ? -static_cast<std::int64_t>(v) - 1 : v;
        int n = 1;
        while (magnitude >> (n - 1)) ++n;
        bits = std::max(bits, n);
    }
    return bits;
}

MovieWriter::MovieWriter(int widthTwips, int heightTwips, int framesPerSecond, int version)
    : width_(widthTwips), height_(heightTwips), fps_(framesPerSecond), version_(version) {}

// The tag header packs the code above a 6-bit length. The length 0x3F announces a 32-bit length
// instead, so a body of exactly 63 bytes already takes the long form. An empty ShowFrame is the
// two bytes 40 00.
void MovieWriter::tag(int code, const Bytes& body) {
    if (body.size() < 0x3F) {
        putU16(tags_, (code << 6) | static_cast<int>(body.size()));
    } else {
        putU16(tags_, (code << 6) | 0x3F);
        putU32(tags_, static_cast<std::uint32_t>(body.size()));
    }
    append(tags_, body);
}

void MovieWriter::metadata(const std::string& text) {
    // FileAttributes has to be the first tag of the file, so metadata is refused once any other
    // tag is written.
    if (!tags_.empty()) throw std::logic_error("the metadata must come first");
    Bytes flags;
    putU32(flags, 0x10);  // HasMetadata; ActionScript 1/2, no network access
    tag(kFileAttributes, flags);
    Bytes body(text.begin(), text.end());
    body.push_back(0);
    tag(kMetadata, body);
}

void MovieWriter::background(Rgb colour) {
    Bytes body;
    putRgb(body, colour);
    tag(kSetBackgroundColor, body);
}

std::uint16_t MovieWriter::defineShape(const Shape& shape) {
    if (shape.paths.empty()) throw std::invalid_argument("a shape needs a path");
    // The reversed extremes let the first point set all four bounds.
    std::int32_t xMin = INT32_MAX, xMax = INT32_MIN, yMin = INT32_MAX, yMax = INT32_MIN;
    auto widen = [&](Point p) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    };
    for (const Path& path : shape.paths) {
        widen(path.start);
        for (const Edge& e : path.edges) {
            widen(e.anchor);
            // A quadratic curve stays within the triangle of its ends and control point, so
            // counting the control point may make the bounds too large but not too small.
            if (e.control) widen(*e.control);
        }
    }
    // Half the width of the outline lies outside the edges, and the bounds must cover it.
    const std::int32_t pad = shape.outline ? kTwipsPerPixel : 0;

    const std::uint16_t id = nextCharacter_++;
    Bytes body;
    putU16(body, id);
    BitWriter bounds;
    putRect(bounds, xMin - pad, xMax + pad, yMin - pad, yMax + pad);
    append(body, bounds.bytes());
    body.push_back(1);     // one fill style
    body.push_back(0x00);  // solid
    putRgb(body, shape.fill);
    body.push_back(shape.outline ? 1 : 0);  // line styles
    if (shape.outline) {
        putU16(body, kTwipsPerPixel);
        putRgb(body, *shape.outline);
    }

    BitWriter records;
    // One index bit is enough for a single style; moveTo writes its style indexes with these same
    // widths.
    records.unsignedBits(1, 4);                  // fill index bits
    records.unsignedBits(shape.outline ? 1 : 0, 4);  // line index bits
    bool first = true;
    for (const Path& path : shape.paths) {
        moveTo(records, path.start, first, shape.outline.has_value());
        first = false;
        // Edges are stored as steps from the previous point, so the pen has to follow each anchor.
        Point pen = path.start;
        for (const Edge& e : path.edges) {
            if (e.control)
                curvedEdge(records, pen, *e.control, e.anchor);
            else
                straightEdge(records, pen, e.anchor);
            pen = e.anchor;
        }
        // A path that already ends at its start gets no extra zero-length edge.
        if (pen.x != path.start.x || pen.y != path.start.y) straightEdge(records, pen, path.start);
    }
    records.unsignedBits(0, 6);  // end of shape
    records.align();
    append(body, records.bytes());
    tag(kDefineShape, body);
    return id;
}

void MovieWriter::place(std::uint16_t depth, std::uint16_t character, Point at) {
    Bytes body;
    body.push_back(0x06);  // has character, has matrix
    putU16(body, depth);
    putU16(body, character);
    append(body, translation(at));
    tag(kPlaceObject2, body);
}

// No character is named: what lies at the depth stays and gets a new matrix. The point is
// therefore a position on the stage, not a step from the last one.
void MovieWriter::move(std::uint16_t depth, Point at) {
    Bytes body;
    body.push_back(0x05);  // move, has matrix
    putU16(body, depth);
    append(body, translation(at));
    tag(kPlaceObject2, body);
}

void MovieWriter::showFrame() {
    tag(kShowFrame, {});
    ++frames_;
}

// Call it once, at the end: it adds the End tag to tags_, so a second call would write another.
Bytes MovieWriter::finish() {
    tag(kEnd, {});
    // The four zeros hold the place of the file length, filled in below once the size, header
    // included, is known.
    Bytes head = {'F', 'W', 'S', static_cast<std::uint8_t>(version_), 0, 0, 0, 0};
    BitWriter frame;
    putRect(frame, 0, width_, 0, height_);
    append(head, frame.bytes());
    // The whole frames per second go in the high byte: 12 would be stored as 00 0C.
    putU16(head, fps_ << 8);  // 8.8 fixed point
    putU16(head, frames_);
    Bytes file = head;
    append(file, tags_);
    const std::uint32_t length = static_cast<std::uint32_t>(file.size());
    for (int i = 0; i < 4; ++i) file[4 + i] = (length >> (8 * i)) & 0xFF;
    return file;
}

}  // namespace ykt::swf
