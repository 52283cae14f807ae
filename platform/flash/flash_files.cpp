/*
 * Decides which request paths get an answer and reads the bytes behind them. The constructor draws
 * the folder name and lists the Ruffle files under their full request paths; reply() then compares
 * a request with the page, the movie and that list in turn. Only the list is fixed at
 * construction: file contents are read anew for each request.
 */
#include "flash_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <iterator>

#include "player_page.h"

namespace ykt::platform {

namespace {

// Gives nothing for a missing file, a directory or a read that fails midway; an empty file still
// gives an empty body.
std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return data;
}

// Ruffle's web build is flat: its scripts and its WebAssembly side by side.
QByteArray mimeTypeOf(const QString& name) {
    // An empty type keeps a file off the list: "core.js" is served, "core.js.map" is not.
    if (name.endsWith(".js")) return "text/javascript";
    if (name.endsWith(".wasm")) return "application/wasm";
    return {};
}

// 128 random bits from the system's source, in hexadecimal.
QByteArray secretFolder() {
    // Four 32-bit words are 16 bytes, which become 32 hexadecimal digits between the slashes.
    quint32 words[4];
    QRandomGenerator::system()->generate(std::begin(words), std::end(words));
    return "/" + QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex() + "/";
}

constexpr const char* kPageName = "player.html";
constexpr const char* kMovieName = "movie.swf";
constexpr const char* kRuffleFolder = "ruffle/";

}  // namespace

FlashFiles::FlashFiles(const QString& ruffleFolder, QString moviePath)
    : moviePath_(std::move(moviePath)), folder_(secretFolder()) {
    // Only names that percent-encoding leaves unchanged are listed, because reply() compares
    // encoded paths byte for byte: "core.wasm" matches as it is, while "my core.wasm" would be
    // asked for as "my%20core.wasm".
    static const QRegularExpression plainName("^[A-Za-z0-9_][A-Za-z0-9._-]*$");
    const QFileInfoList files = QDir(ruffleFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : files) {
        QByteArray mime = mimeTypeOf(info.fileName());
        if (mime.isEmpty() || !plainName.match(info.fileName()).hasMatch()) continue;
        ruffleFiles_.insert(folder_ + kRuffleFolder + info.fileName().toLatin1(), {info.absoluteFilePath(), mime});
    }
}

QByteArray FlashFiles::pagePath() const { return folder_ + kPageName; }

std::optional<FlashFiles::Reply> FlashFiles::reply(const QByteArray& encodedPath) const {
    if (encodedPath == pagePath())
        return Reply{playerPage(folder_ + kRuffleFolder, folder_ + kMovieName), "text/html"};
    if (encodedPath == folder_ + kMovieName) {
        std::optional<QByteArray> movie = readFile(moviePath_);
        if (!movie) return std::nullopt;
        return Reply{*movie, "application/x-shockwave-flash"};
    }
    auto entry = ruffleFiles_.constFind(encodedPath);
    if (entry == ruffleFiles_.constEnd()) return std::nullopt;
    std::optional<QByteArray> body = readFile(entry->file);
    if (!body) return std::nullopt;
    return Reply{*body, entry->mimeType};
}

}  // namespace ykt::platform
