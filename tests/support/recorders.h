#pragma once

// Recording stand-ins for the desktop, used by the headless tests: they keep
// what the core asked of them so that tests can look.

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "form.h"
#include "services.h"

namespace ykt::test {

class RecordingHost : public WindowHost {
public:
    void createWindow(Form& form) override { log.push_back("create " + form.kind()); }
    void destroyWindow(Form& form) override { log.push_back("destroy " + form.kind()); }
    void showWindow(Form& form) override { log.push_back("show " + form.kind()); }
    void moveWindow(Form& form) override { log.push_back("move " + form.kind()); }
    void lockOpener(Form& child, Form& opener) override { log.push_back("lock " + opener.kind() + " under " + child.kind()); }
    std::uintptr_t windowHandle(Form& form) override { return handles.try_emplace(form.kind(), handles.size() + 1).first->second; }
    void programEnded() override { ++ended; }

    std::vector<std::string> log;
    std::map<std::string, std::uintptr_t> handles;
    int ended = 0;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// Answers boxes from a script (OK when the script is empty) and keeps each box.
class ScriptedBoxes : public MessageBoxes {
public:
    struct Box {
        std::string text;
        BoxStyle style;
        std::string title;
    };
    BoxAnswer show(const std::string& text, BoxStyle style, const std::string& title) override {
        shown.push_back({text, style, title});
        if (answers.empty()) return style == BoxStyle::YesNoQuestion ? BoxAnswer::Yes : BoxAnswer::Ok;
        BoxAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<Box> shown;
    std::deque<BoxAnswer> answers;
};

// Keeps each presentation asked for; fails like a desktop without a
// presentation application when `failWith` is set.
class RecordingPresentations : public Presentations {
public:
    void openSlideShow(const std::string& path) override {
        if (!failWith.empty()) throw std::runtime_error(failWith);
        opened.push_back(path);
    }
    std::vector<std::string> opened;
    std::string failWith;
};

class RecordingBrowser : public Browser {
public:
    void open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

}  // namespace ykt::test
