#include "media_path.h"

#include <QDir>
#include <QFileInfo>

namespace ykt::platform {

QString resolveMediaPath(const QString& stored, const QString& appFolder) {
    if (stored.isEmpty()) return {};
    QString path = QDir::fromNativeSeparators(stored);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(path)) path = QDir(appFolder).filePath(path);
    const QFileInfo file(path);
    if (!file.isFile()) return {};
    return file.absoluteFilePath();
}

}  // namespace ykt::platform
