/*
 * Puts Qt widgets over the form's text boxes, option buttons and list views and keeps them matched
 * to the form's controls. The constructor makes and stacks them, then calls sync(), which has to
 * run again after the form changes. What the visitor does travels the other way: a slot or the
 * event filter hands `deliver` a call into the Registry, naming the form's kind and, except for
 * pointer moves, the control. Signals are blocked during sync(), so bringing a widget in line is
 * not reported back as input. The items point at the form's controls, so the form must outlive
 * this object.
 */
#include "input_widgets.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "paint_values.h"
#include "registry.h"
#include "stacking.h"

namespace ykt::platform {

namespace {

constexpr int kListColumns = 4;  // the row's text and its three sub-items

QFont scaledFont(const Font& font, double scale) {
    QFont f = toQFont(font);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * scale))));
    return f;
}

// The length is passed along, so a zero byte inside the text does not cut it short.
QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The widget is asked which palette roles it uses, as these can differ between widget classes.
void setColours(QWidget& widget, const ControlDesign& d) {
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), toQColor(d.backColor));
    palette.setColor(widget.foregroundRole(), toQColor(d.foreColor));
    widget.setPalette(palette);
}

// A text box's style with the design's password character in place of the style's own mask.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(char32_t mask) : mask_(mask) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return static_cast<int>(mask_);
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    char32_t mask_;
};

// Only the first code point counts: "*#" masks with "*". An empty string leaves the text readable.
void maskWith(QLineEdit& box, const std::string& passwordChar) {
    const QList<uint> mask = fromUtf8(passwordChar).toUcs4();
    if (mask.isEmpty()) return;
    box.setEchoMode(QLineEdit::Password);
    auto* style = new PasswordStyle(mask.front());
    // setStyle() does not take ownership, so the box is made the style's parent and deletes it.
    style->setParent(&box);
    box.setStyle(style);
}

// The list's header and rows are as high as the classic list view draws
// them for its font, so that controls laid over its first rows meet them.
int headerHeight(const QTreeWidget& list) { return QFontMetrics(list.font()).height() + 6; }
// A font 13 pixels high gives a header of 19 pixels and rows of 16.
int rowHeight(const QTreeWidget& list) { return QFontMetrics(list.font()).height() + 3; }

void syncTextBox(QLineEdit& box, const Control& c) {
    const QString text = fromUtf8(c.text());
    // setText() moves the cursor to the end and drops the selection and undo history, so it is
    // called only for a text that really differs. Otherwise each sync would disturb someone typing
    // in the middle.
    if (box.text() != text) box.setText(text);
}

void syncOption(QRadioButton& option, const Control& c) {
    option.setText(fromUtf8(c.caption()));
    option.setChecked(c.value());
}

// The widget keeps four columns whatever the control has. With two columns set, the third and
// fourth get an empty label and width 0; columns past the fourth are ignored.
void syncListColumns(QTreeWidget& list, const Control& c, double scale) {
    const auto& columns = c.columns();
    QStringList labels;
    for (const ListColumn& column : columns) labels << fromUtf8(column.text);
    while (labels.size() < kListColumns) labels << QString();
    QTreeWidgetItem* header = list.headerItem();
    for (int i = 0; i < kListColumns; ++i)
        if (header->text(i) != labels[i]) header->setText(i, labels[i]);
    for (int i = 0; i < kListColumns; ++i) {
        const int width =
            i < static_cast<int>(columns.size()) ? static_cast<int>(std::lround(twipsToPixels(columns[i].width) * scale)) : 0;
        if (list.header()->sectionSize(i) != width) list.header()->resizeSection(i, width);
    }
}

// Items are matched to rows by position. The count is evened out at the bottom of the list first,
// then the texts that differ are rewritten, so existing items are reused.
void syncListRows(QTreeWidget& list, const Control& c) {
    const auto& rows = c.rows();
    while (list.topLevelItemCount() > static_cast<int>(rows.size())) delete list.takeTopLevelItem(list.topLevelItemCount() - 1);
    while (list.topLevelItemCount() < static_cast<int>(rows.size())) {
        auto* item = new QTreeWidgetItem();
        // The height comes from the list's font, which make() has set before the first row is
        // added here.
        item->setSizeHint(0, QSize(0, rowHeight(list)));
        list.addTopLevelItem(item);
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        QTreeWidgetItem* item = list.topLevelItem(r);
        const ListRow& row = rows[static_cast<std::size_t>(r)];
        const QString texts[kListColumns] = {fromUtf8(row.text), fromUtf8(row.subItems[0]), fromUtf8(row.subItems[1]),
                                             fromUtf8(row.subItems[2])};
        for (int i = 0; i < kListColumns; ++i)
            if (item->text(i) != texts[i]) item->setText(i, texts[i]);
    }
    // A negative index means no selection. topLevelItem() gives null for an index past the end,
    // which clears the selection too.
    QTreeWidgetItem* selected = c.selectedRow() >= 0 ? list.topLevelItem(c.selectedRow()) : nullptr;
    if (selected) {
        if (list.currentItem() != selected || !selected->isSelected()) list.setCurrentItem(selected);
    } else if (!list.selectedItems().isEmpty() || list.currentItem()) {
        // The current item and the selection are separate in Qt, so both are cleared.
        list.clearSelection();
        list.setCurrentItem(nullptr);
    }
}

}  // namespace

// Also used when stacking, to tell controls with a widget here from the others.
bool InputWidgets::makesWidget(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::OptionButton || kind == ControlKind::ListView;
}

InputWidgets::InputWidgets(QWidget& window, Form& form, WindowMapping mapping, Deliver deliver)
    : window_(window), form_(form), mapping_(mapping), deliver_(std::move(deliver)) {
    // The items take the order of the form's controls, which the stacking below relies on.
    for (const auto& c : form.controls())
        if (makesWidget(c->kind())) make(*c);
    // Among themselves the widgets stack in the design's order, first listed on top.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->widget->raise();
    sync();
}

InputWidgets::~InputWidgets() {
    for (Item& item : items_) {
        // Hidden at once, since deletion waits for the event loop. Qt drops the event filter
        // together with this object, so the waiting widgets no longer call it.
        item.widget->hide();
        item.widget->deleteLater();
    }
}

QWidget* InputWidgets::widgetOf(std::string_view control) const {
    for (const Item& item : items_)
        if (item.control->name() == control) return item.widget;
    return nullptr;
}

// Kinds without a widget here return early and get no item. The window is the parent of each
// widget.
void InputWidgets::make(const Control& c) {
    const ControlDesign& d = c.design();
    const std::string kind = form_.kind();
    const std::string name = c.name();
    const Deliver deliver = deliver_;  // the slots keep their own copies: a widget may outlive this object
    QWidget* widget = nullptr;
    switch (c.kind()) {
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(&window_);
            // A text box takes a text of any length, typed or pasted.
            box->setMaxLength(std::numeric_limits<int>::max());
            maskWith(*box, d.passwordChar);
            setColours(*box, d);
            // textEdited fires for the visitor's edits and not for setText().
            QObject::connect(box, &QLineEdit::textEdited, box, [deliver, kind, name](const QString& text) {
                const std::string typed = text.toUtf8().toStdString();
                // The inner function refers to locals of the slot, so `deliver` must run it before
                // returning and not keep it for later.
                deliver([&](Registry& r) { r.textTyped(kind, name, typed); });
            });
            widget = box;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(&window_);
            // The core clears the other options of the same container; the widgets only follow it.
            option->setAutoExclusive(false);
            // A radio button does not fill its background by itself; this makes the design's back
            // colour show.
            option->setAutoFillBackground(true);
            setColours(*option, d);
            QObject::connect(option, &QRadioButton::clicked, option,
                             [deliver, kind, name] { deliver([&](Registry& r) { r.optionChosen(kind, name); }); });
            widget = option;
            break;
        }
        case ControlKind::ListView: {
            auto* list = new QTreeWidget(&window_);
            list->setColumnCount(kListColumns);
            list->setRootIsDecorated(false);
            list->setUniformRowHeights(true);
            list->setAllColumnsShowFocus(true);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            // Without a minimum of 0 Qt would widen the unused columns, which are meant to vanish
            // at width 0. The last section is not stretched either, so it keeps its own width.
            list->header()->setMinimumSectionSize(0);
            list->header()->setStretchLastSection(false);
            list->header()->setSectionResizeMode(QHeaderView::Interactive);
            auto rowOf = [list](QTreeWidgetItem* item) { return list->indexOfTopLevelItem(item); };
            QObject::connect(list, &QTreeWidget::itemClicked, list, [deliver, kind, name, rowOf](QTreeWidgetItem* item) {
                const int row = rowOf(item);
                deliver([&](Registry& r) { r.itemClicked(kind, name, row); });
            });
            // A row chosen with the keys is clicked as well; a press of the
            // pointer waits for its click.
            QObject::connect(list, &QTreeWidget::currentItemChanged, list,
                             [deliver, kind, name, rowOf](QTreeWidgetItem* item) {
                                 if (!item || QGuiApplication::mouseButtons() != Qt::NoButton) return;
                                 const int row = rowOf(item);
                                 deliver([&](Registry& r) { r.itemClicked(kind, name, row); });
                             });
            widget = list;
            break;
        }
        default: return;
    }
    // The font goes first: the header height on the next line is measured from it, and so are the
    // rows later.
    widget->setFont(scaledFont(d.font, mapping_.scale));
    if (auto* list = qobject_cast<QTreeWidget*>(widget)) list->header()->setFixedHeight(headerHeight(*list));
    watchPointer(*widget);
    items_.push_back({&c, widget});
}

// Moves over the inner parts, such as a list's viewport and header, go to those child widgets and
// not to the outer one. Mouse tracking is not inherited, and without it moves arrive only while a
// button is held. The children must therefore exist before this call.
void InputWidgets::watchPointer(QWidget& widget) {
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
    for (QWidget* inner : widget.findChildren<QWidget*>()) {
        inner->setMouseTracking(true);
        inner->installEventFilter(this);
    }
}

bool InputWidgets::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* move = static_cast<QMouseEvent*>(event);
    // From the widget's coordinates to the window's, then to design coordinates.
    const QPointF at = mapping_.toDesign(widget->mapTo(&window_, move->position()));
    // Each held button adds its bit: left 1, right 2, middle 4, so left and middle together give
    // 5. The keys work alike: Shift 1, Ctrl 2, Alt 4.
    const int button = (move->buttons() & Qt::LeftButton ? 1 : 0) | (move->buttons() & Qt::RightButton ? 2 : 0) |
                       (move->buttons() & Qt::MiddleButton ? 4 : 0);
    const int shift = (move->modifiers() & Qt::ShiftModifier ? 1 : 0) | (move->modifiers() & Qt::ControlModifier ? 2 : 0) |
                      (move->modifiers() & Qt::AltModifier ? 4 : 0);
    const std::string kind = form_.kind();
    // The call runs on a copy, and after it only locals are used, so the result does not depend on
    // this object still being there.
    const Deliver deliver = deliver_;
    deliver([&](Registry& r) { r.pointerMove(kind, at.x(), at.y(), button, shift); });
    // A move without a button held means nothing more to the widget; with
    // one (a drag through a text) the widget needs it too.
    return button == 0;
}

void InputWidgets::sync() {
    for (Item& item : items_) {
        // Blocks the list's currentItemChanged above all, which would otherwise deliver a row
        // click when sync() selects a row.
        const QSignalBlocker quiet(item.widget);
        syncItem(item);
    }
    // Needs the geometry that syncItem() has just set for the widgets.
    syncStacking();
    // The counter tells a new request from one already served, even for the same control. Focus
    // moves once per request, so a later sync does not pull it away from where the visitor has
    // gone.
    if (form_.focusRequests() != focusRequestsSeen_) {
        focusRequestsSeen_ = form_.focusRequests();
        if (const Control* wanted = form_.focusRequested())
            if (QWidget* widget = widgetOf(wanted->name())) widget->setFocus(Qt::OtherFocusReason);
    }
}

void InputWidgets::syncItem(Item& item) {
    const Control& c = *item.control;
    item.widget->setGeometry(mapping_.toWindow(form_.placeOnScreen(c)));
    // A disabled form disables its widgets, whatever their own state.
    item.widget->setEnabled(c.enabled() && form_.enabled());
    // The casts rely on make() having chosen the widget class by the same kind.
    switch (c.kind()) {
        case ControlKind::TextBox: syncTextBox(*static_cast<QLineEdit*>(item.widget), c); break;
        case ControlKind::OptionButton: syncOption(*static_cast<QRadioButton*>(item.widget), c); break;
        case ControlKind::ListView: {
            auto& list = *static_cast<QTreeWidget*>(item.widget);
            syncListColumns(list, c, mapping_.scale);
            syncListRows(list, c);
            // Scrolls only when the row asked for changes, so the visitor's own scrolling stands
            // between syncs. The rows are synced before this, so a newly added row can be found.
            if (c.rowToShow() != item.shownRow) {
                item.shownRow = c.rowToShow();
                if (QTreeWidgetItem* row = c.rowToShow() >= 0 ? list.topLevelItem(c.rowToShow()) : nullptr)
                    list.scrollToItem(row);
            }
            break;
        }
        default: break;
    }
}

// Each widget shows only where no painted control above it lies; one that is
// covered whole (the start-up cover) hides.
void InputWidgets::syncStacking() {
    auto isWidget = [](const Control& c) { return makesWidget(c.kind()); };
    for (Item& item : items_) {
        const QRect place = item.widget->geometry();
        // A mask is in the widget's own coordinates, so the region is moved by the widget's place:
        // with a widget at (120, 40), that point becomes (0, 0). A control that is not shown gets
        // an empty region and is hidden below.
        const QRegion shown = form_.shownOnScreen(*item.control)
                                  ? uncoveredPart(form_, *item.control, mapping_, isWidget).translated(-place.topLeft())
                                  : QRegion();
        if (shown.isEmpty()) {
            item.widget->hide();
            continue;
        }
        // A widget 100 by 20 whose right 30 pixels are covered gets a mask 70 wide; once uncovered
        // it loses the mask. Comparing first avoids setting the same mask at each sync.
        if (shown == QRegion(0, 0, place.width(), place.height())) {
            if (!item.widget->mask().isEmpty()) item.widget->clearMask();
        } else if (item.widget->mask() != shown) {
            item.widget->setMask(shown);
        }
        item.widget->show();
    }
}

}  // namespace ykt::platform
