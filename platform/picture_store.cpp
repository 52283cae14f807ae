/*
 * Reads picture files into pixmaps and draws them at whole device pixels, with two caches behind
 * it. The first maps a file name to its pixmap, or to an empty entry if reading failed; the second
 * holds scaled copies. Pictures come in either as a batch through decode() or one by one through
 * find(), and both ways end in keep(), which fills the first cache. draw() takes a pixmap and uses
 * the second cache when the sizes differ.
 */
#include "picture_store.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentMap>
#include <cmath>
#include <iostream>
#include <set>

namespace ykt::platform {

namespace {

void warnOnce(const std::string& file, const std::string& fault) {
    // One set serves all stores, so a file that fails in several of them is reported once. It has
    // no lock: it is reached through keep(), not from the pool threads that run readPicture.
    static std::set<std::string> warned;
    if (warned.insert(file).second) std::cerr << "ykt: picture " << file << ": " << fault << '\n';
}

// The name's suffix picks the decoder, so that only its image plugin loads;
// a file whose content is of another format (a GIF named .jpg) is read again
// by its content. Runs on any thread.
ReadPicture readPicture(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) return {{}, "missing in " + file.path().toStdString()};
    QImageReader bySuffix(path, file.suffix().toLatin1());
    bySuffix.setAutoDetectImageFormat(false);
    QImage image = bySuffix.read();
    if (!image.isNull()) return {image, {}};
    QImageReader byContent(path);
    byContent.setDecideFormatFromContent(true);
    image = byContent.read();
    if (image.isNull()) return {{}, "cannot be read (" + byContent.errorString().toStdString() + ")"};
    return {image, {}};
}

}  // namespace

PictureStore::PictureStore(const QString& appFolder) : folder_(appFolder + "/pictures/") {}

// The files not decoded yet are read side by side on the thread pool; a
// picture becomes a pixmap on the window's own thread.
void PictureStore::decode(const std::vector<PictureRef>& pictures) {
    std::vector<std::string> files;
    QStringList paths;
    for (const PictureRef& p : pictures) {
        // Failed files have an entry too, so they are not read again.
        if (decoded_.count(p.file)) continue;
        files.push_back(p.file);
        paths << pathOf(p.file);
    }
    // The results come back in the order of the paths, so read[i] belongs to files[i].
    const QList<ReadPicture> read = QtConcurrent::blockingMapped(paths, readPicture);
    for (std::size_t i = 0; i < files.size(); ++i) keep(files[i], read[static_cast<qsizetype>(i)]);
}

const QPixmap* PictureStore::find(const PictureRef& picture) {
    auto it = decoded_.find(picture.file);
    if (it == decoded_.end()) it = keep(picture.file, readPicture(pathOf(picture.file)));
    // The pointer stays good while the store lives: map entries do not move when others are added,
    // and none is removed.
    return it->second ? &*it->second : nullptr;
}

QString PictureStore::pathOf(const std::string& file) const { return folder_ + QString::fromStdString(file); }

PictureStore::Decoded::iterator PictureStore::keep(const std::string& file, const ReadPicture& read) {
    std::optional<QPixmap> pixmap;
    if (read.image.isNull())
        warnOnce(file, read.fault);
    else
        pixmap = QPixmap::fromImage(read.image);
    return decoded_.emplace(file, std::move(pixmap)).first;
}

void PictureStore::draw(QPainter& painter, const QPixmap& picture, const QRectF& target) {
    const QTransform transform = painter.combinedTransform();
    // Anything beyond moving and scaling, such as a rotation, has no upright device rectangle to
    // fit, so the painter does the mapping itself.
    if (transform.type() > QTransform::TxScale) {
        painter.drawPixmap(target, picture, picture.rect());
        return;
    }
    const QRectF device = transform.mapRect(target);
    // Edges are rounded, not the size, so pictures that share an edge meet without a gap or
    // overlap. Device edges 10.4 and 20.6 become 10 and 21, a width of 11, though 10.2 rounds to
    // 10.
    const QPoint topLeft(static_cast<int>(std::lround(device.left())), static_cast<int>(std::lround(device.top())));
    const QSize size(static_cast<int>(std::lround(device.right())) - topLeft.x(),
                     static_cast<int>(std::lround(device.bottom())) - topLeft.y());
    if (size.isEmpty()) return;
    const Qt::TransformationMode mode =
        painter.testRenderHint(QPainter::SmoothPixmapTransform) ? Qt::SmoothTransformation : Qt::FastTransformation;
    painter.save();
    // The place and size are already in device pixels; the painter's transform would apply the
    // scale a second time.
    painter.resetTransform();
    painter.drawPixmap(topLeft, size == picture.size() ? picture : scaled(picture, size, mode));
    painter.restore();
}

const QPixmap& PictureStore::scaled(const QPixmap& picture, QSize size, Qt::TransformationMode mode) {
    // cacheKey() stands for the pixmap's content, so copies of one pixmap share their scaled
    // versions. The mode is part of the key because smooth and fast scaling give different pixels.
    const auto key = std::make_tuple(picture.cacheKey(), size.width(), size.height(), static_cast<int>(mode));
    auto it = scaled_.find(key);
    if (it == scaled_.end()) it = scaled_.emplace(key, picture.scaled(size, Qt::IgnoreAspectRatio, mode)).first;
    return it->second;
}

}  // namespace ykt::platform
