#include "picture_store.h"

#include <QFileInfo>
#include <QImageReader>
#include <cmath>
#include <iostream>
#include <set>

namespace ykt::platform {

namespace {

void warnOnce(const std::string& file, const std::string& fault) {
    static std::set<std::string> warned;
    if (warned.insert(file).second) std::cerr << "ykt: picture " << file << ": " << fault << '\n';
}

// The name's suffix picks the decoder, so that only its image plugin loads;
// a file whose content is of another format (a GIF named .jpg) is read again
// by its content.
QImage readPicture(const QString& path, QString& fault) {
    QImageReader bySuffix(path, QFileInfo(path).suffix().toLatin1());
    bySuffix.setAutoDetectImageFormat(false);
    QImage image = bySuffix.read();
    if (!image.isNull()) return image;
    QImageReader byContent(path);
    byContent.setDecideFormatFromContent(true);
    image = byContent.read();
    if (image.isNull()) fault = byContent.errorString();
    return image;
}

}  // namespace

PictureStore::PictureStore(const QString& appFolder) : folder_(appFolder + "/pictures/") {}

void PictureStore::decode(const std::vector<PictureRef>& pictures) {
    for (const PictureRef& p : pictures) find(p);
}

const QPixmap* PictureStore::find(const PictureRef& picture) {
    auto it = decoded_.find(picture.file);
    if (it == decoded_.end()) {
        const QString path = folder_ + QString::fromStdString(picture.file);
        std::optional<QPixmap> pixmap;
        if (!QFileInfo(path).isFile()) {
            warnOnce(picture.file, "missing in " + folder_.toStdString());
        } else {
            QString fault;
            const QImage image = readPicture(path, fault);
            if (image.isNull())
                warnOnce(picture.file, "cannot be read (" + fault.toStdString() + ")");
            else
                pixmap = QPixmap::fromImage(image);
        }
        it = decoded_.emplace(picture.file, std::move(pixmap)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void PictureStore::draw(QPainter& painter, const QPixmap& picture, const QRectF& target) {
    const QTransform transform = painter.combinedTransform();
    if (transform.type() > QTransform::TxScale) {
        painter.drawPixmap(target, picture, picture.rect());
        return;
    }
    const QRectF device = transform.mapRect(target);
    const QPoint topLeft(static_cast<int>(std::lround(device.left())), static_cast<int>(std::lround(device.top())));
    const QSize size(static_cast<int>(std::lround(device.right())) - topLeft.x(),
                     static_cast<int>(std::lround(device.bottom())) - topLeft.y());
    if (size.isEmpty()) return;
    const Qt::TransformationMode mode =
        painter.testRenderHint(QPainter::SmoothPixmapTransform) ? Qt::SmoothTransformation : Qt::FastTransformation;
    painter.save();
    painter.resetTransform();
    painter.drawPixmap(topLeft, size == picture.size() ? picture : scaled(picture, size, mode));
    painter.restore();
}

const QPixmap& PictureStore::scaled(const QPixmap& picture, QSize size, Qt::TransformationMode mode) {
    const auto key = std::make_tuple(picture.cacheKey(), size.width(), size.height(), static_cast<int>(mode));
    auto it = scaled_.find(key);
    if (it == scaled_.end()) it = scaled_.emplace(key, picture.scaled(size, Qt::IgnoreAspectRatio, mode)).first;
    return it->second;
}

}  // namespace ykt::platform
