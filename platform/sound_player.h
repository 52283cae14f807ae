#pragma once

#include <QString>
#include <memory>

#include "services.h"

namespace ykt::platform {

// The program's one sound channel. The media module that plays it loads
// with the first sound; without the module every sound is silent.
class SoundPlayer : public ykt::SoundPlayer {
public:
    explicit SoundPlayer(const QString& appFolder) : appFolder_(appFolder) {}
    void play(const std::string& path) override;

private:
    QString appFolder_;
    std::unique_ptr<ykt::SoundPlayer> channel_;
    bool moduleAsked_ = false;
};

}  // namespace ykt::platform
