/*
 * Turns the bytes of a fuzz input into calls on the registry, as a desktop would make them, and
 * checks the program after each step. Player owns the whole run: it wraps the handlers, starts a
 * first screen, then lets step() read one event and its arguments at a time from the shared
 * reader. screen(), control() and point() take their choices from that same reader, so the order
 * in which they are called decides what each byte means. Handler rules are checked while an event
 * runs, program and account rules once it is over.
 */
#include "event_script.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account_checks.h"
#include "byte_reader.h"
#include "fuzz_app_folder.h"
#include "handler_observer.h"
#include "program.h"
#include "program_checks.h"
#include "test_screens.h"
#include "twips.h"

namespace ykt::fuzz {

namespace {

// Enough for long tours; a bound keeps every input quick.
constexpr int kMaxEvents = 400;

// The event's first byte modulo kOpCount picks one of these: with 12 events, byte 15 gives 3, a
// click. Inserting or reordering entries changes what stored inputs play.
enum Op {
    kMove,
    kPress,
    kRelease,
    kClick,
    kActivate,
    kClose,
    kWait,      // up to 255 ms in steps of 1 ms, as a punctual desktop
    kJump,      // up to 63.75 s at once, as a desktop that fell behind
    kAnswer,    // the answer of the next message box
    kLeave,     // the pointer leaves a window
    kWidget,    // typing, a list row or an option button
    kPresentations,  // whether the presentation application can start
    kOpCount,
};

struct Point {
    double x;
    double y;
};

std::string operator+(const std::string& text, Point at) {
    return text + " at " + std::to_string(at.x) + "," + std::to_string(at.y);
}

// This process's application folder, with a fresh copy of the seeded user database.
const std::string& freshAppFolder() {
    // The database is put in place before the path is returned, so the program built on this path
    // starts from the seeded rows and not from those the previous input left.
    FuzzAppFolder& folder = FuzzAppFolder::instance();
    folder.freshDatabase();
    return folder.path();
}

// The test screens and every screen of the program, over a folder that holds
// both sets of designs and the seeded user database.
struct FuzzProgram : test::TestProgram {
    FuzzProgram() : TestProgram(freshAppFolder()) { registerScreens(registry); }
};

class Player {
public:
    Player(const std::uint8_t* data, std::size_t size)
        : in_(data, size),
          observer_(p_.registry, trace_),
          checks_(p_.registry, p_.host, p_.boxes, trace_),
          accounts_(p_.registry, FuzzAppFolder::instance(), trace_) {}

    int play() {
        // Must come before start(), or the handlers that run while the first screen loads would go
        // unobserved.
        observer_.watchAll();
        const auto& kinds = p_.registry.kinds();
        const std::string first = kinds[in_.byte() % kinds.size()];
        trace_.note("start " + first);
        p_.registry.start(first);
        afterEvent();
        int n = 0;
        // Stops at the event limit, at the end of the input or when the program ends. The start is
        // checked too but not counted, so an input of one byte returns 0.
        for (; n < kMaxEvents && !in_.done() && !p_.registry.ended(); ++n) {
            step();
            p_.log.clear();
            afterEvent();
        }
        return n;
    }

private:
    void afterEvent() {
        checks_.afterEvent();
        accounts_.afterEvent();
    }

    void step() {
        Registry& r = p_.registry;
        switch (in_.byte() % kOpCount) {
            case kMove: {
                // Screen and point are read in separate statements, which fixes the order in which
                // they take their bytes.
                const std::string s = screen();
                const Point at = point(s);
                trace_.note("move " + s + at);
                r.pointerMove(s, at.x, at.y);
                break;
            }
            case kPress: {
                const std::string s = screen();
                const Point at = point(s);
                trace_.note("press " + s + at);
                r.pointerPress(s, at.x, at.y);
                break;
            }
            case kRelease: {
                const std::string s = screen();
                const Point at = point(s);
                trace_.note("release " + s + at);
                r.pointerRelease(s, at.x, at.y);
                break;
            }
            case kClick: {
                const std::string s = screen();
                const Point at = point(s);
                trace_.note("click " + s + at);
                // All three calls use one point and count as one event, so the checks after an
                // event see only the state after the release.
                r.pointerMove(s, at.x, at.y);
                r.pointerPress(s, at.x, at.y);
                r.pointerRelease(s, at.x, at.y);
                break;
            }
            case kActivate: {
                const std::string s = screen();
                trace_.note("activate " + s);
                r.activated(s);
                break;
            }
            case kClose: {
                const std::string s = screen();
                trace_.note("close box of " + s);
                r.closeRequested(s);
                break;
            }
            case kWait: {
                const int ms = in_.byte();
                trace_.note("wait " + std::to_string(ms) + " ms");
                p_.wait(ms);
                break;
            }
            case kJump: {
                const std::int64_t ms = in_.byte() * 250;
                trace_.note("jump " + std::to_string(ms) + " ms");
                // Advances the clock in a single call, so several timer periods may have passed at
                // once; byte 4 jumps 1000 ms.
                r.advanceTo(r.clock().now() + ms);
                break;
            }
            case kAnswer: {
                static constexpr BoxAnswer answers[] = {BoxAnswer::Ok, BoxAnswer::Yes, BoxAnswer::No};
                // Queued for a later message box; answers add up if no box takes them.
                p_.boxes.answers.push_back(answers[in_.byte() % 3]);
                break;
            }
            case kLeave: {
                const std::string s = screen();
                trace_.note("pointer leaves " + s);
                r.pointerLeft(s);
                break;
            }
            case kWidget:
                widget();
                break;
            case kPresentations:
                p_.presentations.failWith = in_.byte() % 2 ? "no presentation application" : "";
                break;
        }
    }

    std::string screen() {
        const std::uint8_t b = in_.byte();
        const std::vector<std::string> visible = p_.registry.visibleScreens();
        // With three visible screens, byte 8 gives 4 % 3 = 1, the second one. An odd byte, or an
        // even one while nothing is visible, picks among all kinds, so an event can also be sent
        // to a screen that is hidden or not loaded.
        if (b % 2 == 0 && !visible.empty()) return visible[(b / 2) % visible.size()];
        const auto& kinds = p_.registry.kinds();
        return kinds[(b / 2) % kinds.size()];
    }

    // A control of the screen's loaded form, or null.
    const Control* control(const std::string& screen) {
        // Read before the form is looked at, so the script uses up the same number of bytes
        // whether or not there is a control.
        const std::uint8_t b = in_.byte();
        const Form* f = p_.registry.loadedForm(screen);
        if (!f || f->controls().empty()) return nullptr;
        return f->controls()[b % f->controls().size()].get();
    }

    Point point(const std::string& screen) {
        switch (in_.byte() % 4) {
            case 0:
                return aimed(screen);
            case 1:
                // The remainder counts eighth pixels: across a width of 1024 it runs from 0 to
                // 8191, giving 0 to 1023.875, and a word of 8200 gives 1.0. Braces evaluate from
                // left to right, so x takes its word first.
                return {in_.word() % (kDesignWidthPx * 8) / 8.0, in_.word() % (kDesignHeightPx * 8) / 8.0};
            case 2: {
                // The near edge, the far edge and an eighth pixel to either side of both, plus a
                // place near the middle. x and y are picked independently, so corners come up as
                // well.
                static constexpr double xs[] = {0, -0.125, 0.125, 1023.875, 1024, 1024.125, 511.5};
                static constexpr double ys[] = {0, -0.125, 0.125, 767.875, 768, 768.125, 383.5};
                const double x = xs[in_.byte() % std::size(xs)];
                return {x, ys[in_.byte() % std::size(ys)]};
            }
            default: {
                // The cast to a signed type makes half of all words negative: 0xFFFF becomes -1,
                // and the range is -32768 to 32767.
                const double x = static_cast<std::int16_t>(in_.word());
                return {x, static_cast<double>(static_cast<std::int16_t>(in_.word()))};
            }
        }
    }

    // The centre, a corner or just past the far edges of a control's place.
    Point aimed(const std::string& screen) {
        const Control* c = control(screen);
        // Taken before the null check, so a missing control does not shift the bytes of the events
        // that follow.
        const std::uint8_t spot = in_.byte();
        if (!c) return {0, 0};
        const Form& f = c->form();
        const Rect r = f.placeOnScreen(*c);
        const double right = r.left + r.width, bottom = r.top + r.height;
        Point tw;
        switch (spot % 4) {
            case 0:
                tw = {r.left + r.width / 2, r.top + r.height / 2};
                break;
            case 1:
                tw = {r.left, r.top};
                break;
            case 2:
                tw = {right - 1.875, bottom - 1.875};  // the last eighth pixel inside
                break;
            default:
                tw = {right, bottom};  // the first place outside
                break;
        }
        // The spot was worked out in twips, but the registry's pointer calls are given pixels, as
        // in the other modes of point().
        return {twipsToPixels(tw.x), twipsToPixels(tw.y)};
    }

    void widget() {
        const std::string s = screen();
        const Control* c = control(s);
        const std::uint8_t what = in_.byte();
        if (!c) return;
        const std::string name = c->name();
        // The control's kind is not looked at, so text, row clicks and option choices also reach
        // controls that are not made for them.
        switch (what % 3) {
            case 0: {
                std::string text;
                // Takes 0 to 7 raw bytes, which may include zeros and sequences that are not valid
                // UTF-8.
                for (int n = in_.byte() % 8; n > 0; --n) text.push_back(static_cast<char>(in_.byte()));
                trace_.note("type into " + s + "." + name);
                p_.registry.textTyped(s, name, text);
                break;
            }
            case 1: {
                // Gives -1 to 3: byte 0 becomes row -1, before the first, and a high row may lie
                // past the end of a short list.
                const int row = in_.byte() % 5 - 1;
                trace_.note("click row " + std::to_string(row) + " of " + s + "." + name);
                p_.registry.itemClicked(s, name, row);
                break;
            }
            default:
                trace_.note("choose option " + s + "." + name);
                p_.registry.optionChosen(s, name);
                break;
        }
    }

    // The order matters: the observer and both checks are constructed with references into p_ and
    // trace_, so those two must stand before them. Members are destroyed in reverse, so the
    // references stay valid until their holders are gone.
    ByteReader in_;
    FuzzProgram p_;
    Trace trace_;
    HandlerObserver observer_;
    ProgramChecks checks_;
    AccountChecks accounts_;
};

}  // namespace

// Each input gets a new Player, so the screens, clock and trace of one run do not carry over into
// the next.
int playEventScript(const std::uint8_t* data, std::size_t size) { return Player(data, size).play(); }

}  // namespace ykt::fuzz
