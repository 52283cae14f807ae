/*
 * Checks the SWF writer by reading its output back with a small independent reader. BitReader
 * undoes the bit packing, parse() turns a file into its header and a list of tag positions, and
 * the tests then look into the tag bodies at those offsets in the same bytes. The last tests run
 * the placeholder tool as a separate program and compare the file it leaves with
 * waterCycleMovie().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "water_cycle.h"

using namespace ykt::swf;
namespace fs = std::filesystem;

namespace {

// Reads bit fields back the way an SWF player does.
class BitReader {
public:
    // Keeps a reference to the bytes, which must outlive the reader, and starts at the top bit of
    // byte `at`.
    BitReader(const Bytes& bytes, std::size_t at) : bytes_(bytes), byte_(at) {}
    std::uint32_t unsignedBits(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (byte_ >= bytes_.size()) throw std::out_of_range("past the end");
            // bit_ counts from the most significant end, so bit 0 is fetched with a shift of 7.
            v = (v << 1) | ((bytes_[byte_] >> (7 - bit_)) & 1u);
            if (++bit_ == 8) bit_ = 0, ++byte_;
        }
        return v;
    }
    std::int32_t signedBits(int n) {
        std::uint32_t v = unsignedBits(n);
        // Copies the sign bit into the higher bits: 110 read as 3 bits is 6, and with the upper
        // bits set it becomes -2. The test for n > 0 avoids a negative shift when a field has no
        // bits.
        if (n > 0 && (v >> (n - 1)) & 1u) v |= ~0u << n;
        return static_cast<std::int32_t>(v);
    }
    // The first whole byte after the bits read so far; a partly used byte counts as used up.
    std::size_t alignedEnd() const { return bit_ ? byte_ + 1 : byte_; }

private:
    const Bytes& bytes_;
    std::size_t byte_;
    int bit_ = 0;
};

// SWF stores whole numbers with the low byte first, unlike its bit fields, so the bytes 01 02 read
// as 0x0201.
std::uint32_t u16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | (u16(b, at + 2) << 16); }

// Holds offsets into the parsed bytes and no copy, so the file's bytes are needed as long as the
// tags are used.
struct Tag {
    int code;
    std::size_t body;
    std::size_t length;
};

struct Movie {
    std::string signature;
    int version = 0;
    std::uint32_t fileLength = 0;
    std::int32_t rect[4] = {};
    double fps = 0;
    int frameCount = 0;
    std::vector<Tag> tags;
};

// Expects a complete, uncompressed file and does no bounds checks of its own on the whole-byte
// fields.
Movie parse(const Bytes& b) {
    Movie m;
    m.signature.assign(b.begin(), b.begin() + 3);
    m.version = b[3];
    m.fileLength = u32(b, 4);
    BitReader bits(b, 8);
    // The stage rectangle starts with a 5-bit count that gives the width of its four fields, so
    // the length of the header varies and the next field starts at the following whole byte.
    int n = static_cast<int>(bits.unsignedBits(5));
    for (std::int32_t& v : m.rect) v = bits.signedBits(n);
    std::size_t at = bits.alignedEnd();
    // The rate is 8.8 fixed point with the fraction first: the bytes 00 0C give 12.0 frames a
    // second.
    m.fps = b[at + 1] + b[at] / 256.0;
    m.frameCount = static_cast<int>(u16(b, at + 2));
    at += 4;
    while (at < b.size()) {
        std::uint32_t head = u16(b, at);
        // The upper ten bits are the code and the lower six the length: 0x0040 is code 1 with an
        // empty body. A length of 0x3F means that the real one follows in four bytes, which moves
        // the body to at + 6.
        Tag t{static_cast<int>(head >> 6), at + 2, head & 0x3F};
        if (t.length == 0x3F) t.length = u32(b, at + 2), t.body = at + 6;
        m.tags.push_back(t);
        at = t.body + t.length;
        if (t.code == 0) break;
    }
    // Catches both bytes left after the End tag and a last tag whose length runs past the file.
    if (at != b.size()) throw std::runtime_error("the tags do not end at the file's end");
    return m;
}

Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

}  // namespace

TEST(SwfBits, SignedFieldsAreWideEnoughAndPackMostSignificantFirst) {
    struct Case {
        std::int32_t value;
        int bits;
    };
    // The edges of the two's complement ranges: -16384 just fits 15 bits, while 16384 needs a
    // sixteenth for its sign. 18420 is the stage width of 921 pixels at 20 units each.
    for (Case c : {Case{0, 1}, Case{-1, 1}, Case{1, 2}, Case{-2, 2}, Case{2, 3}, Case{18420, 16}, Case{-16384, 15},
                   Case{16384, 16}}) {
        EXPECT_EQ(signedBitsFor({c.value}), c.bits) << c.value;
        BitWriter w;
        w.signedBits(c.value, c.bits);
        BitReader r(w.bytes(), 0);
        EXPECT_EQ(r.signedBits(c.bits), c.value);
    }
    BitWriter w;
    w.unsignedBits(0b10110, 5);
    w.unsignedBits(0b111, 3);
    w.unsignedBits(1, 1);
    w.align();
    w.unsignedBits(0xAB, 8);
    // The first two fields fill one byte exactly; the single 1 is then padded with seven zeros by
    // align(), so 0xAB starts on a new byte.
    EXPECT_EQ(w.bytes(), (Bytes{0b10110111, 0b10000000, 0xAB}));
}

TEST(WaterCycleMovie, HeaderStageAndFramesReadBack) {
    const Bytes file = waterCycleMovie();
    const Movie m = parse(file);
    EXPECT_EQ(m.signature, "FWS");
    EXPECT_GE(m.version, 6);
    EXPECT_LE(m.version, 10);
    EXPECT_EQ(m.fileLength, file.size());
    EXPECT_EQ(m.rect[0], 0);
    EXPECT_EQ(m.rect[1], 921 * 20);
    EXPECT_EQ(m.rect[2], 0);
    EXPECT_EQ(m.rect[3], 623 * 20);
    EXPECT_GE(m.fps, 12);
    EXPECT_LE(m.fps, 24);
    EXPECT_GE(m.frameCount, 24);

    int shown = 0;
    // Code 1 is ShowFrame, which ends a frame, so its count must agree with the header.
    for (const Tag& t : m.tags) shown += t.code == 1;
    EXPECT_EQ(shown, m.frameCount);
    ASSERT_FALSE(m.tags.empty());
    EXPECT_EQ(m.tags.back().code, 0) << "ends with End";
    EXPECT_EQ(m.tags.front().code, 69) << "FileAttributes comes first";
}

TEST(WaterCycleMovie, ShapesComeBeforeTheyArePlacedAndEveryFrameMovesSomething) {
    const Bytes file = waterCycleMovie();
    const Movie m = parse(file);
    std::set<std::uint32_t> defined;
    std::map<std::uint32_t, std::int32_t> lastY;  // depth -> y of its matrix
    int frame = 0, movesThisFrame = 0;
    for (const Tag& t : m.tags) {
        // DefineShape: a 16-bit character number, followed by the bounds.
        if (t.code == 2) {
            defined.insert(u16(file, t.body));
            // The shape's bounds read back as a RECT inside the tag.
            BitReader bounds(file, t.body + 2);
            int n = static_cast<int>(bounds.unsignedBits(5));
            std::int32_t xMin = bounds.signedBits(n), xMax = bounds.signedBits(n);
            EXPECT_LT(xMin, xMax);
            EXPECT_LE(bounds.alignedEnd(), t.body + t.length);
        }
        // PlaceObject2: a byte of flags, the 16-bit depth, then the optional fields that the flags
        // announce.
        if (t.code == 26) {
            const std::uint8_t flags = file[t.body];
            const std::uint32_t depth = u16(file, t.body + 1);
            std::size_t at = t.body + 3;
            // A tag that only moves what already lies at a depth has no character number, and its
            // matrix then starts two bytes earlier.
            if (flags & 0x02) {
                EXPECT_TRUE(defined.count(u16(file, at))) << "character placed before it is defined";
                at += 2;
            }
            ASSERT_TRUE(flags & 0x04) << "every placement carries a matrix";
            BitReader matrix(file, at);
            // These two bits announce scale and rotation. Both must be absent here, because the
            // reads below expect the translation to come next.
            ASSERT_EQ(matrix.unsignedBits(1), 0u);
            ASSERT_EQ(matrix.unsignedBits(1), 0u);
            int n = static_cast<int>(matrix.unsignedBits(5));
            // The x value is read only to get past it to y.
            matrix.signedBits(n);
            const std::int32_t y = matrix.signedBits(n);
            // The matrix must be the last field of the tag, so no other optional data may follow
            // it.
            EXPECT_EQ(matrix.alignedEnd(), t.body + t.length);
            // A first placement at a depth has nothing to be compared with and does not count;
            // only a changed y does, not a sideways move.
            if (frame > 0 && lastY.count(depth) && lastY[depth] != y) ++movesThisFrame;
            lastY[depth] = y;
        }
        if (t.code == 1) {
            if (frame > 0) {
                EXPECT_GT(movesThisFrame, 0) << "frame " << frame << " is a copy of the one before";
            }
            ++frame;
            movesThisFrame = 0;
        }
    }
    EXPECT_GE(defined.size(), 5u);
}

class PlaceholderTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep runs at the same time from sharing a folder.
        folder = fs::temp_directory_path() / ("ykt-swf-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        // The swf folder is not made here, so the tool has to create it when no movie exists yet.
        movie = folder / "swf" / "daourama.swf";
    }
    void TearDown() override { fs::remove_all(folder); }
    // The quotes keep a path with spaces together as one argument of the shell.
    int run() { return std::system((std::string(YKT_SWF_TOOL) + " '" + movie.string() + "'").c_str()); }

    fs::path folder, movie;
};

TEST_F(PlaceholderTool, WritesTheMovieWhereNoneIs) {
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(readFile(movie), waterCycleMovie());
}

TEST_F(PlaceholderTool, ReplacesAnEarlierPlaceholderButKeepsARealMovie) {
    fs::create_directories(movie.parent_path());
    // Both this text and the one below start with FWS; the mark is what tells the tool that it may
    // overwrite the file.
    writeFile(movie, "FWS older placeholder: " + std::string(kPlaceholderMark));
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(readFile(movie), waterCycleMovie());

    // The space after \x08 is needed: the letter a is a hex digit and would otherwise be taken
    // into the escape.
    const std::string real = "FWS\x08 a real movie dropped in by hand";
    writeFile(movie, real);
    ASSERT_EQ(run(), 0);
    const Bytes kept = readFile(movie);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), real);
}
