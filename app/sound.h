#pragma once

#include <string>
#include <string_view>

namespace ykt {

class SoundPlayer;

// The application folder joined with a relative asset path such as
// "\son\m.wav": the same folders and names with this platform's separator.
std::string assetPath(const std::string& appFolder, std::string_view relative);

// play(relative path): starts the sound and returns at once; one sound at a
// time program-wide, and the result is not looked at.
class SoundService {
public:
    SoundService(std::string appFolder, SoundPlayer& player) : appFolder_(std::move(appFolder)), player_(player) {}
    void play(std::string_view relative);

private:
    std::string appFolder_;
    SoundPlayer& player_;
};

// A screen-level latch that lets a sound play once per visit: it plays only
// while clear and then sets itself; the screen's background reset clears it.
// It belongs to the screen object, so an unload does not clear it.
class SoundLatch {
public:
    void play(SoundService& sound, std::string_view relative);
    void clear() { set_ = false; }
    bool isSet() const { return set_; }

private:
    bool set_ = false;
};

}  // namespace ykt
