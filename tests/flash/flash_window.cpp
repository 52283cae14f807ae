// Opens a window with the Flash player on one movie, for checks of the real
// player on a display:
//   flash_window RUFFLE_FOLDER MOVIE [CLOSE_AFTER_MS [QUIT_AFTER_MS]]
// With CLOSE_AFTER_MS the player is deleted after that time while the program
// goes on, so that one can see its web engine processes go; with
// QUIT_AFTER_MS the program then ends.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "flash_player.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUFFLE_FOLDER MOVIE [CLOSE_AFTER_MS [QUIT_AFTER_MS]]\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.setWindowTitle("flash_window");
    window.setGeometry(0, 0, 921, 623);
    window.setStyleSheet("background: #808080");
    auto* player = new ykt::platform::FlashPlayerWidget(argv[1], argv[2], &window);
    player->setGeometry(0, 0, 921, 623);
    window.show();
    std::printf("serving on port %u\n", player->serverPort());
    std::fflush(stdout);

    if (argc > 3) {
        QTimer::singleShot(std::atoi(argv[3]), [player] {
            delete player;
            std::printf("player closed\n");
            std::fflush(stdout);
        });
    }
    if (argc > 4) QTimer::singleShot(std::atoi(argv[3]) + std::atoi(argv[4]), &app, &QApplication::quit);
    return app.exec();
}
