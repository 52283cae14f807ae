#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace ykt::platform {

class FlashServer;

// Plays one movie with Ruffle in a web engine view that fills the widget.
// The movie starts at once and repeats; deleting the widget stops it and
// lets the page's renderer process end.
class FlashPlayerWidget : public QWidget {
public:
    FlashPlayerWidget(const QString& ruffleFolder, const QString& moviePath, QWidget* parent = nullptr);
    ~FlashPlayerWidget() override;

    // The loopback port the player's files are served on; 0 when serving failed.
    quint16 serverPort() const;

private:
    // Declared in the order they must be built; they go in reverse, the page
    // before its profile.
    std::unique_ptr<FlashServer> server_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::unique_ptr<QWebEnginePage> page_;
    std::unique_ptr<QWebEngineView> view_;
};

}  // namespace ykt::platform
