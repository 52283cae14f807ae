#pragma once

// Writes uncompressed SWF movies ("FWS") of solid shapes moved frame by frame:
// enough for a small placeholder animation. Places and sizes are in twips
// (20 to the pixel).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ykt::swf {

inline constexpr int kTwipsPerPixel = 20;

using Bytes = std::vector<std::uint8_t>;

// Packs unsigned and signed bit fields, most significant bit first, as SWF
// records (RECT, MATRIX, shape records) want them.
class BitWriter {
public:
    void unsignedBits(std::uint32_t value, int bits);
    void signedBits(std::int32_t value, int bits);
    // Pads with zero bits to the next whole byte.
    void align();
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    int used_ = 8;  // bits used in the last byte
};

// Bits a signed field needs to hold every one of the values (at least 1).
int signedBitsFor(std::initializer_list<std::int32_t> values);

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Point {
    std::int32_t x = 0, y = 0;
};

// One edge of a path, to an anchor point, straight or curved through a
// control point (a quadratic Bézier curve). Points are absolute in the
// shape's own coordinates.
struct Edge {
    Point anchor;
    std::optional<Point> control;
};

// A closed outline: from its start along its edges and straight back.
struct Path {
    Point start;
    std::vector<Edge> edges;
};

struct Shape {
    Rgb fill;
    std::optional<Rgb> outline;  // drawn one pixel wide
    std::vector<Path> paths;
};

class MovieWriter {
public:
    MovieWriter(int widthTwips, int heightTwips, int framesPerSecond, int version = 8);

    // Text that travels in the file's metadata; call before anything else.
    void metadata(const std::string& text);
    void background(Rgb colour);
    // Defines a shape and returns its character id.
    std::uint16_t defineShape(const Shape& shape);
    // Puts a character on the display list at a depth, or moves what is there.
    void place(std::uint16_t depth, std::uint16_t character, Point at);
    void move(std::uint16_t depth, Point at);
    void showFrame();
    // The whole file: header, every tag written, End.
    Bytes finish();

private:
    void tag(int code, const Bytes& body);

    int width_, height_, fps_, version_;
    Bytes tags_;
    std::uint16_t nextCharacter_ = 1;
    std::uint16_t frames_ = 0;
};

}  // namespace ykt::swf
