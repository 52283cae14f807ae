// The toolkit's floor: a bare Qt window that paints one full-screen picture.
// bare_window PICTURE
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(const QString& file) : picture_(file) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PictureWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.showFullScreen();
    return QApplication::exec();
}
