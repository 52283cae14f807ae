#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace ykt::platform {

// What the player's HTTP server may hand out: the player page, Ruffle's own
// scripts and WebAssembly, and the one movie, all in a folder named by a
// secret that is new for every set of files ("/<secret>/player.html"), so
// that another program on this computer cannot guess where they are.
// Requests are matched on their exact path, so nothing outside this list (no
// other file, no directory, no "..") can be reached.
class FlashFiles {
public:

    struct Reply {
        QByteArray body;
        QByteArray mimeType;
    };

    // Lists Ruffle's files once; the movie is read at each request, so a
    // movie that is missing or unreadable simply gets no reply.
    FlashFiles(const QString& ruffleFolder, QString moviePath);

    // The path of the player page, secret folder included.
    QByteArray pagePath() const;

    // The reply for a request path as it came, percent-encoding and all;
    // nothing when the path is not on the list or its file cannot be read.
    std::optional<Reply> reply(const QByteArray& encodedPath) const;

private:
    struct Entry {
        QString file;
        QByteArray mimeType;
    };
    QByteArray folder_;  // "/<secret>/"
    QMap<QByteArray, Entry> ruffleFiles_;
    QString moviePath_;
};

}  // namespace ykt::platform
