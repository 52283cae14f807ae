// Writes the pictures of the real-window test's designs into a folder: plain
// colours that a screenshot can tell apart, and a pointing-hand pointer.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdio>

namespace {

struct Plain {
    const char* file;
    int width;
    int height;
    QColor colour;
};

// The colours the test script looks for.
const Plain kPictures[] = {
    {"bg.png", 1000, 700, QColor(40, 70, 160)},
    {"red.png", 200, 150, QColor(220, 30, 30)},
    {"cyan.png", 120, 90, QColor(0, 200, 220)},
    {"btn.png", 75, 40, QColor(0, 160, 0)},  // drawn scaled to its 150x80 face
    {"btn_on.png", 150, 80, QColor(250, 220, 0)},
    {"btn_down.png", 150, 80, QColor(200, 0, 200)},
    {"box.png", 400, 100, QColor(250, 250, 250)},
    {"child.png", 100, 100, QColor(128, 0, 128)},
};

QImage hand() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{10, 1}, {14, 1}, {14, 12}, {26, 14}, {26, 30}, {8, 30}, {4, 18}, {10, 18}}));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <pictures folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    for (const Plain& p : kPictures) {
        QImage image(p.width, p.height, QImage::Format_RGB32);
        image.fill(p.colour);
        ok = image.save(folder + "/" + p.file) && ok;
    }
    ok = hand().save(folder + "/hand.png") && ok;
    if (!ok) std::fprintf(stderr, "cannot write the test pictures into %s\n", argv[1]);
    return ok ? 0 : 1;
}
