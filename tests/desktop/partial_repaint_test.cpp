// A screen's window repaints only what an event changed, and what it shows
// then is what a full repaint of the same state shows, pixel for pixel: the
// window's own backing store is read after each event and after a forced
// full repaint, on Qt's offscreen platform, the design scaled to its screen.

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>

#include "desktop.h"
#include "recorders.h"
#include "registry.h"
#include "screen.h"

namespace ykt::platform {
namespace {

// Pictures with gradients, so that a picture scaled or placed a pixel off shows.
void writeGradient(const QString& path, QSize size, QColor from, QColor to) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    ASSERT_TRUE(image.save(path));
}

const char* kDesign = R"({"kind": "t", "caption": "Partial repaint", "window": "full", "backColor": "0x00406080",
  "picture": {"file": "bg.png", "size": [700, 500]},
  "controls": [
    {"name": "Banner", "kind": "Label", "rect": [1515, 1500, 3000, 600], "caption": "A banner that slides",
     "backStyle": 0, "font": {"face": "Arial", "size": 12, "bold": true}, "foreColor": "0x00FFFFFF"},
    {"name": "Photo", "kind": "Image", "rect": [6000, 1500, 2010, 1515], "stretch": true,
     "picture": {"file": "a.png", "size": [40, 30]}},
    {"name": "Box", "kind": "PictureBox", "rect": [1500, 4500, 4500, 3000], "backColor": "0x0000C0C0",
     "picture": {"file": "b.png", "size": [200, 150]}},
    {"name": "Child", "kind": "Image", "container": "Box", "rect": [300, 300, 900, 900],
     "picture": {"file": "a.png", "size": [40, 30]}},
    {"name": "Caption", "kind": "Label", "container": "Box", "rect": [1500, 1500, 2400, 450], "caption": "Inside",
     "backColor": "0x00FFFFFF"},
    {"name": "Rule", "kind": "Line", "line": [7500, 6000, 12000, 8250], "borderWidth": 3,
     "borderColor": "0x000000FF", "visible": false},
    {"name": "Button", "kind": "ARButton", "rect": [9000, 4500, 2250, 1200], "style": 1,
     "picture": {"file": "a.png", "size": [40, 30]}, "pictureOn": {"file": "b.png", "size": [200, 150]},
     "pictureDown": {"file": "c.png", "size": [75, 40]}}
  ]})";

// Notes what a window paints. Each wait returns to the event loop, where the
// window paints, and goes on from there once it painted (or did not, within
// two seconds).
class PaintWatch : public QObject {
public:
    using Then = std::function<void(const QRegion& painted)>;
    // It goes with the window.
    explicit PaintWatch(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    // Makes `change`, then calls `then` with the region the window painted.
    void afterPaint(const std::function<void()>& change, Then then) {
        const int wait = ++wait_;
        painted_ = QRegion();
        then_ = std::move(then);
        change();
        QTimer::singleShot(2000, this, [this, wait] { goOn(wait); });
    }
    QImage shown() const {
        QPaintDevice* device = window_.backingStore()->paintDevice();
        return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device)->copy(window_.rect())
                                                               : QImage();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::Paint) return false;
        const bool first = painted_.isEmpty();
        painted_ += static_cast<QPaintEvent*>(event)->region();
        const int wait = wait_;
        if (first) QTimer::singleShot(0, this, [this, wait] { goOn(wait); });
        return false;
    }

private:
    void goOn(int wait) {
        if (wait != wait_ || !then_) return;
        Then then = std::move(then_);
        then_ = nullptr;
        then(painted_);
    }

    QWidget& window_;
    QRegion painted_;
    Then then_;
    int wait_ = 0;
};

class PartialRepaint : public ::testing::Test {
protected:
    void SetUp() override {
        QDir folder(app.path());
        ASSERT_TRUE(folder.mkpath("designs") && folder.mkpath("pictures"));
        QFile design(folder.filePath("designs/t.json"));
        ASSERT_TRUE(design.open(QIODevice::WriteOnly));
        design.write(kDesign);
        design.close();
        writeGradient(folder.filePath("pictures/bg.png"), {700, 500}, Qt::darkBlue, Qt::yellow);
        writeGradient(folder.filePath("pictures/a.png"), {40, 30}, Qt::red, Qt::green);
        writeGradient(folder.filePath("pictures/b.png"), {200, 150}, Qt::white, Qt::magenta);
        writeGradient(folder.filePath("pictures/c.png"), {75, 40}, Qt::cyan, Qt::black);
    }

    // Runs the screen; `steps` starts once its window painted the first time
    // and calls QCoreApplication::exit when it is done.
    void withWindow(const std::function<void(Desktop&, QWidget&, PaintWatch&)>& steps) {
        Desktop desktop(app.path());
        test::RecordingSoundPlayer sound;
        test::ScriptedBoxes boxes;
        test::RecordingPresentations presentations;
        test::RecordingBrowser browser;
        Registry registry(app.path().toStdString(), Services{desktop, sound, boxes, presentations, browser});
        registry.add("t", [](Registry& r) { return std::make_unique<Screen>(r, "t"); });
        QTimer::singleShot(0, qApp, [&] {
            QWidget* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowTitle() == "Partial repaint" && w->isVisible()) window = w;
            if (!window) return QCoreApplication::exit(1);
            auto* watch = new PaintWatch(*window);
            watch->afterPaint([window] { window->update(); }, [&, window, watch](const QRegion&) { steps(desktop, *window, *watch); });
        });
        EXPECT_EQ(desktop.run(registry, "t"), 0) << "the screen's window did not show";
    }

    QTemporaryDir app;
};

// The first pixel where two pictures of the window differ, or "" when none does.
std::string firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + QColor(a.pixel(x, y)).name().toStdString() +
                       " after the event, " + QColor(b.pixel(x, y)).name().toStdString() + " repainted whole";
    return "";
}

qint64 areaOf(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& r : region) area += qint64(r.width()) * r.height();
    return area;
}

TEST_F(PartialRepaint, EachEventRepaintsOnlyWhatChangedAndShowsWhatAFullRepaintShows) {
    // Each step acts on the state the steps before it left. Places in design pixels.
    // Each step but one changes what the window shows; a move by a fraction
    // of a display pixel may show nothing new.
    const struct Step {
        const char* what;
        std::function<void(Registry&)> change;
        bool showsAChange = true;
    } steps[] = {
        {"a label's text moves", [](Registry& r) { r.ctl("t", "Banner").setLeft(1515 + 165); }},
        {"it moves back past where it was", [](Registry& r) { r.ctl("t", "Banner").setLeft(1515 - 120); }},
        {"its text changes", [](Registry& r) { r.ctl("t", "Banner").setCaption("Another text, longer than the first"); }},
        {"a stretched picture is swapped", [](Registry& r) { r.ctl("t", "Photo").setPicture(r.ctl("t", "Box").picture()); }},
        {"a picture moves by a fraction of a display pixel", [](Registry& r) { r.ctl("t", "Photo").setTop(1507); }, false},
        {"a container moves with its children", [](Registry& r) { r.ctl("t", "Box").setLeft(1500 + 375); }},
        {"a child inside a container moves", [](Registry& r) { r.ctl("t", "Child").setLeft(1200); }},
        {"a container hides its children", [](Registry& r) { r.ctl("t", "Box").setVisible(false); }},
        {"the container shows again, a child changed while hidden", [](Registry& r) {
             r.ctl("t", "Caption").setCaption("Hidden");
             r.ctl("t", "Box").setVisible(true);
         }},
        {"a thick line shows", [](Registry& r) { r.ctl("t", "Rule").setVisible(true); }},
        {"the pointer comes onto the picture button", [](Registry& r) { r.pointerMove("t", 680, 330); }},
        {"the button is pressed", [](Registry& r) { r.pointerPress("t", 680, 330); }},
        {"the pointer leaves it pressed", [](Registry& r) { r.pointerMove("t", 900, 700, 1); }},
        {"it comes back and is let go", [](Registry& r) {
             r.pointerMove("t", 680, 330, 1);
             r.pointerRelease("t", 680, 330);
         }},
        {"the pointer leaves the button", [](Registry& r) { r.pointerMove("t", 50, 700); }},
    };
    // Step i: its event, then a full repaint; after the last step, a change
    // to a control inside a hidden container repaints nothing.
    Desktop* desktop = nullptr;
    QWidget* window = nullptr;
    PaintWatch* watch = nullptr;
    const auto deliver = [&](std::function<void(Registry&)> change) {
        return [&desktop, change] { desktop->deliver(change); };
    };
    std::function<void(std::size_t)> run = [&](std::size_t i) {
        if (i == std::size(steps)) {
            watch->afterPaint(deliver([](Registry& r) { r.ctl("t", "Box").setVisible(false); }), [&](const QRegion&) {
                watch->afterPaint(deliver([](Registry& r) { r.ctl("t", "Child").setTop(600); }), [](const QRegion& painted) {
                    EXPECT_TRUE(painted.isEmpty()) << "a hidden child repainted " << areaOf(painted) << " pixels";
                    QCoreApplication::exit(0);
                });
            });
            return;
        }
        const QImage beforeEvent = watch->shown();
        watch->afterPaint(deliver(steps[i].change), [&, i, beforeEvent](const QRegion& painted) {
            SCOPED_TRACE(steps[i].what);
            const qint64 whole = qint64(window->width()) * window->height();
            EXPECT_FALSE(painted.isEmpty()) << "nothing repainted";
            EXPECT_LT(areaOf(painted), whole / 4) << "repainted " << areaOf(painted) << " of " << whole << " pixels";
            const QImage afterEvent = watch->shown();
            // What the window keeps between paints (laid-out captions, scaled
            // pictures) is the same in a full repaint: the change must show.
            if (steps[i].showsAChange) {
                EXPECT_NE(afterEvent, beforeEvent) << "the window shows what it showed before";
            }
            watch->afterPaint([&] { window->update(); }, [&, i, afterEvent](const QRegion& full) {
                SCOPED_TRACE(steps[i].what);
                EXPECT_EQ(full, QRegion(window->rect()));
                EXPECT_EQ(firstDifference(afterEvent, watch->shown()), "");
                run(i + 1);
            });
        });
    };
    withWindow([&](Desktop& d, QWidget& w, PaintWatch& p) {
        desktop = &d, window = &w, watch = &p;
        if (watch->shown().isNull()) {
            ADD_FAILURE() << "the window's backing store is no image";
            return QCoreApplication::exit(0);
        }
        run(0);
    });
}

}  // namespace
}  // namespace ykt::platform

// The screen's size comes from QT_QPA_PLATFORM (offscreen, with a configuration file).
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
