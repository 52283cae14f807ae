// The desktop layer's parts that need no display: colours, the design area,
// pictures, painting into an image, message boxes and the slide-show launch,
// on Qt's offscreen platform.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include "design_area.h"
#include "desktop.h"
#include "desktop_services.h"
#include "form.h"
#include "form_painter.h"
#include "message_boxes.h"
#include "paint_values.h"
#include "picture_store.h"
#include "recorders.h"
#include "registry.h"
#include "screen.h"
#include "timer_clock.h"

// Colours in failure messages as r,g,b.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.red() << ',' << c.green() << ',' << c.blue(); }
QT_END_NAMESPACE

namespace ykt::platform {
namespace {

// Stored colours hold red in the lowest byte, then green, then blue: 0x000080FF has red FF, green
// 80 and blue 00, shown as 255,128,0. Values with the top bit set name a system colour, and each
// one here must give one fixed colour, whatever theme the desktop has.
TEST(Colours, StoredValuesAreBlueGreenRedAndSystemColoursFixed) {
    struct Case {
        Colour stored;
        QColor shown;
    } cases[] = {
        {0x000000FF, QColor(255, 0, 0)},     {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)},     {0x000080FF, QColor(255, 128, 0)},
        {0x80000005, QColor(255, 255, 255)}, {0x8000000F, QColor(212, 208, 200)},
        {0x80000012, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(toQColor(c.stored), c.shown) << std::hex << c.stored;
}

// The scale is the smaller of the two ratios to a 1024x768 design, and the room left over is
// halved on both sides. On 1920x1080 the height decides: 1080/768 = 1.40625, the design becomes
// 1440 wide, and (1920-1440)/2 = 240 is the left margin. A twip is 1/15 pixel, so 4500 twips are
// 300 design pixels, 421.875 scaled, and 661.875 with the margin, rounded to 662. The last case
// shows that a display's own offset is added too.
TEST(DesignArea, ScalesUniformlyAndCentres) {
    struct Case {
        QRect display;
        double scale;
        QPointF origin;
        QRect child;  // the client area of a window at 4500,3000 twips, 4500x3000
    } cases[] = {
        {{0, 0, 1024, 768}, 1.0, {0, 0}, {300, 200, 300, 200}},
        {{0, 0, 1280, 1024}, 1.25, {0, 32}, {375, 282, 375, 250}},
        {{0, 0, 1920, 1080}, 1.40625, {240, 0}, {662, 281, 422, 281}},
        {{100, 0, 1024, 768}, 1.0, {100, 0}, {400, 200, 300, 200}},
    };
    for (const Case& c : cases) {
        DesignArea area(c.display);
        EXPECT_DOUBLE_EQ(area.scale(), c.scale);
        EXPECT_EQ(area.toDisplay({0, 0}), c.origin);
        EXPECT_EQ(area.twipsToDisplay(4500, 3000, 4500, 3000), c.child);
    }
}

// Gives each test its own application folder with a pictures subfolder: one sound picture, two
// whose names belie their format, and one file that no decoder can read. The folder goes with the
// fixture.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(folder.path()).mkpath("pictures"));
        QImage good(8, 6, QImage::Format_RGB32);
        good.fill(Qt::green);
        ASSERT_TRUE(good.save(folder.filePath("pictures/good.png")));
        // A picture replaced by one of another format under the same name.
        ASSERT_TRUE(good.save(folder.filePath("pictures/png-named.jpg"), "PNG"));
        ASSERT_TRUE(good.save(folder.filePath("pictures/jpeg-named.gif"), "JPEG"));
        QFile broken(folder.filePath("pictures/broken.jpg"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    // The size given is that of the pictures SetUp writes; the tests only vary the file name.
    static PictureRef ref(const char* file) { return PictureRef{file, 8, 6, "", 0, 0}; }
    QTemporaryDir folder;
};

TEST_F(Pictures, MissingAndBrokenPicturesGiveNothingAndGoodOnesDecode) {
    PictureStore store(folder.path());
    // One bad file must not stop the rest: the broken and the missing picture stand in the same
    // batch as the good one, and only their own lookups give null.
    store.decode({ref("good.png"), ref("broken.jpg"), ref("missing.png")});
    ASSERT_NE(store.find(ref("good.png")), nullptr);
    EXPECT_EQ(store.find(ref("good.png"))->size(), QSize(8, 6));
    EXPECT_EQ(store.find(ref("broken.jpg")), nullptr);
    EXPECT_EQ(store.find(ref("missing.png")), nullptr);
    // A control without a picture has an empty optional, which must be accepted and give null as
    // well.
    EXPECT_EQ(store.find(std::optional<PictureRef>()), nullptr);
}

TEST_F(Pictures, APictureIsReadByItsContentWhenItsNameSaysAnotherFormat) {
    // Nothing is decoded ahead here, so find has to load the file itself, and has to judge it by
    // its bytes instead of its extension.
    PictureStore store(folder.path());
    for (const char* file : {"png-named.jpg", "jpeg-named.gif"}) {
        const QPixmap* picture = store.find(ref(file));
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->size(), QSize(8, 6)) << file;
    }
}

// A form painted into an image at the design's own scale.
class Painting : public Pictures {
protected:
    // The form is kept in the fixture, not in a local, because paintLoaded paints the current form
    // and a test may look up controls in it to build a PointerState.
    QImage paint(const std::string& designText) {
        form = std::make_unique<Form>(parseDesign(designText, "test design"), clock, 1);
        return paintLoaded({});
    }
    // Paints the current form as it stands, so a form must have been made first. The picture store
    // and the caption layouts are new on each call; nothing decoded or laid out for an earlier
    // image can be reused.
    QImage paintLoaded(PointerState pointer) {
        QImage image(200, 100, QImage::Format_RGB32);
        // The form has to cover this black itself: a spot it leaves unpainted would fail the
        // colour checks.
        image.fill(Qt::black);
        QPainter painter(&image);
        PictureStore store(folder.path());
        CaptionLayouts captions;
        paintForm(painter, *form, store, captions, pointer);
        return image;
    }
    // Declared before the form that is built on it, so that it is destroyed after it.
    TimerClock clock;
    std::unique_ptr<Form> form;
};

// Divide by 15 for pixels: Top covers x 0 to 19 and Under 10 to 29, so they overlap from 10 to 19.
// Box spans x 100 to 139, and Inside is deliberately larger than the room left for it there.
// InHidden is itself visible; only its container is not.
const char* kStack = R"({"kind": "t", "client": [0, 0, 3000, 1500], "backColor": "0x00FFFFFF", "controls": [
  {"name": "Top", "kind": "Label", "rect": [0, 0, 300, 300], "backColor": "0x000000FF"},
  {"name": "Under", "kind": "Label", "rect": [150, 0, 300, 300], "backColor": "0x00FF0000"},
  {"name": "Box", "kind": "PictureBox", "rect": [1500, 0, 600, 600], "backColor": "0x0000FF00"},
  {"name": "Inside", "kind": "Label", "container": "Box", "rect": [300, 300, 900, 900], "backColor": "0x00FF0000"},
  {"name": "Hidden", "kind": "PictureBox", "rect": [0, 750, 600, 600], "visible": false, "borderStyle": 0},
  {"name": "InHidden", "kind": "Label", "container": "Hidden", "rect": [0, 0, 300, 300], "backColor": "0x000000FF"}
]})";

// The points are picked to tell the rules apart: 15,5 is in the overlap of Top and Under, 25,5 in
// Under alone. Inside would reach past x = 140 if it were not clipped, so the pixel at 140,24, the
// first one right of Box, must be the form's white.
TEST_F(Painting, StackingClippingAndHiddenContainers) {
    QImage image = paint(kStack);
    struct Case {
        const char* what;
        QPoint at;
        QColor colour;
    } cases[] = {
        {"the first listed lies on top", {15, 5}, QColor(255, 0, 0)},
        {"the one beneath shows beside it", {25, 5}, QColor(0, 0, 255)},
        {"a child inside its box's client area", {124, 24}, QColor(0, 0, 255)},
        {"a child is cut at the box's client area", {140, 24}, QColor(255, 255, 255)},
        {"the box's own colour", {104, 4}, QColor(0, 255, 0)},
        {"a hidden box hides its children", {5, 55}, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(image.pixelColor(c.at), c.colour) << c.what;
}

// Two buttons of 100x50 pixels side by side: B draws its three pictures, T only its back colours.
// T's caption is empty so that no letter can lie on the pixel that is tested.
const char* kButton = R"({"kind": "t", "client": [0, 0, 3000, 1500], "controls": [
  {"name": "B", "kind": "ARButton", "rect": [0, 0, 1500, 750], "style": 1,
   "picture": {"file": "normal.png", "size": [8, 6]}, "pictureOn": {"file": "on.png", "size": [8, 6]},
   "pictureDown": {"file": "down.png", "size": [8, 6]}},
  {"name": "T", "kind": "ARButton", "rect": [1500, 0, 1500, 750], "caption": "",
   "backColor": "0x000080FF", "backColorOnMouse": "0x0080FF80"}
]})";

TEST_F(Painting, PictureButtonLooksFollowThePointer) {
    const struct {
        const char* file;
        QColor colour;
    } faces[] = {{"normal.png", Qt::green}, {"on.png", Qt::yellow}, {"down.png", Qt::magenta}};
    // The faces are written before the first painting; each is a single colour, so one pixel tells
    // which picture was drawn.
    for (const auto& f : faces) {
        QImage face(8, 6, QImage::Format_RGB32);
        face.fill(f.colour);
        ASSERT_TRUE(face.save(folder.filePath(QString("pictures/") + f.file)));
    }
    // Names of the controls under the pointer and pressed ("" for none).
    struct Case {
        const char* what;
        const char* hovered;
        const char* pressed;
        QColor picture;
        QColor text;
    } cases[] = {
        {"normal", "", "", Qt::green, QColor(255, 128, 0)},
        {"under the pointer", "B", "", Qt::yellow, QColor(255, 128, 0)},
        {"pressed", "B", "B", Qt::magenta, QColor(255, 128, 0)},
        {"pressed but the pointer went off", "", "B", Qt::green, QColor(255, 128, 0)},
        {"text button under the pointer", "T", "", Qt::green, QColor(128, 255, 128)},
    };
    // Both buttons are checked in every case, which also shows that the pointer on one leaves the
    // other's look alone. Pressed alone is not enough for the down picture: the pointer must be on
    // the button too.
    for (const Case& c : cases) {
        form = std::make_unique<Form>(parseDesign(kButton, "test design"), clock, 1);
        // The form is made anew for each case, so the two controls must be looked up in this form;
        // pointers from the one before would dangle.
        QImage image = paintLoaded({form->find(c.hovered), form->find(c.pressed)});
        // The 8x6 pictures are scaled to the 100x50 face.
        EXPECT_EQ(image.pixelColor(90, 45), c.picture) << c.what;
        EXPECT_EQ(image.pixelColor(150, 25), c.text) << c.what;
    }
}

// A transparent label of 100x80 pixels at 20,20 on a white screen.
QImage paintCaption(const std::string& caption) {
    // In pixels the form is 200x140, the size of the image below, and the label has no back of its
    // own, so whatever is not white afterwards was drawn by the caption.
    const char* design = R"({"kind": "t", "client": [0, 0, 3000, 2100], "backColor": "0x00FFFFFF",
      "controls": [{"name": "L", "kind": "Label", "rect": [300, 300, 1500, 1200], "backStyle": 0,
                    "font": {"face": "Arial", "size": 18, "bold": true}}]})";
    TimerClock clock;
    Form form(parseDesign(design, "test design"), clock, 1);
    // Set on the control and not written into the design, so that control characters and broken
    // UTF-8 reach the painter without passing through the JSON parser.
    form.find("L")->setCaption(caption);
    QImage image(200, 140, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PictureStore store(QDir::tempPath());
    CaptionLayouts captions;
    paintForm(painter, form, store, captions, {});
    return image;
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Each caption is painted once and its ink sorted into three places: outside the label, in its
// first line, and below that. Ink outside is an error for every caption; the enum says what is
// expected of the other two. The huge captions also check that painting comes to an end at all.
TEST(CaptionPainting, AnyCaptionIsWrappedAndCutAtItsLabel) {
    enum class Ink { None, FirstLineOnly, BelowFirstLine, Anywhere };
    struct Case {
        const char* what;
        std::string caption;
        Ink ink;
    } cases[] = {
        {"empty", "", Ink::None},
        {"a short name", "Ali", Ink::FirstLineOnly},
        {"names wrap at blanks", "Ali Ali Ali Ali Ali Ali", Ink::BelowFirstLine},
        {"a line end breaks the line", "Ali\r\nAli", Ink::BelowFirstLine},
        {"100 000 letters without a blank", std::string(100000, 'W'), Ink::BelowFirstLine},
        {"100 000 Arabic letters", repeated("\xd9\x85", 100000), Ink::BelowFirstLine},
        {"Arabic words", repeated("\xd9\x85\xd8\xad\xd9\x85\xd8\xaf ", 2000), Ink::BelowFirstLine},
        {"emoji", repeated("\xf0\x9f\x8c\xb9\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9", 5000), Ink::Anywhere},
        {"control characters", repeated(std::string("\x01\x02\t\r\n\x7f\x1b", 7), 10000), Ink::Anywhere},
        {"broken UTF-8", repeated("\xff\xd9", 50000), Ink::Anywhere},
        {"a cut surrogate pair", std::string(20000, 'i') + "\xf0\x9f\x8c\xb9", Ink::BelowFirstLine},
    };
    // The same rectangle as in paintCaption's design: 300 twips are 20 pixels, 1500 are 100, 1200
    // are 80. A change there has to be made here too.
    const QRect label(20, 20, 100, 80);
    // Measured with the label's own font, because the line height depends on the fonts installed.
    const int firstLineBottom = label.top() + QFontMetrics(toQFont({"Arial", 18, true})).height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = paintCaption(c.caption);
        bool outside = false, inFirstLine = false, belowFirstLine = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Any shade but pure white counts as ink, so the soft edges of smoothed letters
                // count too.
                if (image.pixelColor(x, y) == Qt::white) continue;
                if (!label.contains(x, y))
                    outside = true;
                else if (y < firstLineBottom)
                    inFirstLine = true;
                else
                    belowFirstLine = true;
            }
        EXPECT_FALSE(outside) << "ink outside the label";
        switch (c.ink) {
            case Ink::None: EXPECT_FALSE(inFirstLine || belowFirstLine); break;
            case Ink::FirstLineOnly: EXPECT_TRUE(inFirstLine && !belowFirstLine); break;
            case Ink::BelowFirstLine: EXPECT_TRUE(inFirstLine && belowFirstLine); break;
            // Nothing is asked about where the ink lies: these captions may draw something or
            // nothing, as long as they stay within the label.
            case Ink::Anywhere: break;
        }
    }
}

// Answers the next modal box with `button` once it is up, noting what it showed.
struct SeenBox {
    // Filled in while the box is still up, because show returns only the answer.
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Must be called before the box is shown, since showing it blocks: the timer then fires in the
// box's own event loop. If no message box is up yet, it tries again 10 ms later. `seen` is held by
// reference and has to live until the box is answered.
void answerNextBox(SeenBox& seen, QMessageBox::StandardButton button) {
    QTimer::singleShot(10, [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return answerNextBox(seen, button);
        // Read before the click, which closes the box.
        seen = {box->windowTitle(), box->icon(), box->standardButtons()};
        // The box must offer this button, as QMessageBox gives null for a standard button it does
        // not have.
        box->button(button)->click();
    });
}

// An empty title falls back to "YKT" and a given one is kept. The question is asked twice, once
// per button, to show that the answer follows the button pressed.
TEST(MessageBoxes, StylesTitlesAndAnswers) {
    using B = QMessageBox;
    struct Case {
        BoxStyle style;
        std::string title;
        B::StandardButton press;
        QString shownTitle;
        B::Icon icon;
        B::StandardButtons buttons;
        BoxAnswer answer;
    } cases[] = {
        {BoxStyle::OkOnly, "", B::Ok, "YKT", B::NoIcon, B::Ok, BoxAnswer::Ok},
        {BoxStyle::Error, "Erreur", B::Ok, "Erreur", B::Critical, B::Ok, BoxAnswer::Ok},
        {BoxStyle::YesNoQuestion, "", B::Yes, "YKT", B::Question, B::Yes | B::No, BoxAnswer::Yes},
        {BoxStyle::YesNoQuestion, "", B::No, "YKT", B::Question, B::Yes | B::No, BoxAnswer::No},
        {BoxStyle::Warning, "", B::Ok, "YKT", B::Warning, B::Ok, BoxAnswer::Ok},
    };
    MessageBoxes boxes;
    for (const Case& c : cases) {
        SeenBox seen;
        answerNextBox(seen, c.press);
        EXPECT_EQ(boxes.show("text", c.style, c.title), c.answer) << int(c.style);
        EXPECT_EQ(seen.title, c.shownTitle);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
    }
}

// The tests change PATH to decide which soffice is found. It belongs to the whole process, so the
// old value is put back after each test.
class SlideShowLaunch : public ::testing::Test {
protected:
    void SetUp() override { oldPath = qgetenv("PATH"); }
    void TearDown() override { qputenv("PATH", oldPath); }
    QByteArray oldPath;
    QTemporaryDir bin;
};

TEST_F(SlideShowLaunch, StartsTheShowWithThePathAsOneArgument) {
    const QString log = bin.filePath("arguments");
    QFile script(bin.filePath("soffice"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + log + ".part'; mv '" + log + ".part' '" + log + "'\n").toUtf8());
    // Closed before the launch: the text must be on disk, and Linux does not run a file that is
    // still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin.path().toUtf8() + ":/usr/bin:/bin");  // ours before the real one

    SlideShows().openSlideShow("/some folder/contexte local.fodp");
    // The script runs as a process of its own, so the test waits for its log, at most 200 times 10
    // ms, about two seconds.
    for (int i = 0; i < 200 && !QFile::exists(log); ++i) QThread::msleep(10);
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "soffice was not started";
    EXPECT_EQ(written.readAll(), "--norestore\n--show\n/some folder/contexte local.fodp\n");
}

TEST_F(SlideShowLaunch, WithoutThePresentationApplicationItSaysSo) {
    // PATH is now only the empty folder, so no soffice can be found, even on a machine that has
    // one.
    qputenv("PATH", bin.path().toUtf8());
    try {
        SlideShows().openSlideShow("/x.fodp");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("LibreOffice Impress"), std::string::npos) << e.what();
    }
}

// A program of one screen, "lone", on the offscreen desktop.
class DesktopRun : public ::testing::Test {
protected:
    // Prepares the folders and registers the screen, but writes no design: each test calls
    // writeDesign before it runs the desktop.
    DesktopRun() {
        QDir(app.path()).mkpath("designs");
        QDir(app.path()).mkpath("pictures");
        registry->add("lone", [](Registry& r) { return std::make_unique<Screen>(r, "lone"); });
    }
    void writeDesign(const char* text) {
        QFile design(app.filePath("designs/lone.json"));
        ASSERT_TRUE(design.open(QIODevice::WriteOnly));
        design.write(text);
    }

    // The order matters: the registry is built on everything above it, so it comes last and is
    // destroyed first. It is held by pointer so that a test can end it earlier.
    QTemporaryDir app;
    Desktop desktop{app.path()};
    test::RecordingSoundPlayer sound;
    test::ScriptedBoxes boxes;
    test::RecordingPresentations presentations;
    test::RecordingBrowser browser;
    std::unique_ptr<Registry> registry =
        std::make_unique<Registry>(app.path().toStdString(), Services{desktop, sound, boxes, presentations, browser});
};

// The event loop may end without the core (here: exit() rather than quit(),
// which would close the windows first) while screens are loaded: their
// windows go with the run, before the registry and its forms.
TEST_F(DesktopRun, LeavesNoWindowOnceTheRunIsOver) {
    writeDesign(R"({"kind": "lone", "caption": "Lone screen", "window": "bordered", "client": [1500, 1500, 3000, 3000],
                    "controls": []})");
    // Posted ahead, because exit has no effect before the event loop runs; it takes hold at the
    // loop's first turns.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    desktop.run(*registry, "lone");
    // Makes sure this is the case meant: the run is over while the registry has not ended.
    ASSERT_FALSE(registry->ended());
    EXPECT_EQ(desktop.registry(), nullptr);
    registry.reset();
    // No event loop is running any more, so windows handed to deleteLater would stay; this carries
    // out the pending deletions before the search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_NE(window->windowTitle(), "Lone screen");
}

// Qt keeps what it makes of a window icon (a copy in its pixmap cache) and
// of a pointer by the picture's identity: a window opened again must bring
// the same pictures, or each opening adds copies that stay for the whole run.
TEST_F(DesktopRun, AWindowOpenedAgainBringsTheSameIconAndPointerPictures) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(app.filePath("pictures/icon.png")));
    ASSERT_TRUE(picture.save(app.filePath("pictures/hand.png")));
    writeDesign(R"({"kind": "lone", "caption": "Lone screen", "window": "bordered", "client": [1500, 1500, 3000, 3000],
                    "icon": {"file": "icon.png", "size": [32, 32], "role": "an icon"},
                    "controls": [{"name": "Spot", "kind": "Label", "rect": [0, 0, 1500, 1500], "mousePointer": 99,
                                  "mouseIcon": {"file": "hand.png", "size": [32, 32], "hotSpot": [12, 1], "role": "a hand"}}]})");
    // The cache keys of the two pictures. Copies of one QPixmap share a key, while decoding the
    // file again would give a new one.
    struct Looks {
        qint64 icon, pointer;
    };
    std::vector<Looks> windows;
    // All three openings happen within this one event, once the desktop's loop is running.
    QTimer::singleShot(0, qApp, [&] {
        for (int opening = 0; opening < 3; ++opening) {
            // Spot covers the first 100x100 pixels, so 20,20 lies on it and the window takes on
            // Spot's pointer before it is read.
            desktop.deliver([](Registry& r) { r.pointerMove("lone", 20, 20); });
            // The visibility check keeps out a window that was closed but is not yet destroyed.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->windowTitle() == "Lone screen")
                    windows.push_back({window->windowIcon().pixmap(32).cacheKey(), window->cursor().pixmap().cacheKey()});
            desktop.deliver([](Registry& r) {
                r.unload("lone");
                r.show("lone");
            });
        }
        QCoreApplication::exit(0);
    });
    desktop.run(*registry, "lone");
    // One entry per opening: fewer would mean that the window did not show again. It also guards
    // the use of windows[0] below.
    ASSERT_EQ(windows.size(), 3u);
    for (const Looks& looks : windows) {
        EXPECT_EQ(looks.icon, windows[0].icon);
        EXPECT_EQ(looks.pointer, windows[0].pointer);
    }
    // A null pixmap has the key 0, so without these two checks pictures that never loaded would
    // pass as the same each time.
    EXPECT_NE(windows[0].icon, 0);
    EXPECT_NE(windows[0].pointer, 0);
}

}  // namespace
}  // namespace ykt::platform

int main(int argc, char** argv) {
    // Set before QApplication is made, since that is when Qt picks its platform; a value from
    // outside is overridden.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
