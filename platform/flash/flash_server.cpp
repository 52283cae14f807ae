/*
 * Turns HTTP requests into lookups in a FlashFiles list. start() must come before pageUrl() is
 * used, because the port the system picks is part of that address and of the Host header each
 * request is checked against.
 */
#include "flash_server.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace ykt::platform {

FlashServer::FlashServer(FlashFiles files, QObject* parent) : QAbstractHttpServer(parent), files_(std::move(files)) {}

bool FlashServer::start() {
    // Port 0 asks the system for a free port; listen() returns the one it got, or 0 on failure.
    port_ = listen(QHostAddress::LocalHost, 0);
    return port_ != 0;
}

QUrl FlashServer::pageUrl() const {
    QUrl url;
    url.setScheme("http");
    url.setHost("127.0.0.1");
    url.setPort(port_);
    url.setPath(QString::fromLatin1(files_.pagePath()));
    return url;
}

// Returning true tells the base class that the request has been dealt with, even when the answer
// is 403 or 404.
bool FlashServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.value("Host") != "127.0.0.1:" + QByteArray::number(port_)) {
        responder.write(QHttpServerResponder::StatusCode::Forbidden);
        return true;
    }
    std::optional<FlashFiles::Reply> reply;
    // Other methods leave the reply empty and end in the 404 below. The path excludes any query,
    // so "movie.swf?x=1" still finds the movie.
    if (request.method() == QHttpServerRequest::Method::Get)
        reply = files_.reply(request.url().path(QUrl::FullyEncoded).toLatin1());
    if (reply)
        responder.write(reply->body, reply->mimeType);
    else
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    return true;
}

// The base class calls this for requests that handleRequest() declines.
void FlashServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace ykt::platform
