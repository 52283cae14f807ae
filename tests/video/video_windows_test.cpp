/*
 * Runs the menu, the four video windows and a small replacement hub inside the test harness and
 * checks how they lock, place and release one another. Each test builds its own VideoProgram,
 * clicks controls by screen and control name, closes windows through the registry, then reads back
 * form state and the host's log. The pattern under test is that the opener is disabled while its
 * video is up and the video's close enables it again. The two menu videos also rewrite the menu's
 * middle area when they close, while the hub's other two leave it alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "aindex.h"
#include "harness.h"
#include "video_window.h"

using namespace ykt;
using namespace ykt::test;

namespace {

// The field-study hub's three video entries, as the hub opens them.
class HubStandIn : public Screen {
public:
    // The load counter belongs to the caller, so it keeps counting across hub instances and a
    // second load shows up as 2. Each video handler shows its window first and then disables the
    // hub; nothing here enables it again, so that is left to the closing video window.
    HubStandIn(Registry& r, int& loads) : Screen(r, "abidaya") {
        onScreen(Event::Load, [&loads] { ++loads; });
        on("ARButton1", Event::ButtonClick, [this] {
            // Setting the position before show places the window while it is hidden, so it does
            // not first appear at its design place of 4560, 3120.
            registry().setPosition("marahilinjaz", 675, 3690);
            show("marahilinjaz");
            setEnabled("abidaya", false);
        });
        on("ARButton3", Event::ButtonClick, [this] {
            show("maratagrirt");
            setEnabled("abidaya", false);
        });
        on("Image3", Event::Click, [this] {
            show("Nzh");
            setEnabled("abidaya", false);
        });
        on("ARButton7", Event::ButtonClick, [this] { unloadSelf(); });
    }
};

// The main menu with the four video windows and a stand-in hub, started on the menu.
struct VideoProgram : Harness {
    VideoProgram() : Harness(YKT_VIDEO_TEST_APP) {
        registry.add("aindex", newAindex);
        registry.add("marahi", newMarahi);
        registry.add("marahilinjaz", newMarahilinjaz);
        registry.add("maratagrirt", newMaratagrirt);
        registry.add("Nzh", newNzh);
        registry.add("abidaya", [this](Registry& r) { return std::make_unique<HubStandIn>(r, hubLoads); });
        registry.start("aindex");
    }

    // False both for an unloaded screen and for a loaded but hidden one; loaded() tells the two
    // apart.
    bool shown(const char* screen) {
        const Form* f = registry.loadedForm(screen);
        return f && f->visible();
    }
    bool loaded(const char* screen) { return registry.loadedForm(screen) != nullptr; }
    // The screen must be loaded, because the form pointer is used without a null test.
    bool enabled(const char* screen) { return registry.loadedForm(screen)->enabled(); }
    void close(const char* window) { registry.closeRequested(window); }
    void openHub() { clickOn("aindex", "ARButton1"); }
    long logged(const std::string& line) { return std::count(host.log.begin(), host.log.end(), line); }
    // Gives the position of the first matching line, or the log's size when there is none: in a
    // log of 5 lines a missing line gives 5, past every real index. A missing move line therefore
    // fails a test that it comes before the show line.
    std::size_t logIndex(const std::string& line) {
        return std::find(host.log.begin(), host.log.end(), line) - host.log.begin();
    }

    int hubLoads = 0;
};

const char* const kMiddleButtons[] = {"ARButton6", "ARButton2", "ARButton8", "ARButton11"};
const char* const kSchoolLabels[] = {"Label3", "Label4", "Label5", "Label6"};

// Expected design values of one window. Rectangles are left, top, width, height, at 15 units to
// the pixel: 4560, 3120, 6120, 5235 is the window of 408 by 349 pixels at 304, 208 that
// video_window.cpp opens.
struct WindowCase {
    const char* kind;
    std::string caption;
    Rect client;
    bool moveable;
    Rect player;
    std::string source;
};

// Text is compared exactly, so the mixed slashes in the paths and the space that ends "Reportage "
// matter. The player need not match its window: in marahi it is 6675 wide in a client area of
// 6120, so its right edge is cut off, while in maratagrirt it leaves 30 units free.
const WindowCase kWindows[] = {
    {"marahi", "", {4560, 3120, 6120, 5235}, false, {0, 0, 6675, 5295}, "v/mouja1.mpeg"},
    {"marahilinjaz", "", {4560, 3120, 6135, 5265}, false, {-120, 0, 6734, 5295}, "v/mouja1.mpg"},
    {"maratagrirt", "", {7785, 4020, 6765, 5205}, false, {0, 0, 6735, 5175}, "v\\tagrirt.mpg"},
    {"Nzh", "Reportage ", {7785, 5475, 6720, 5175}, true, {0, 0, 6735, 5175}, "v\\Atlas-Rich.mpg"},
};

}  // namespace

TEST(VideoWindows, DesignStateOfEachWindowAndItsPlayer) {
    VideoProgram p;
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(w.kind);
        const ScreenDesign& d = p.registry.form(w.kind).design();
        EXPECT_EQ(d.caption, w.caption);
        EXPECT_EQ(d.window, WindowStyle::Bordered);
        EXPECT_TRUE(d.controlBox);
        EXPECT_EQ(d.moveable, w.moveable);
        EXPECT_TRUE(d.showInTaskbar);
        EXPECT_FALSE(d.icon);
        EXPECT_FALSE(d.picture);
        EXPECT_EQ(d.client.left, w.client.left);
        EXPECT_EQ(d.client.top, w.client.top);
        EXPECT_EQ(d.client.width, w.client.width);
        EXPECT_EQ(d.client.height, w.client.height);
        EXPECT_EQ(d.backColor, std::string(w.kind) == "marahi" ? kWindowBackground : kButtonFace);

        // An assertion that stops the test, since front() on an empty list is undefined.
        ASSERT_EQ(d.controls.size(), 1u);
        const ControlDesign& player = d.controls.front();
        EXPECT_EQ(player.name, "WindowsMediaPlayer1");
        EXPECT_EQ(player.kind, ControlKind::MediaPlayer);
        EXPECT_EQ(player.source, w.source);
        EXPECT_EQ(player.rect.left, w.player.left);
        EXPECT_EQ(player.rect.top, w.player.top);
        EXPECT_EQ(player.rect.width, w.player.width);
        EXPECT_EQ(player.rect.height, w.player.height);
        EXPECT_TRUE(player.visible);
        EXPECT_TRUE(player.enabled);
        EXPECT_FALSE(player.stretch);
        EXPECT_TRUE(player.media.autoStart);
        EXPECT_EQ(player.media.playCount, 1);
        EXPECT_EQ(player.media.volume, 50);
        EXPECT_FALSE(player.media.mute);
        EXPECT_EQ(player.media.uiMode, "full");
        EXPECT_TRUE(player.media.contextMenu);
    }
}

// Both menu videos: the window opens over the locked menu, and its close box
// gives the menu back with the banner picture and the school labels hidden,
// the middle buttons shown and the credits panel still closed.
TEST(VideoWindows, MenuVideoLocksTheMenuAndItsCloseBoxRestoresTheMiddleArea) {
    struct Case {
        const char* button;
        const char* window;
        const char* labels[2];
    };
    for (const Case& c : {Case{"ARButton3", "marahi", {"Label5", "Label6"}},
                          Case{"ARButton5", "marahilinjaz", {"Label3", "Label4"}}}) {
        SCOPED_TRACE(c.window);
        // A fresh program for each case, so the second does not start from a menu the first has
        // already rewritten.
        VideoProgram p;
        p.clickOn("aindex", "ARButton10");  // the credits are open when the video starts
        p.clickOn("aindex", c.button);
        ASSERT_TRUE(p.shown(c.window));
        EXPECT_EQ(p.registry.active(), c.window);
        EXPECT_FALSE(p.enabled("aindex"));
        for (const char* label : c.labels) EXPECT_TRUE(p.visible("aindex", label));

        p.close(c.window);
        EXPECT_FALSE(p.loaded(c.window));
        EXPECT_EQ(p.logged(std::string("destroy ") + c.window), 1);  // the player goes with its window
        EXPECT_TRUE(p.enabled("aindex"));
        EXPECT_EQ(p.registry.active(), "aindex");
        EXPECT_FALSE(p.visible("aindex", "Image2"));
        EXPECT_FALSE(p.visible("aindex", "Image3"));
        EXPECT_TRUE(p.visible("aindex", "Im6"));  // left shown by the credits
        for (const char* label : kSchoolLabels) EXPECT_FALSE(p.visible("aindex", label));
        for (const char* button : kMiddleButtons) EXPECT_TRUE(p.visible("aindex", button));
    }
}

TEST(VideoWindows, LockedMenuIgnoresThePointerWhileItsBannerGoesOnMoving) {
    VideoProgram p;
    p.clickOn("aindex", "ARButton3");
    const double bannerLeft = p.registry.ctl("aindex", "Image2x").left();
    p.clickOn("aindex", "ARButton10");
    EXPECT_FALSE(p.visible("aindex", "Image3"));
    p.wait(1000);
    EXPECT_NE(p.registry.ctl("aindex", "Image2x").left(), bannerLeft);

    // The same click now opens the panel, which shows that the lock, not a dead button, kept it
    // closed before.
    p.close("marahi");
    p.clickOn("aindex", "ARButton10");
    EXPECT_TRUE(p.visible("aindex", "Image3"));
}

TEST(VideoWindows, Video1FromTheMenuLoadsTheHubHiddenWhichLaterShowsWithoutASecondLoad) {
    VideoProgram p;
    p.clickOn("aindex", "ARButton5");
    p.close("marahilinjaz");
    ASSERT_TRUE(p.loaded("abidaya"));
    EXPECT_FALSE(p.shown("abidaya"));
    EXPECT_TRUE(p.enabled("abidaya"));
    EXPECT_EQ(p.hubLoads, 1);

    p.openHub();
    EXPECT_TRUE(p.shown("abidaya"));
    EXPECT_EQ(p.hubLoads, 1);
}

TEST(VideoWindows, HiddenHubLoadedByVideo1DoesNotKeepTheProgramOpen) {
    VideoProgram p;
    p.clickOn("aindex", "ARButton5");
    p.close("marahilinjaz");
    ASSERT_TRUE(p.loaded("abidaya"));
    p.clickOn("aindex", "ARButton17");
    EXPECT_TRUE(p.registry.ended());
    EXPECT_EQ(p.host.ended, 1);
}

TEST(VideoWindows, Video1FromTheHubStandsAtItsOuterPlaceAndItsCloseAlsoWritesTheMenu) {
    VideoProgram p;
    p.openHub();
    p.clickOn("abidaya", "ARButton1");
    ASSERT_TRUE(p.shown("marahilinjaz"));
    // Valid until the close below, which unloads the form; nothing may read it after that.
    const Form& video = *p.registry.loadedForm("marahilinjaz");
    EXPECT_EQ(video.left(), 675);
    EXPECT_EQ(video.top(), 3690);
    // Placed while still hidden: the window appears at its place.
    EXPECT_LT(p.logIndex("move marahilinjaz"), p.logIndex("show marahilinjaz"));
    EXPECT_FALSE(p.enabled("abidaya"));
    EXPECT_TRUE(p.enabled("aindex"));

    p.close("marahilinjaz");
    EXPECT_TRUE(p.enabled("abidaya"));
    EXPECT_EQ(p.registry.active(), "abidaya");
    // The close handler writes the menu whoever opened the video, so these hold although the menu
    // was never locked on this path.
    EXPECT_FALSE(p.visible("aindex", "Image2"));
    for (const char* label : kSchoolLabels) EXPECT_FALSE(p.visible("aindex", label));
    for (const char* button : kMiddleButtons) EXPECT_TRUE(p.visible("aindex", button));

    // The next load, from the menu, is at the design place again.
    p.clickOn("abidaya", "ARButton7");
    p.clickOn("aindex", "ARButton5");
    // The place the hub set, 675, 3690, went with the unloaded form, and the new one takes its
    // place from the design.
    EXPECT_EQ(p.registry.loadedForm("marahilinjaz")->left(), 4560);
    EXPECT_EQ(p.registry.loadedForm("marahilinjaz")->top(), 3120);
}

TEST(VideoWindows, HubVideosReleaseOnlyTheHub) {
    struct Case {
        const char* window;
        void (*open)(VideoProgram&);
    };
    for (const Case& c : {Case{"maratagrirt", [](VideoProgram& p) { p.clickOn("abidaya", "ARButton3"); }},
                          Case{"Nzh", [](VideoProgram& p) { p.clickOn("abidaya", "Image3"); }}}) {
        SCOPED_TRACE(c.window);
        VideoProgram p;
        p.openHub();
        c.open(p);
        ASSERT_TRUE(p.shown(c.window));
        EXPECT_FALSE(p.enabled("abidaya"));
        const Rect& client = p.registry.loadedForm(c.window)->design().client;
        EXPECT_EQ(p.registry.loadedForm(c.window)->left(), client.left);
        EXPECT_EQ(p.registry.loadedForm(c.window)->top(), client.top);

        p.close(c.window);
        EXPECT_FALSE(p.loaded(c.window));
        EXPECT_TRUE(p.enabled("abidaya"));
        EXPECT_EQ(p.registry.active(), "abidaya");
        EXPECT_TRUE(p.visible("aindex", "Image2"));  // the menu is not written
    }
}

TEST(VideoWindows, AVideoWindowStaysOpenUntilItsCloseBox) {
    VideoProgram p;
    p.clickOn("aindex", "ARButton3");
    // Runs the program's timers well on while nothing asks for a close; neither the window nor the
    // menu's lock may change by itself.
    p.wait(60000);
    EXPECT_TRUE(p.shown("marahi"));
    EXPECT_FALSE(p.enabled("aindex"));
}
