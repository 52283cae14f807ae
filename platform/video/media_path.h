#pragma once

#include <QString>

namespace ykt::platform {

// The file a stored media path names, taken from the application folder;
// the backslash and the slash both separate folders. Empty when no file is
// there, and when the path would leave the application folder.
QString resolveMediaPath(const QString& stored, const QString& appFolder);

}  // namespace ykt::platform
