#include "flash_player.h"

#include <unistd.h>

#include <QDir>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "control.h"
#include "flash_server.h"
#include "media_source.h"
#include "window_mapping.h"

namespace ykt::platform {

namespace {

Q_LOGGING_CATEGORY(lcFlash, "ykt.flash", QtWarningMsg)

// The movie's script messages go to the debug log, never to the visitor.
// The page goes nowhere but to the player page itself.
class PlayerPage : public QWebEnginePage {
public:
    PlayerPage(QWebEngineProfile* profile, QUrl playerUrl) : QWebEnginePage(profile), playerUrl_(std::move(playerUrl)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return url == playerUrl_; }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override {
        qCDebug(lcFlash) << source << line << message;
    }

private:
    QUrl playerUrl_;
};

// Settings the web engine reads once, when it starts with the first player.
void prepareWebEngine() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // Chromium refuses to run its sandbox as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace

FlashPlayerWidget::FlashPlayerWidget(const QString& ruffleFolder, const QString& moviePath, QWidget* parent)
    : QWidget(parent), server_(std::make_unique<FlashServer>(FlashFiles(ruffleFolder, moviePath))) {
    prepareWebEngine();
    if (!server_->start()) qCWarning(lcFlash) << "the Flash player found no loopback port to serve its files on";

    // A profile of its own that keeps nothing on disk, so that every opening
    // plays the movie afresh.
    profile_ = std::make_unique<QWebEngineProfile>();
    profile_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    profile_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    page_ = std::make_unique<PlayerPage>(profile_.get(), server_->pageUrl());
    page_->setBackgroundColor(Qt::black);

    view_ = std::make_unique<QWebEngineView>();
    view_->setPage(page_.get());
    // Ruffle draws its own context menu inside the page.
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_.get());

    if (server_->port() != 0) view_->load(server_->pageUrl());
}

FlashPlayerWidget::~FlashPlayerWidget() {
    view_.reset();
    page_.reset();
    profile_.reset();
}

quint16 FlashPlayerWidget::serverPort() const { return server_->port(); }

QWidget* makeFlashPlayer(QWidget* parent, const Control& control, const QString& appFolder) {
    // A movie outside the application folder is not served, as a missing one.
    const QString movie =
        QString::fromStdString(mediaSourcePath(appFolder.toStdString(), control.design().source).value_or(""));
    auto* player = new FlashPlayerWidget(QDir(appFolder).filePath("ruffle"), movie, parent);
    player->setGeometry(WindowMapping{}.toWindow(control.rect()));
    return player;
}

}  // namespace ykt::platform
