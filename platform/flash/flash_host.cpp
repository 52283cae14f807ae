/*
 * Shows a movie by running a helper process and embedding the window it announces. readHelper()
 * looks for the announcement and passes the window id to embed(); a failed start, an early end or
 * a timeout leads to giveUp() instead. container_ and givenUp_ record these outcomes, and once
 * either is set further announcements are ignored. The process object has no parent, so it can
 * outlive the widget while the helper ends.
 */
#include "flash_host.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QVBoxLayout>
#include <QWindow>

#include "control.h"
#include "media_source.h"
#include "window_mapping.h"

namespace ykt::platform {

namespace {

Q_LOGGING_CATEGORY(lcFlash, "ykt.flash", QtWarningMsg)

constexpr int kAnswerWithinMs = 5000;
constexpr int kEndWithinMs = 3000;

}  // namespace

FlashPlayerHost::FlashPlayerHost(const QString& program, const QStringList& arguments, QWidget* parent)
    : QWidget(parent), helper_(new QProcess) {
    // The helper outlives this widget while it ends (see the destructor).
    helper_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(helper_, &QProcess::readyReadStandardOutput, this, &FlashPlayerHost::readHelper);
    connect(helper_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A helper that fails to start emits no finished signal, so that case is caught here; a
        // crash is reported through finished.
        if (error == QProcess::FailedToStart) giveUp("could not be started");
    });
    connect(helper_, &QProcess::finished, this, [this] { giveUp(container_ ? "ended while playing" : "ended at once"); });
    answerWatch_.setSingleShot(true);
    connect(&answerWatch_, &QTimer::timeout, this, [this] { giveUp("did not answer"); });
    answerWatch_.start(kAnswerWithinMs);
    // Started last, so that the handlers and the timer are in place for whatever the start brings.
    helper_->start(program, arguments);
}

FlashPlayerHost::~FlashPlayerHost() {
    QProcess* helper = helper_;
    // From here on the helper's signals must not reach a widget that is being destroyed.
    helper->disconnect(this);
    if (helper->state() == QProcess::NotRunning) {
        delete helper;
        return;
    }
    // Deleting the process object on finished also cancels the pending kill, because the object is
    // that timer's context. Both are set up before the closed input asks the helper to end.
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    QTimer::singleShot(kEndWithinMs, helper, [helper] { helper->kill(); });
    helper->closeWriteChannel();
}

void FlashPlayerHost::readHelper() {
    // Output can arrive in pieces, so only whole lines are taken: "window 73" without its newline
    // waits for the rest.
    while (helper_->canReadLine()) {
        const QByteArray line = helper_->readLine().trimmed();
        if (container_ || givenUp_ || !line.startsWith("window ")) continue;
        bool number = false;
        // Skips the seven characters of "window ": "window 7340035" gives 7340035, while "window
        // x" is ignored and the answer timer keeps running.
        const WId window = line.mid(7).toULongLong(&number);
        if (number) embed(window);
    }
}

void FlashPlayerHost::embed(WId window) {
    answerWatch_.stop();
    QWindow* foreign = QWindow::fromWinId(window);
    if (!foreign) return giveUp("announced a window that does not exist");
    // The container takes ownership of the foreign window, and the layout keeps it at the size of
    // this widget.
    container_ = QWidget::createWindowContainer(foreign, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container_);
}

// The window stays open with an empty area; the program goes on.
void FlashPlayerHost::giveUp(const char* why) {
    if (givenUp_) return;
    // Set before the kill below, whose finished signal calls this method again.
    givenUp_ = true;
    answerWatch_.stop();
    qCWarning(lcFlash).noquote() << "the Flash player" << helper_->program() << why
                                 << "- the movie is not shown";
    if (helper_->state() != QProcess::NotRunning) helper_->kill();
}

QWidget* makeFlashPlayer(QWidget* parent, const Control& control, const QString& appFolder) {
    // A movie outside the application folder is not served, as a missing one.
    const QString movie =
        QString::fromStdString(mediaSourcePath(appFolder.toStdString(), control.design().source).value_or(""));
    const QDir folder(appFolder);
    auto* player = new FlashPlayerHost(folder.filePath("ykt-flash"), {folder.filePath("ruffle"), movie}, parent);
    player->setGeometry(WindowMapping{}.toWindow(control.rect()));
    return player;
}

}  // namespace ykt::platform
