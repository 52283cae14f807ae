#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <tuple>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "design.h"

namespace ykt::platform {

// One picture file as read: its image, or why there is none.
struct ReadPicture {
    QImage image;
    std::string fault;
};

// The decoded pictures of one loaded form, read from <appFolder>/pictures.
// A missing or broken picture draws nothing; it is reported on stderr once
// per file for the whole run.
class PictureStore {
public:
    explicit PictureStore(const QString& appFolder);

    // Decodes the given pictures not decoded yet; each file once in the list (as picturesOf gives them).
    void decode(const std::vector<PictureRef>& pictures);
    // Null when the picture is missing or cannot be read. A picture that was
    // not decoded yet (one taken from another screen) is decoded now.
    const QPixmap* find(const PictureRef& picture);
    const QPixmap* find(const std::optional<PictureRef>& picture) { return picture ? find(*picture) : nullptr; }

    // Draws one of its pictures into `target` (the painter's coordinates),
    // its edges on whole device pixels. A picture is scaled to a size of
    // device pixels the first time it is drawn at that size, and kept.
    void draw(QPainter& painter, const QPixmap& picture, const QRectF& target);

private:
    using Decoded = std::map<std::string, std::optional<QPixmap>>;
    QString pathOf(const std::string& file) const;
    Decoded::iterator keep(const std::string& file, const ReadPicture& read);
    const QPixmap& scaled(const QPixmap& picture, QSize size, Qt::TransformationMode mode);

    QString folder_;
    Decoded decoded_;
    std::map<std::tuple<qint64, int, int, int>, QPixmap> scaled_;  // by picture, width, height and mode
};

}  // namespace ykt::platform
