// The real widgets of the start-up screen over the core, on Qt's offscreen
// platform: pointer and keys go through Qt's own dispatch to the widget under
// them, so masks, stacking and signals are the real ones.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "input_widgets.h"
#include "startup_program.h"

using namespace ykt;
using namespace ykt::test;
using ykt::platform::InputWidgets;
using ykt::platform::WindowMapping;

namespace {

using Call = std::function<void(Registry&)>;

// Stands in for the screen window: reports the pointer on its painted area
// to the core in design pixels, one pixel each.
class PaintedArea : public QWidget {
public:
    std::function<void(const Call&)> deliver;

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointF at = e->position();
        deliver([&](Registry& r) { r.pointerMove("acod1", at.x(), at.y()); });
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPointF at = e->position();
        deliver([&](Registry& r) { r.pointerPress("acod1", at.x(), at.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPointF at = e->position();
        deliver([&](Registry& r) { r.pointerRelease("acod1", at.x(), at.y()); });
    }
};

struct StartupWidgets : StartupProgram, ::testing::Test {
    StartupWidgets() {
        registry.start("acod1");
        window.deliver = [this](const Call& call) { deliverNow(call); };
        window.setMouseTracking(true);
        window.resize(508, 445);
        widgets = std::make_unique<InputWidgets>(window, registry.form("acod1"), WindowMapping{}, window.deliver);
        window.show();
    }
    void deliverNow(const Call& call) {
        call(registry);
        widgets->sync();
    }
    // Drives the core directly, then lets the widgets follow, as the host does after every event.
    void core(const std::function<void()>& act) {
        act();
        widgets->sync();
    }

    // Places in window pixels of a design place in twips.
    static QPoint at(double xTw, double yTw) { return QPoint(static_cast<int>(xTw / 15), static_cast<int>(yTw / 15)); }
    QPoint middleOf(std::string_view control) {
        const Rect r = placeOf("acod1", control);
        return at(r.left + r.width / 2, r.top + r.height / 2);
    }
    void clickWindow(QPoint p) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, p); }
    void moveWindow(QPoint p) { QTest::mouseMove(window.windowHandle(), p); }

    QTreeWidget& list() { return *qobject_cast<QTreeWidget*>(widgets->widgetOf("lvUsers")); }
    QLineEdit& box(std::string_view name) { return *qobject_cast<QLineEdit*>(widgets->widgetOf(name)); }
    QRadioButton& option(std::string_view name) { return *qobject_cast<QRadioButton*>(widgets->widgetOf(name)); }
    int listedRow() { return list().indexOfTopLevelItem(list().currentItem()); }

    PaintedArea window;
    std::unique_ptr<InputWidgets> widgets;
};

TEST_F(StartupWidgets, TheCoverHidesEveryWidgetUnderItAndItsClickShowsThem) {
    for (const char* name : {"lvUsers", "txtUsername", "txtPassword", "txtConfirmPW", "optUser", "optORVEK"})
        EXPECT_FALSE(widgets->widgetOf(name)->isVisible()) << name;

    clickWindow(middleOf("Picture2"));

    EXPECT_FALSE(c("Picture2").visible());
    for (const char* name : {"lvUsers", "txtUsername", "txtPassword", "txtConfirmPW", "optUser", "optORVEK"})
        EXPECT_TRUE(widgets->widgetOf(name)->isVisible()) << name;
    core([&] { c("Picture2").setVisible(true); });
    EXPECT_FALSE(list().isVisible());
}

TEST_F(StartupWidgets, TheListShowsTheCoreRowsColumnsAndSelection) {
    core([&] { clickOn("acod1", "Picture2"); });
    ASSERT_EQ(list().topLevelItemCount(), 4);
    const char* names[] = {"ORVEK", "KesTRA", "BoYKT", "Orvek"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(list().topLevelItem(r)->text(0).toStdString(), names[r]);
        EXPECT_EQ(list().topLevelItem(r)->text(3).toStdString(), std::to_string(r + 1));
    }
    EXPECT_EQ(list().topLevelItem(0)->text(2).toStdString(), "Orvek");
    EXPECT_EQ(list().headerItem()->text(0).toStdString(), "Nom");
    EXPECT_FALSE(list().isHeaderHidden());
    EXPECT_EQ(list().columnWidth(0), 7215 / 15);  // as wide as the list
    EXPECT_EQ(list().columnWidth(1), 0);
    EXPECT_EQ(listedRow(), 0);

    core([&] { chooseRow(2); });
    EXPECT_EQ(listedRow(), 2);
    EXPECT_EQ(box("txtUsername").text().toStdString(), "BoYKT");

    // A click on a row that no quick-fill button lies over is the list's ItemClick.
    core([&] {
        for (const char* more : {"Amel", "Badr", "Chama"}) c("lvUsers").addRow(more);
    });
    QTreeWidgetItem* last = list().topLevelItem(6);
    ASSERT_TRUE(last);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      list().viewport()->mapTo(&window, list().visualItemRect(last).center()));
    EXPECT_EQ(c("lvUsers").selectedRow(), 6);
    EXPECT_EQ(name(), "Chama");
    EXPECT_EQ(box("txtUsername").text().toStdString(), "Chama");
    EXPECT_EQ(listedRow(), 6);

    // A row chosen with the keys is clicked as well.
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(c("lvUsers").selectedRow(), 5);
    EXPECT_EQ(name(), "Badr");
}

TEST_F(StartupWidgets, QuickFillButtonsOverTheListTakeThePointerAndTheListItsOwnArea) {
    core([&] { clickOn("acod1", "Picture2"); });
    const QPoint button = middleOf("ARButton4");
    EXPECT_NE(window.childAt(button), list().viewport());

    clickWindow(button);

    EXPECT_EQ(name(), "BoYKT");
    EXPECT_EQ(c("lvUsers").selectedRow(), 0);  // the list took no click
    // The pointer over the list's own area is the list's MouseMove: the swap for "BoYKT".
    moveWindow(at(kListX, kListY));
    EXPECT_TRUE(c("Command4").visible());
    EXPECT_FALSE(c("Command1").visible());
    EXPECT_FALSE(c("cmdEdit").visible());
}

TEST_F(StartupWidgets, TypingAndChoosingReachTheCoreInEditingModeOnly) {
    core([&] { clickOn("acod1", "Picture2"); });
    EXPECT_FALSE(box("txtUsername").isEnabled());
    EXPECT_TRUE(list().isEnabled());
    EXPECT_EQ(box("txtPassword").echoMode(), QLineEdit::Password);
    EXPECT_EQ(box("txtUsername").echoMode(), QLineEdit::Normal);

    clickWindow(middleOf("cmdAdd"));
    ASSERT_TRUE(editing());
    EXPECT_TRUE(box("txtUsername").isEnabled());
    EXPECT_FALSE(list().isEnabled());
    EXPECT_EQ(box("txtUsername").text(), QString());

    QTest::keyClicks(&box("txtUsername"), "Zin");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(&box("txtUsername"), &accented);
    QTest::keyClicks(&box("txtUsername"), "b");
    EXPECT_EQ(name(), "Zinéb");
    QTest::mouseClick(&option("optORVEK"), Qt::LeftButton);
    EXPECT_TRUE(c("optORVEK").value());
    EXPECT_FALSE(c("optUser").value());
    EXPECT_TRUE(option("optORVEK").isChecked());
    EXPECT_FALSE(option("optUser").isChecked());
    // A click on the chosen option leaves it chosen, as the core does.
    QTest::mouseClick(&option("optORVEK"), Qt::LeftButton);
    EXPECT_TRUE(option("optORVEK").isChecked());
}

// Each typed character shows as the design's password character, whatever the style's own mask.
TEST_F(StartupWidgets, ThePasswordBoxesMaskWithTheDesignsCharacter) {
    core([&] { clickOn("acod1", "Picture2"); });
    clickWindow(middleOf("cmdAdd"));
    ASSERT_TRUE(editing());
    for (const char* name : {"txtPassword", "txtConfirmPW"}) {
        QTest::keyClicks(&box(name), "ab1");
        EXPECT_EQ(box(name).displayText().toStdString(), "***") << name;
    }
    QTest::keyClicks(&box("txtUsername"), "Zin");
    EXPECT_EQ(box("txtUsername").displayText().toStdString(), "Zin");
}

TEST_F(StartupWidgets, AFocusRequestMovesTheFocusEachTime) {
    core([&] {
        clickOn("acod1", "Picture2");
        clickOn("acod1", "cmdAdd");
        type("txtUsername", "Zineb");
        type("txtPassword", "one");
        type("txtConfirmPW", "two");
    });
    box("txtUsername").setFocus();
    core([&] { clickOn("acod1", "cmdSave"); });  // the mismatch: focus into the password box
    EXPECT_EQ(window.focusWidget(), &box("txtPassword"));
    EXPECT_EQ(box("txtPassword").text(), QString());

    box("txtUsername").setFocus();
    core([&] {
        type("txtPassword", "three");
        type("txtConfirmPW", "four");
        clickOn("acod1", "cmdSave");
    });
    EXPECT_EQ(window.focusWidget(), &box("txtPassword"));
}

TEST_F(StartupWidgets, ASavedAccountIsTheLastRowScrolledIntoViewAndSelected) {
    core([&] {
        clickOn("acod1", "Picture2");
        for (int i = 0; i < 12; ++i) c("lvUsers").addRow("filler");
        clickOn("acod1", "cmdAdd");
        type("txtUsername", "Zineb");
        type("txtPassword", "p");
        type("txtConfirmPW", "p");
        clickOn("acod1", "cmdSave");
    });
    const int last = list().topLevelItemCount() - 1;
    ASSERT_EQ(last, 16);
    EXPECT_EQ(list().topLevelItem(last)->text(0).toStdString(), "Zineb");
    EXPECT_EQ(listedRow(), last);
    EXPECT_TRUE(list().viewport()->rect().intersects(list().visualItemRect(list().topLevelItem(last))));

    core([&] { c("lvUsers").removeRow(last); });
    EXPECT_EQ(list().topLevelItemCount(), 16);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
