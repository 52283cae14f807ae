/*
 * Checks the two hydrology screens, which share one behaviour, by running the same steps over a
 * table of their names, hub buttons and hot spots. A screen opens from the hub at page 1, and
 * clicks in the hot spots switch to page 2 and back by showing or hiding Picture1. Closing unloads
 * the screen, so the next opening starts at page 1.
 */
#include <gtest/gtest.h>

#include "field_study_program.h"

using namespace ykt;
using namespace ykt::test;

namespace {

struct HydrologyCase {
    const char* screen;
    const char* hubButton;
    // Only left and top are compared with the design; width and height are not.
    Rect client;
    Rect back;  // the back hot spot on page 2
    Rect next;  // the next hot spot on page 1
};

const HydrologyCase kScreens[] = {
    {"ahydro", "ARButton6", {-105, -225, 15360, 11520}, {1680, 10800, 975, 615}, {1920, 10800, 615, 615}},
    {"ahydrojhd", "ARButton9", {0, 105, 15360, 11520}, {1680, 10800, 1095, 735}, {1920, 10800, 615, 735}},
};

// A hydrology screen opened from the hub's side column.
struct Hydrology : FieldStudyProgram {
    // The names are stored before the body runs, as open() reads both.
    explicit Hydrology(const HydrologyCase& c) : screen(c.screen), button(c.hubButton) { open(); }
    void open() {
        moveOnto("abidaya", "Label2");
        clickOn("abidaya", button);
    }
    bool page2() { return visible(screen, "Picture1"); }
    const char* screen;
    const char* button;
};

}  // namespace

TEST(Hydrology, NextAndBackByClickOnlyWithinTheirHotSpots) {
    for (const HydrologyCase& c : kScreens) {
        SCOPED_TRACE(c.screen);
        Hydrology p(c);
        ASSERT_EQ(p.front(), c.screen);
        // Taken after opening, so that only sounds made by the screen itself would raise the
        // count.
        const std::size_t sounds = p.sound.played.size();  // the hub's click
        const Form& f = *p.registry.loadedForm(c.screen);
        EXPECT_EQ(f.design().client.left, c.client.left);
        EXPECT_EQ(f.design().client.top, c.client.top);
        EXPECT_FALSE(p.page2());

        // Just outside the next hot spot, and moves over it: nothing.
        p.click(c.screen, c.next.left + c.next.width + 30, c.next.top + 100);
        p.click(c.screen, c.next.left + 100, c.next.top - 30);
        p.moveOnto(c.screen, "Label1");
        EXPECT_FALSE(p.page2());
        // One pixel inside the lower left corner: for ahydro that is 1935, 11400.
        p.click(c.screen, c.next.left + 15, c.next.top + c.next.height - 15);
        EXPECT_TRUE(p.page2());

        // Page 2's back hot spot covers where page 1's next one lies.
        p.click(c.screen, c.back.left + c.back.width + 30, c.back.top + 100);
        p.moveOnto(c.screen, "Label2");
        EXPECT_TRUE(p.page2());
        // On page 2 the same place leads back: ahydro's next spot spans 1920 to 2535, inside the
        // back spot's 1680 to 2655.
        p.click(c.screen, c.next.left + c.next.width / 2, c.next.top + c.next.height / 2);
        EXPECT_FALSE(p.page2());
        EXPECT_EQ(p.sound.played.size(), sounds) << "no sound of its own";
    }
}

TEST(Hydrology, EitherDoorClosesTheScreenAndTheNextOpeningIsAtPage1) {
    for (const HydrologyCase& c : kScreens) {
        for (bool fromPage2 : {false, true}) {
            SCOPED_TRACE(std::string(c.screen) + (fromPage2 ? " from page 2" : " from page 1"));
            Hydrology p(c);
            if (fromPage2) p.clickOn(c.screen, "Label1");
            // The two pages have different doors, ARButton7 on page 1 and ARButton1 on page 2.
            p.clickOn(c.screen, fromPage2 ? "ARButton1" : "ARButton7");
            EXPECT_FALSE(p.loaded(c.screen));
            EXPECT_EQ(p.front(), "abidaya");
            EXPECT_EQ(p.registry.active(), "abidaya");
            EXPECT_TRUE(p.visible("abidaya", "ARButton6")) << "the hub as it was left";

            p.open();
            EXPECT_EQ(p.front(), c.screen);
            EXPECT_FALSE(p.page2());
        }
    }
}
