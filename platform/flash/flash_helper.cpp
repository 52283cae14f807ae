// ykt-flash: the Flash player as a program of its own, so that the web engine
// is loaded only while a movie plays and its memory goes back to the system
// when the movie closes.
//   ykt-flash RUFFLE_FOLDER MOVIE
// Plays MOVIE in a frameless window the window manager never sees, placed
// off the screen, and prints "window <X window id>" once that window exists,
// for the program to embed it. Ends when its standard input closes or reads
// "quit".
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QSocketNotifier>
#include <cstdio>

#include "flash_player.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUFFLE_FOLDER MOVIE\n", argv[0]);
        return 2;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray commands;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) return QApplication::quit();
        commands.append(buffer, got);
        if (commands.split('\n').contains("quit")) QApplication::quit();
    });

    ykt::platform::FlashPlayerWidget player(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    player.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    player.setGeometry(-10000, -10000, 640, 480);
    player.show();
    std::printf("window %llu\n", static_cast<unsigned long long>(player.winId()));
    std::fflush(stdout);
    return QApplication::exec();
}
