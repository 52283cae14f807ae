/*
 * Turns a stored media path into the absolute path of an existing regular file, with an empty
 * string standing for every failure.
 */
#include "media_path.h"

#include <QFileInfo>

#include "media_source.h"

namespace ykt::platform {

QString resolveMediaPath(const QString& stored, const QString& appFolder) {
    const std::optional<std::string> path = mediaSourcePath(appFolder.toStdString(), stored.toStdString());
    if (!path) return {};
    const QFileInfo file(QString::fromStdString(*path));
    if (!file.isFile()) return {};
    return file.absoluteFilePath();
}

}  // namespace ykt::platform
