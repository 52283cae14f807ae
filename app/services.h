#pragma once

#include <cstdint>
#include <string>

namespace ykt {

class Form;

// What the core asks of the desktop for the windows of loaded forms.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // A form was loaded: make its window, hidden.
    virtual void createWindow(Form& form) = 0;
    // A form is being unloaded: its window and widgets go.
    virtual void destroyWindow(Form& form) = 0;
    // Make the window visible, bring it in front and make it the active window.
    virtual void showWindow(Form& form) = 0;
    // A child window on screen locks its opener: the child stays in front of
    // it and the opener's window takes no input until the child is destroyed.
    virtual void lockOpener(Form& child, Form& opener) = 0;
    // The outer place of a bordered window changed (twips).
    virtual void moveWindow(Form& form) = 0;
    virtual std::uintptr_t windowHandle(Form& form) = 0;
    // No screen is visible any more: the program ends.
    virtual void programEnded() = 0;
};

// The system's simple sound player: plays one file at a time, asynchronously.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& path) = 0;
};

enum class BoxStyle : int {
    OkOnly = 0,
    Error = 16,        // OK with the error icon
    YesNoQuestion = 36,
    Warning = 48,      // OK with the warning icon
};

enum class BoxAnswer : int { Ok = 1, Yes = 6, No = 7 };

// Message boxes; an empty title shows the application's title.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual BoxAnswer show(const std::string& text, BoxStyle style, const std::string& title) = 0;
};

// Opens a slide presentation as a slide show in the system's presentation
// application, without waiting for it. Throws std::runtime_error with a
// readable reason when no presentation application can be started.
class Presentations {
public:
    virtual ~Presentations() = default;
    virtual void openSlideShow(const std::string& path) = 0;
};

// Opens an address in the system's browser; the result is not looked at.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

// The outside services the core and the screens call.
struct Services {
    WindowHost& host;
    SoundPlayer& sound;
    MessageBoxes& boxes;
    Presentations& presentations;
    Browser& browser;
};

inline constexpr const char* kApplicationTitle = "YKT";

}  // namespace ykt
