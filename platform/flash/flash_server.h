#pragma once

#include <QAbstractHttpServer>
#include <QUrl>

#include "flash_files.h"

namespace ykt::platform {

// Serves the player's files over HTTP on 127.0.0.1 at a port the system
// picks: the web engine lets Ruffle fetch its WebAssembly and the movie
// neither from file:// nor from a custom scheme. GET of a listed path only,
// and only when asked for as "127.0.0.1:<port>": a request under another
// host name (a page elsewhere that points its own name at this computer) is
// answered 403, everything else 404.
class FlashServer : public QAbstractHttpServer {
public:
    explicit FlashServer(FlashFiles files, QObject* parent = nullptr);

    // Starts listening; false when no port could be had.
    bool start();
    quint16 port() const { return port_; }
    QUrl pageUrl() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    FlashFiles files_;
    quint16 port_ = 0;
};

}  // namespace ykt::platform
