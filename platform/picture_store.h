#pragma once

#include <QPixmap>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "design.h"

namespace ykt::platform {

// The decoded pictures of one loaded form, read from <appFolder>/pictures.
// A missing or broken picture draws nothing; it is reported on stderr once
// per file for the whole run.
class PictureStore {
public:
    explicit PictureStore(const QString& appFolder);

    void decode(const std::vector<PictureRef>& pictures);
    // Null when the picture is missing or cannot be read. A picture that was
    // not decoded yet (one taken from another screen) is decoded now.
    const QPixmap* find(const PictureRef& picture);
    const QPixmap* find(const std::optional<PictureRef>& picture) { return picture ? find(*picture) : nullptr; }

private:
    QString folder_;
    std::map<std::string, std::optional<QPixmap>> decoded_;
};

}  // namespace ykt::platform
