#include "screen_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "desktop.h"
#include "embedded_widgets.h"
#include "form_painter.h"
#include "registry.h"
#include "taskbar_state.h"
#include "window_hints.h"
#include "x11_window.h"

namespace ykt::platform {

namespace {

// A window that the visitor drags away from a fixed place is put back; a
// window manager that keeps refusing the place is given up on after a few tries.
constexpr int kMaxMoveBacks = 5;

Qt::WindowFlags flagsFor(const ScreenDesign& d) {
    if (d.window != WindowStyle::Bordered) return Qt::Window | Qt::FramelessWindowHint;
    // A title bar with at most the close box: no minimise or maximise boxes.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

ScreenWindow::ScreenWindow(Desktop& desktop, Form& form)
    : QWidget(nullptr, flagsFor(form.design())),
      desktop_(desktop),
      form_(&form),
      kind_(form.kind()),
      pictures_(desktop.appFolder()),
      scale_(desktop.area().scale()) {
    const ScreenDesign& d = form.design();
    if (d.window == WindowStyle::FullScreen) origin_ = desktop.area().originInDisplay();
    pictures_.decode(paintedPicturesOf(d));
    // Qt puts the application's name in place of an empty title, and window
    // managers a name of their own: an empty caption is a title of one blank.
    setWindowTitle(d.caption.empty() ? QStringLiteral(" ") : QString::fromStdString(d.caption));
    if (const QPixmap* icon = desktop.lastingPictures().find(d.icon)) setWindowIcon(QIcon(*icon));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    place();
    winId();  // the native window, so that its states can be set before the first show
    if (!d.showInTaskbar) keepOffTaskbar(*this);
    if (d.window == WindowStyle::Bordered) limitTitleBar(*this, d.controlBox, d.moveable);
    makeEmbeddedWidgets();
    for (const auto& c : form.controls()) paintedControls_.push_back(lookOf(*c));
}

// The display gets the window's show first; the text boxes, options and lists
// are made while the window manager frames it (their fonts take a while to
// load the first time). Nothing is painted or typed before they exist.
void ScreenWindow::makeInputWidgets() {
    if (inputs_ || !form_) return;
    if (xcb_connection_t* x = x11Connection()) xcb_flush(x);
    Desktop* host = &desktop_;
    inputs_ = std::make_unique<InputWidgets>(*this, *form_, WindowMapping{origin_, scale_},
                                             [host](const std::function<void(Registry&)>& call) { host->deliver(call); });
}

ScreenWindow::~ScreenWindow() { forgetForm(); }

void ScreenWindow::forgetForm() {
    inputs_.reset();
    for (Embedded& e : embedded_) delete e.widget;
    embedded_.clear();
    form_ = nullptr;
    hide();
}

QRect ScreenWindow::wantedGeometry() const {
    const DesignArea& area = desktop_.area();
    const ScreenDesign& d = form_->design();
    if (d.window == WindowStyle::FullScreen) return area.display();
    // The design's place is that of the client area; one set at run time is
    // that of the outer frame (placedByFrame_), and the size stays the client's.
    return area.twipsToDisplay(form_->left(), form_->top(), d.client.width, d.client.height);
}

void ScreenWindow::place() {
    if (!form_) return;
    const QRect wanted = wantedGeometry();
    if (form_->design().window == WindowStyle::Bordered) setFixedSize(wanted.size());
    moveBacks_ = 0;
    putAtWantedPlace();
}

void ScreenWindow::placeByFrame() {
    placedByFrame_ = form_ && form_->design().window == WindowStyle::Bordered;
    place();
}

// A shown window moves by its frame (Qt adds the frame's margins). Before
// the first show the frame is not known yet: the window asks the window
// manager to put its frame's corner at the place, and the widget's own
// geometry is made to agree, or the show would ask for the client's place.
void ScreenWindow::putAtWantedPlace() {
    const QRect wanted = wantedGeometry();
    if (!placedByFrame_ || !windowHandle()) {
        setGeometry(wanted);
    } else if (isVisible()) {
        move(wanted.topLeft());
    } else {
        setGeometry(wanted);
        windowHandle()->setFramePosition(wanted.topLeft());
    }
}

bool ScreenWindow::atWantedPlace() const {
    const QPoint at = placedByFrame_ ? frameGeometry().topLeft() : geometry().topLeft();
    return at == wantedGeometry().topLeft();
}

void ScreenWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!form_ || form_->design().window != WindowStyle::Bordered || form_->design().moveable) return;
    if (!isVisible() || atWantedPlace() || moveBacks_ >= kMaxMoveBacks) return;
    ++moveBacks_;
    QTimer::singleShot(0, this, [this] {
        if (form_) putAtWantedPlace();
    });
}

QRect ScreenWindow::placeOfControl(const Control& control) const {
    return WindowMapping{origin_, scale_}.toWindow(form_->placeOnScreen(control));
}

void ScreenWindow::makeEmbeddedWidgets() {
    for (const auto& c : form_->controls()) {
        const EmbeddedWidgetMaker* maker = embeddedWidgetMaker(c->kind());
        if (!maker) continue;
        if (QWidget* widget = (*maker)(this, *c, desktop_.appFolder())) embedded_.push_back({c.get(), widget});
    }
    updateEmbeddedWidgets();
}

void ScreenWindow::updateEmbeddedWidgets() {
    for (Embedded& e : embedded_) {
        e.widget->setGeometry(placeOfControl(*e.control));
        e.widget->setVisible(form_->shownOnScreen(*e.control));
    }
}

// A control also changes place or shows and hides with its containers:
// revisions only grow, so their sum changes whenever one of them does.
std::uint64_t ScreenWindow::revisionWithContainers(const Control& control) const {
    std::uint64_t sum = 0;
    for (const Control* c = &control;; c = form_->controls()[c->container()].get()) {
        sum += c->revision();
        if (c->container() < 0) return sum;
    }
}

// Widened by a pixel all round: scaled edges are smoothed into their neighbours.
ScreenWindow::ControlLook ScreenWindow::lookOf(const Control& control) const {
    const QRectF area = paintedArea(*form_, control);
    const QRect reach = area.isEmpty() ? QRect()
                                       : QRectF(origin_ + area.topLeft() * scale_, area.size() * scale_)
                                             .toAlignedRect()
                                             .adjusted(-1, -1, 1, 1);
    return {revisionWithContainers(control), form_->shownOnScreen(control), reach};
}

QRegion ScreenWindow::changedControls() {
    QRegion changed;
    for (const auto& c : form_->controls()) {
        ControlLook& painted = paintedControls_[c->index()];
        if (revisionWithContainers(*c) == painted.revision) continue;
        const ControlLook now = lookOf(*c);
        if (painted.shown) changed += painted.reach;
        if (now.shown) changed += now.reach;
        painted = now;
    }
    return changed;
}

void ScreenWindow::refresh(const Registry& registry) {
    if (!form_) return;
    const Look now{form_->revision(), registry.hovered(kind_), registry.pressed(kind_)};
    QRegion changed;
    if (now.revision != painted_.revision) {
        if (inputs_) inputs_->sync();
        updateEmbeddedWidgets();
        changed = changedControls();
    }
    if (now.hovered != painted_.hovered || now.pressed != painted_.pressed)
        for (const Control* c : {painted_.hovered, painted_.pressed, now.hovered, now.pressed})
            if (c && paintedControls_[c->index()].shown) changed += paintedControls_[c->index()].reach;
    painted_ = now;
    // Painted now rather than at the event loop's next turn: a timer's tick
    // wakes the program once.
    if (!changed.isEmpty()) repaint(changed.intersected(rect()));
    updateCursor(now.hovered);
}

// The custom pointer (99) of the target under the pointer, with its hot point.
void ScreenWindow::updateCursor(const Control* target) {
    const ControlDesign* d = target ? &target->design() : nullptr;
    const Control* custom = d && d->mousePointer == kCustomPointer && d->mouseIcon ? target : nullptr;
    if (custom == cursorOf_) return;
    cursorOf_ = custom;
    const QPixmap* icon = custom ? desktop_.lastingPictures().find(custom->design().mouseIcon) : nullptr;
    if (icon)
        setCursor(QCursor(*icon, custom->design().mouseIcon->hotX, custom->design().mouseIcon->hotY));
    else
        unsetCursor();
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);  // around the design on a larger display
    if (!form_) return;
    const Registry* registry = desktop_.registry();
    PointerState pointer;
    if (registry) pointer = {registry->hovered(kind_), registry->pressed(kind_)};
    painter.translate(origin_);
    if (scale_ != 1) {
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // The part to paint again, in design pixels, widened by a pixel for the smoothing of scaled edges.
    const QRect again = event->rect();
    const QRectF needed = QRectF((again.topLeft() - origin_) / scale_, QSizeF(again.size()) / scale_).adjusted(-1, -1, 1, 1);
    paintForm(painter, *form_, pictures_, captions_, pointer, needed);
}

// A locked window refuses activation and hands it on to the child that locks it.
bool ScreenWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && form_ && !desktop_.handActivationOn(*form_))
        desktop_.deliver([this](Registry& r) { r.activated(kind_); });
    return QWidget::event(event);
}

// A bordered window has no minimise box: the window manager may still
// minimise it (openbox offers it to every ordinary window), and it comes back at once.
void ScreenWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !form_ || form_->design().window != WindowStyle::Bordered) return;
    if (!(windowState() & Qt::WindowMinimized)) return;
    desktop_.holdActivation(*form_);
    QTimer::singleShot(0, this, [this] {
        if (form_ && (windowState() & Qt::WindowMinimized)) showNormal();
    });
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!form_) return;
    const QPointF at = toDesign(event->position());
    const int button = buttonsOf(event->buttons());
    const int shift = shiftOf(event->modifiers());
    desktop_.deliver([&](Registry& r) { r.pointerMove(kind_, at.x(), at.y(), button, shift); });
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    if (!form_ || event->button() != Qt::LeftButton) return;
    const QPointF at = toDesign(event->position());
    desktop_.deliver([&](Registry& r) { r.pointerPress(kind_, at.x(), at.y()); });
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!form_ || event->button() != Qt::LeftButton) return;
    const QPointF at = toDesign(event->position());
    desktop_.deliver([&](Registry& r) { r.pointerRelease(kind_, at.x(), at.y()); });
}

void ScreenWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (form_) desktop_.deliver([this](Registry& r) { r.pointerLeft(kind_); });
}

// The close box asks the core, which unloads the form; that destroys this window.
void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (form_) desktop_.deliver([this](Registry& r) { r.closeRequested(kind_); });
}

}  // namespace ykt::platform
