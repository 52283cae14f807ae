#include "picture_store.h"

#include <QFileInfo>
#include <QImageReader>
#include <iostream>
#include <set>

namespace ykt::platform {

namespace {

void warnOnce(const std::string& file, const std::string& fault) {
    static std::set<std::string> warned;
    if (warned.insert(file).second) std::cerr << "ykt: picture " << file << ": " << fault << '\n';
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
            QImageReader reader(path);
            reader.setDecideFormatFromContent(true);
            QImage image = reader.read();
            if (image.isNull())
                warnOnce(picture.file, "cannot be read (" + reader.errorString().toStdString() + ")");
            else
                pixmap = QPixmap::fromImage(image);
        }
        it = decoded_.emplace(picture.file, std::move(pixmap)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace ykt::platform
