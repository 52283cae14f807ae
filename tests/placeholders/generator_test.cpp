/*
 * Runs the placeholder tool as a separate process on a scratch application folder and judges it by
 * its exit code, its error text and the files it leaves. A test writes designs with design() or
 * writeDesign(), starts the tool through run() or runOk(), then compares bytes, picture sizes or
 * modification times. The fixture, and so the folder, is new for each test, but runs within one
 * test share it. Their order matters, since later runs meet the files and the record of earlier
 * ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "wav_file.h"

using ::testing::HasSubstr;
using Json = nlohmann::json;

namespace {

struct Picture {
    std::string file;
    int width;
    int height;
    std::string role = "a test picture";
    // Left empty, no "hotSpot" key goes into the design at all; otherwise it holds x and y in
    // pixels.
    std::vector<int> hotSpot = {};
};

struct ToolRun {
    // -1 stands for a tool that did not end normally, so it can't be mistaken for success.
    int exitCode = -1;
    std::string errors;
};

// A scratch application folder with designs beside it, and the tool run on them.
class Generator : public ::testing::Test {
protected:
    // The fixture does not create this folder. The tool does, or a test that needs files there
    // first, and the refusal tests rely on its absence to show that nothing was written.
    std::string app() const { return dir_.filePath("app").toStdString(); }
    std::string inApp(const std::string& relative) const { return app() + "/" + relative; }
    std::string picturePath(const std::string& file) const { return inApp("pictures/" + file); }

    // Writes a design whose images show the pictures; returns its path.
    std::string design(const std::vector<Picture>& pictures, const std::string& name = "fixture.json") {
        // Builds the smallest design that the tests need: one Image control per picture, named
        // Image1, Image2 and so on in the order given.
        Json controls = Json::array();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const Picture& p = pictures[i];
            Json ref = {{"file", p.file}, {"size", {p.width, p.height}}, {"role", p.role}};
            if (!p.hotSpot.empty()) ref["hotSpot"] = p.hotSpot;
            controls.push_back({{"name", "Image" + std::to_string(i + 1)}, {"kind", "Image"}, {"picture", ref}});
        }
        // A second call with the same name replaces the file, so a later run sees the same design
        // path with new contents, as if the design had been edited.
        return writeDesign(Json{{"kind", "fixture"}, {"controls", controls}}.dump(), name);
    }

    std::string writeDesign(const std::string& text, const std::string& name) {
        const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the tool starts.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    ToolRun run(const std::vector<std::string>& designs) {
        // The application folder is the first argument and the designs follow in the given order,
        // which decides which of two conflicting designs gets the blame.
        QStringList args{QString::fromStdString(app())};
        for (const std::string& d : designs) args << QString::fromStdString(d);
        QProcess tool;
        tool.start(YKT_PLACEHOLDERS_TOOL, args);
        // The tool has a minute to finish; running over that fails the test but does not stop it
        // here.
        EXPECT_TRUE(tool.waitForFinished(60000));
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                tool.readAllStandardError().toStdString()};
    }

    // The assertion leaves only this helper, not the test that called it, so the checks after a
    // failed run still execute and may fail too.
    void runOk(const std::vector<std::string>& designs) {
        ToolRun r = run(designs);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
    }

    static QByteArray bytesOf(const std::string& path) {
        QFile f(QString::fromStdString(path));
        // A file that cannot be opened reads as empty, so comparing it with known contents fails
        // rather than passes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeBytes(const std::string& path, const QByteArray& bytes) {
        QFile f(QString::fromStdString(path));
        // Opening for writing empties an existing file but creates no folders, so the parent
        // folder must already be there.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Dates a file back so that a rewrite shows in its modification time.
    static void ageFile(const std::string& path) {
        QFile f(QString::fromStdString(path));
        // Setting a time needs an open file. Opening it for reading as well keeps the contents,
        // where write-only would truncate them.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }

    static bool isAged(const std::string& path) {
        QFile f(QString::fromStdString(path));
        // The match is exact, which works because kLongAgo is a whole number of seconds and loses
        // nothing on a file system with coarse times.
        return f.fileTime(QFileDevice::FileModificationTime) == kLongAgo;
    }

    static inline const QDateTime kLongAgo = QDateTime::fromSecsSinceEpoch(1000000000);

private:
    QTemporaryDir dir_;
};

// Share of pixels that differ between two pictures of one size.
double differingShare(const QImage& a, const QImage& b) {
    // Pictures that failed to load or differ in size count as alike, so a test that asks for a
    // large difference fails on them instead of passing by accident.
    if (a.size() != b.size() || a.isNull()) return 0;
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differ;
    // Any change in a pixel counts, however faint. At 89x33 there are 2937 pixels, so a share
    // above 0.3 takes at least 882 differing ones.
    return double(differ) / (a.width() * a.height());
}

const std::vector<std::string> kSounds = {"CLICK.wav",     "tig.wav",      "son/m.wav",  "son/macr.wav",
                                          "son/mayda.wav", "son/cha.wav", "default.wav"};

}  // namespace

// The list mixes ordinary sizes with the awkward ones: a single pixel, a strip 3 wide and 200
// high, an empty role, an upper-case extension and a picture with a hot spot.
TEST_F(Generator, MakesEveryPictureAtItsDeclaredSizeInTheFormatItsNameSays) {
    const std::vector<Picture> pictures = {
        {"scr/background.jpg", 1024, 768, "the background: a relief model under a verse banner"},
        {"scr/deeper/button.png", 89, 33, "cycle (Arabic); pointer-over: Cycle (French)"},
        {"scr/photo.jpeg", 122, 83},
        {"scr/Upper.JPG", 40, 30},
        {"scr/dot.jpg", 1, 1},
        {"scr/sliver.png", 3, 200},
        {"scr/untitled.jpg", 50, 20, ""},
        {"common/door.jpg", 80, 68, "closed door with an arrow"},
        {"common/door-open.jpg", 80, 68, "open door"},
        {"common/hand.png", 32, 32, "pointing hand", {12, 1}},
    };
    runOk({design(pictures)});
    for (const Picture& p : pictures) {
        // The reader detects the format from the data and not from the name alone, so PNG data
        // under a .jpg name would show up as "png".
        QImageReader reader(QString::fromStdString(picturePath(p.file)));
        // The comparison is case-sensitive, which is enough here: the one upper-case name is
        // Upper.JPG, and it rightly falls to "jpeg".
        const bool png = p.file.ends_with(".png");
        EXPECT_EQ(reader.format().toStdString(), png ? "png" : "jpeg") << p.file;
        QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << p.file << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), p.width) << p.file;
        EXPECT_EQ(image.height(), p.height) << p.file;
    }
}

// The three looks of a button share one role and one size, as do those of the door, so only the
// -on, -down and -open endings of the file names can tell the tool to draw them differently.
TEST_F(Generator, PointerOverAndPressedLooksDifferVisiblyFromTheNormalLook) {
    const std::string role = "cycle (Arabic); pointer-over: Cycle (French)";
    struct Pair {
        std::string a, b;
    };
    const std::vector<Pair> pairs = {
        {"aindex/ARButton16.jpg", "aindex/ARButton16-on.jpg"},
        {"aindex/ARButton16.jpg", "aindex/ARButton16-down.jpg"},
        {"aindex/ARButton16-on.jpg", "aindex/ARButton16-down.jpg"},
        {"common/door.jpg", "common/door-open.jpg"},
        {"common/door.jpg", "common/door-down.jpg"},
    };
    std::vector<Picture> pictures;
    for (const char* f : {"aindex/ARButton16.jpg", "aindex/ARButton16-on.jpg", "aindex/ARButton16-down.jpg"})
        pictures.push_back({f, 89, 33, role});
    for (const char* f : {"common/door.jpg", "common/door-open.jpg", "common/door-down.jpg"})
        pictures.push_back({f, 80, 68, "exit door"});
    runOk({design(pictures)});
    for (const Pair& pair : pairs) {
        // A picture that did not load is null here and gives a share of 0, which fails the
        // comparison below.
        QImage a(QString::fromStdString(picturePath(pair.a))), b(QString::fromStdString(picturePath(pair.b)));
        EXPECT_GT(differingShare(a, b), 0.3) << pair.a << " and " << pair.b << " look alike";
    }
}

// The hot spot is where a cursor points, so the drawn fingertip has to follow it. Three positions
// show that it moves with the design and is not drawn at one fixed place.
TEST_F(Generator, DrawsTheHandOnATransparentGroundWithItsFingertipAtTheHotSpot) {
    struct Case {
        int x, y;
    } cases[] = {{10, 0}, {12, 1}, {20, 4}};
    std::vector<Picture> pictures;
    for (const Case& c : cases)
        pictures.push_back({"hands/hand-" + std::to_string(c.x) + "-" + std::to_string(c.y) + ".png", 32, 32,
                            "pointing hand", {c.x, c.y}});
    runOk({design(pictures)});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Case& c = cases[i];
        QImage hand(QString::fromStdString(picturePath(pictures[i].file)));
        ASSERT_EQ(hand.size(), QSize(32, 32));
        // A picture without an alpha channel becomes fully opaque here and then fails the checks
        // for clear pixels.
        hand = hand.convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(qAlpha(hand.pixel(c.x, c.y)), 128) << "no fingertip at " << c.x << "," << c.y;
        // A hot spot in the top row has no pixel above it to look at.
        if (c.y > 0) {
            EXPECT_EQ(qAlpha(hand.pixel(c.x, c.y - 1)), 0) << "the hand reaches above its hot spot";
        }
        // Five pixels to the left must already be clear: for the hot spot 10,0 that is pixel 5,0.
        // All the cases have x of at least 10, so the index stays inside the picture.
        EXPECT_EQ(qAlpha(hand.pixel(c.x - 5, c.y)), 0) << "the fingertip is not narrow";
        int clear = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) clear += qAlpha(hand.pixel(x, y)) == 0;
        // Of 1024 pixels, between 342 and 920 must be clear, which leaves 104 to 682 for the hand.
        // The two bounds rule out a filled square and an almost empty picture.
        EXPECT_GT(clear, 32 * 32 / 3) << "the ground is not transparent";
        EXPECT_LT(clear, 32 * 32 * 9 / 10) << "no hand drawn";
    }
}

// The files are there before the tool's first run, so no record mentions them. The picture is
// 10x10 where the design declares 89x33, and the sound is plain text, yet neither a wrong size nor
// odd contents may lead to a rewrite.
TEST_F(Generator, LeavesEveryFileItDidNotWriteUntouched) {
    const std::string real = picturePath("scr/real.jpg");
    // This also creates the application folder itself, without which CLICK.wav could not be
    // written below.
    std::filesystem::create_directories(std::filesystem::path(real).parent_path());
    QImage photo(10, 10, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(QString::fromStdString(real), "JPEG"));
    const QByteArray realPicture = bytesOf(real);
    const QByteArray realSound = "a real click sound";
    writeBytes(inApp("CLICK.wav"), realSound);

    runOk({design({{"scr/real.jpg", 89, 33}, {"scr/other.jpg", 20, 20}})});
    EXPECT_EQ(bytesOf(real), realPicture);
    EXPECT_EQ(bytesOf(inApp("CLICK.wav")), realSound);
    // The missing neighbour is still made, so the real files were kept one by one and not because
    // the run did nothing.
    EXPECT_FALSE(QImage(QString::fromStdString(picturePath("scr/other.jpg"))).isNull());
}

// Here the tool did write these paths once, so its having made a file of that name is not enough:
// it has to notice that the contents are no longer its own.
TEST_F(Generator, NeverOverwritesARealFileDroppedOverAPlaceholder) {
    runOk({design({{"scr/button.jpg", 89, 33, "first role"}})});
    const QByteArray realPicture = "the real picture";
    const QByteArray realSound = "the real sound";
    writeBytes(picturePath("scr/button.jpg"), realPicture);
    writeBytes(inApp("son/m.wav"), realSound);

    // The size and role change too, which for an untouched placeholder would be a reason to
    // rewrite it.
    runOk({design({{"scr/button.jpg", 90, 34, "another role"}})});
    EXPECT_EQ(bytesOf(picturePath("scr/button.jpg")), realPicture);
    EXPECT_EQ(bytesOf(inApp("son/m.wav")), realSound);
    // The third run catches a tool that kept the file the second time but recorded it as its own,
    // and would then overwrite it on the next change.
    runOk({design({{"scr/button.jpg", 91, 35, "a third role"}})});
    EXPECT_EQ(bytesOf(picturePath("scr/button.jpg")), realPicture);
}

// First an unchanged design must leave all files alone, then one change per picture must rewrite
// just that picture. A size, a role, a hot spot and a deletion are tried, with s/same.jpg as the
// control.
TEST_F(Generator, RewritesAPlaceholderOnlyWhenItIsMissingOrWhatItIsMadeForChanged) {
    std::vector<Picture> pictures = {{"s/resized.jpg", 40, 30}, {"s/renamed.jpg", 40, 30, "old role"},
                                     {"s/deleted.jpg", 40, 30}, {"s/same.jpg", 40, 30},
                                     {"s/hand.png", 32, 32, "hand", {10, 0}}};
    runOk({design(pictures)});
    // Any rewrite from here on replaces the old date. The later rewrites also show that a changed
    // date alone does not make the tool take its own file for a foreign one.
    for (const Picture& p : pictures) ageFile(picturePath(p.file));
    ageFile(inApp("tig.wav"));

    runOk({design(pictures)});
    for (const Picture& p : pictures) EXPECT_TRUE(isAged(picturePath(p.file))) << p.file << " rewritten needlessly";
    EXPECT_TRUE(isAged(inApp("tig.wav")));

    pictures[0].width = 64;
    pictures[1].role = "new role";
    pictures[4].hotSpot = {12, 1};
    // A new role keeps the size, so only the bytes can show that the picture was drawn again.
    const QByteArray oldRole = bytesOf(picturePath("s/renamed.jpg"));
    std::filesystem::remove(picturePath("s/deleted.jpg"));
    runOk({design(pictures)});
    EXPECT_EQ(QImage(QString::fromStdString(picturePath("s/resized.jpg"))).size(), QSize(64, 30));
    EXPECT_NE(bytesOf(picturePath("s/renamed.jpg")), oldRole);
    // The size is unchanged here as well; the lost old date shows that the new hot spot caused a
    // rewrite.
    EXPECT_FALSE(isAged(picturePath("s/hand.png")));
    EXPECT_EQ(QImage(QString::fromStdString(picturePath("s/deleted.jpg"))).size(), QSize(40, 30));
    EXPECT_TRUE(isAged(picturePath("s/same.jpg")));
}

// Without a readable record the tool can't tell a placeholder from a real picture, so a.jpg stays
// at 40x30 though the design now asks for 50x30. This counts as a warning: the exit code is still
// 0.
TEST_F(Generator, AnUnreadableRecordLeavesTheFolderAsItIs) {
    runOk({design({{"s/a.jpg", 40, 30}})});
    const QByteArray before = bytesOf(picturePath("s/a.jpg"));
    writeBytes(inApp(".placeholders.json"), "{ not json");
    ToolRun r = run({design({{"s/a.jpg", 50, 30}})});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.errors, HasSubstr(".placeholders.json is unreadable"));
    EXPECT_EQ(bytesOf(picturePath("s/a.jpg")), before);
}

// No design is passed, so the sounds have to be written whatever the designs contain.
TEST_F(Generator, WritesShortAudiblePcmSoundsEachOfItsOwn) {
    runOk({});
    std::vector<std::vector<std::int16_t>> tunes;
    for (const std::string& name : kSounds) {
        std::optional<WavFile> wav = readWav(inApp(name));
        ASSERT_TRUE(wav) << name << " is not a WAV file";
        EXPECT_EQ(wav->format, 1) << name;
        EXPECT_EQ(wav->channels, 1) << name;
        EXPECT_EQ(wav->bits, 16) << name;
        EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << name << ": " << wav->rate;
        EXPECT_GE(wav->seconds(), 0.3) << name;
        EXPECT_LE(wav->seconds(), 1.5) << name;
        // The level is a share of full scale: 0.1 is about 3277 of 32768, which a steady sine wave
        // reaches with a peak near 4634.
        EXPECT_GT(wav->rms(), 0.1) << name << " is (nearly) silent";
        // Each sound is compared with those read before it, which covers every pair once.
        for (const auto& other : tunes) EXPECT_NE(wav->samples, other) << name << " sounds like another sound";
        tunes.push_back(wav->samples);
    }
}

// The good design comes first on the command line, so a tool that wrote pictures while still
// reading designs would leave ok/fine.jpg behind. All designs have to be checked before the first
// write.
TEST_F(Generator, RefusesABadDesignNamingItsFileAndWritesNothing) {
    // The picture reference is pasted in as raw JSON text, so a case can hold values that design()
    // would not produce. In the backslash case the doubled sign is JSON's escape for a single one.
    auto image = [](const std::string& ref) {
        return R"({"kind":"bad","controls":[{"name":"I","kind":"Image","picture":)" + ref + "}]}";
    };
    struct Case {
        std::string text;
        std::string fault;
    } cases[] = {
        {"{\"kind\": ", "not a readable design"},
        {image(R"({"file":"x/icon.ico","size":[32,32]})"), "only .jpg, .jpeg and .png"},
        {image(R"({"file":"x/arrow.cur","size":[32,32]})"), "only .jpg, .jpeg and .png"},
        {image(R"({"file":"x/anim.gif","size":[32,32]})"), "only .jpg, .jpeg and .png"},
        {image(R"({"file":"x/noextension","size":[32,32]})"), "only .jpg, .jpeg and .png"},
        {image(R"({"file":"x\\pic.jpg","size":[32,32]})"), "use '/' between folders"},
        {image(R"({"file":"x//pic.jpg","size":[32,32]})"), "plain relative path"},
        {image(R"({"file":"./pic.jpg","size":[32,32]})"), "plain relative path"},
        {image(R"({"file":"../pic.jpg","size":[32,32]})"), "plain relative name"},
        {image(R"({"file":"x/pic.jpg","size":[0,32]})"), "\"size\" must be positive"},
    };
    for (const Case& c : cases) {
        const std::string good = design({{"ok/fine.jpg", 10, 10}}, "good.json");
        const std::string bad = writeDesign(c.text, "bad.json");
        ToolRun r = run({good, bad});
        EXPECT_NE(r.exitCode, 0) << c.text;
        EXPECT_THAT(r.errors, HasSubstr(bad)) << c.text;
        EXPECT_THAT(r.errors, HasSubstr(c.fault)) << c.text;
        // Since a refused run leaves no folder, the next case starts from the same empty state
        // though all share one scratch directory.
        EXPECT_FALSE(std::filesystem::exists(app())) << c.text << ": something was written";
    }
}

// One file can't have two sizes or hot spots, so designs that share a picture must agree on them.
// The message names the later design first and the earlier one as the place of the other value.
TEST_F(Generator, RefusesAPictureNamedWithTwoSizesOrHotSpots) {
    struct Case {
        Picture first, second;
        std::string fault;
    } cases[] = {
        {{"common/door.jpg", 80, 68}, {"common/door.jpg", 65, 57}, "is 65x57 here but 80x68 in"},
        {{"common/hand.png", 32, 32, "hand", {10, 0}}, {"common/hand.png", 32, 32, "hand", {12, 1}},
         "has the hot spot [12, 1] here but [10, 0] in"},
    };
    for (const Case& c : cases) {
        const std::string a = design({c.first}, "a.json");
        const std::string b = design({c.second}, "b.json");
        ToolRun r = run({a, b});
        EXPECT_NE(r.exitCode, 0);
        // For the door this expects b.json's path, then: picture "common/door.jpg" is 65x57 here
        // but 80x68 in, then a.json's path.
        EXPECT_THAT(r.errors, HasSubstr(b + ": picture \"" + c.first.file + "\" " + c.fault + " " + a));
        EXPECT_FALSE(std::filesystem::exists(app()));
    }
}

TEST_F(Generator, AMissingDesignFileIsNamed) {
    const std::string missing = "/nonexistent/screen.json";
    ToolRun r = run({missing});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_THAT(r.errors, HasSubstr(missing + ": the design file cannot be read"));
}
