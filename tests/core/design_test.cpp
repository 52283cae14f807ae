/*
 * Checks that the design loader turns a JSON file into a ScreenDesign with the expected values,
 * and that bad input ends in a DesignError. The file loader is tried on the test data and on a
 * path that does not exist, while the parser gets its JSON as text, along with a file name that
 * must turn up in the message. The tests share no state, but the first one depends on the order of
 * the controls in tmain.json.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design.h"

using namespace ykt;
using ::testing::HasSubstr;

TEST(Design, ReadsScreenSettingsControlsAndPictures) {
    ScreenDesign d = loadDesignFile(std::string(YKT_TEST_DATA) + "/designs/tmain.json");
    EXPECT_EQ(d.kind, "tmain");
    EXPECT_EQ(d.window, WindowStyle::FullScreen);
    EXPECT_FALSE(d.showInTaskbar);
    // Controls are looked up by position from here on, so their order in tmain.json matters: a
    // control inserted ahead of index 3 or 11 would shift the ones checked below.
    ASSERT_EQ(d.controls.front().name, "Door");
    EXPECT_EQ(d.controls.front().kind, ControlKind::PictureButton);
    EXPECT_EQ(d.controls.front().pictureOn->file, "tests/door-open.jpg");
    EXPECT_EQ(d.controls[3].container, "Panel");
    EXPECT_EQ(d.controls[11].borderColor, 0x00808000u);
    EXPECT_EQ(picturesOf(d).size(), 5u);
}

TEST(Design, RejectsMalformedDesignsNamingTheFileAndTheFault) {
    // 1e400 is too large for a double and fails as unreadable JSON, whereas 1e300 fits a double
    // and fails later as not a whole number. In the case of X inside P, each left edge of 600000
    // is within the limit, but X lies 600000 + 600000 = 1200000 twips from the screen's corner,
    // beyond 1000000.
    struct Case {
        const char* text;
        // A piece of the expected message, so the wording around it may change.
        const char* fault;
    } cases[] = {
        {"", "not a readable design"},
        {"{\"kind\": \"a\", \"controls\": [", "not a readable design"},
        {"[]", "is not an object"},
        {"{}", "\"kind\" is missing"},
        {R"({"kind":"a","window":"round"})", "\"window\" must be"},
        {R"({"kind":"a","controls":[{"kind":"Label"}]})", "control 1: \"name\" is missing"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Blob"}]})", "unknown kind \"Blob\""},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label"},{"name":"X","kind":"Label"}]})", "listed twice"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","container":"P"}]})", "which does not exist"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","container":"Y"},{"name":"Y","kind":"Label"}]})",
         "not a picture box or frame"},
        {R"({"kind":"a","controls":[{"name":"P","kind":"PictureBox","container":"Q"},{"name":"Q","kind":"PictureBox","container":"P"}]})",
         "lies inside itself"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","rect":[1,2,3]}]})", "must hold 4 numbers"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","backColor":"red"}]})", "must be a colour"},
        {R"({"kind":"a","controls":[{"name":"T","kind":"Timer"}]})", "positive \"interval\""},
        {R"({"kind":"a","controls":[{"name":"I","kind":"Image","picture":{"file":"../x.jpg","size":[1,1]}}]})",
         "plain relative name"},
        {R"({"kind":"a","controls":[{"name":"I","kind":"Image","picture":{"file":"x.jpg"}}]})", "\"size\" is missing"},
        {R"({"kind":"a","controls":[{"name":"B","kind":"ARButton","style":1}]})", "needs \"picture\""},
        {R"({"kind":"a","controls":[{"name":"L","kind":"Line"}]})", "needs \"line\""},
        {R"({"kind":"a","mousePointer":1e400})", "not a readable design"},
        {R"({"kind":"a","mousePointer":1e300})", "must be a whole number"},
        {R"({"kind":"a","controls":[{"name":"I","kind":"Image","picture":{"file":"x.jpg","size":[1e20,1]}}]})",
         "\"size\" is out of range"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","rect":[1000001,0,10,10]}]})", "\"rect\" must lie within 1000000 twips"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","rect":[0,0,10,1e12]}]})", "\"rect\" must lie within"},
        {R"({"kind":"a","client":[-1e12,0,10,10]})", "\"client\" must lie within"},
        {R"({"kind":"a","controls":[{"name":"L","kind":"Line","line":[0,0,2e6,0]}]})", "\"line\" must lie within"},
        {R"({"kind":"a","controls":[{"name":"P","kind":"PictureBox","rect":[600000,0,10,10]},)"
         R"({"name":"X","kind":"Label","container":"P","rect":[600000,0,10,10]}]})",
         "control \"X\" lies beyond 1000000 twips from the screen's corner"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","font":{"size":1e300}}]})", "\"size\" must be more than 0"},
        {R"({"kind":"a","controls":[{"name":"X","kind":"Label","font":{"size":0}}]})", "\"size\" must be more than 0"},
    };
    for (const Case& c : cases) {
        try {
            parseDesign(c.text, "x.json");
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DesignError& e) {
            EXPECT_THAT(e.what(), HasSubstr("x.json")) << c.text;
            EXPECT_THAT(e.what(), HasSubstr(c.fault)) << c.text;
        }
    }
}

TEST(Design, AMissingFileIsADesignError) {
    EXPECT_THROW(loadDesignFile("/nonexistent/none.json"), DesignError);
}
