/*
 * Shows a notice or a yes/no question as a modal Qt box and turns the button that closed it into a
 * BoxAnswer.
 */
#include "message_boxes.h"

#include <QMessageBox>

namespace ykt::platform {

BoxAnswer MessageBoxes::show(const std::string& text, BoxStyle style, const std::string& title) {
    // OkOnly keeps both defaults, no icon and a single Ok button; Error and Warning change only
    // the icon.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (style) {
        case BoxStyle::OkOnly: break;
        case BoxStyle::Error: icon = QMessageBox::Critical; break;
        case BoxStyle::YesNoQuestion:
            icon = QMessageBox::Question;
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        case BoxStyle::Warning: icon = QMessageBox::Warning; break;
    }
    QMessageBox box(icon, QString::fromStdString(title.empty() ? std::string(kApplicationTitle) : title),
                    QString::fromStdString(text), buttons);
    box.setWindowModality(Qt::ApplicationModal);
    // exec() runs an event loop of its own, so timers and repaints go on while the caller waits
    // here for the answer.
    switch (box.exec()) {
        case QMessageBox::Yes: return BoxAnswer::Yes;
        case QMessageBox::No: return BoxAnswer::No;
        default:
            // Closing a Yes/No box with its close box or Escape answers No.
            return style == BoxStyle::YesNoQuestion ? BoxAnswer::No : BoxAnswer::Ok;
    }
}

}  // namespace ykt::platform
