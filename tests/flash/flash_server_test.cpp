#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "flash_server.h"

using namespace ykt::platform;

namespace {

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

struct Response {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Splits a whole response; false while more of it is still to come.
bool parseResponse(const QByteArray& raw, Response& r) {
    const int headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0) return false;
    const QList<QByteArray> head = raw.left(headEnd).split('\n');
    r.status = head.value(0).split(' ').value(1).toInt();
    qsizetype length = 0;
    for (const QByteArray& h : head) {
        if (h.toLower().startsWith("content-type:")) r.contentType = h.mid(13).trimmed();
        if (h.toLower().startsWith("content-length:")) length = h.mid(15).trimmed().toLongLong();
    }
    r.body = raw.mid(headEnd + 4);
    return r.body.size() >= length;
}

// Sends one request line exactly as given, so that paths reach the server
// unnormalised, and waits for the whole response.
Response request(quint16 port, const QByteArray& line) {
    QTcpSocket socket;
    QByteArray raw;
    Response r;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        raw += socket.readAll();
        if (parseResponse(raw, r)) loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a server that never answers fails the case
    socket.connectToHost("127.0.0.1", port);
    socket.write(line + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    loop.exec();
    return r;
}

class FlashServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("ruffle/sub");
        ruffle = root.filePath("ruffle");
        writeFile(ruffle + "/ruffle.js", "// ruffle");
        writeFile(ruffle + "/core.ruffle.0123abcd.js", "// core");
        writeFile(ruffle + "/0123abcd.wasm", QByteArray("\0asm\1\0\0\0", 8));
        writeFile(ruffle + "/ruffle.js.map", "{}");
        writeFile(ruffle + "/LICENSE_MIT", "licence");
        writeFile(ruffle + "/sub/inner.js", "// not served");
        writeFile(root.filePath("secret.js"), "// beside the ruffle folder");
        movie = root.filePath("daourama.swf");
        writeFile(movie, "FWS\x08movie bytes");
    }

    QTemporaryDir root;
    QString ruffle, movie;
};

TEST_F(FlashServerTest, ServesThePageRufflesFilesAndTheMovieWithTheirTypes) {
    FlashServer server(FlashFiles(ruffle, movie));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.pageUrl().toString(), QString("http://127.0.0.1:%1/player.html").arg(server.port()));

    struct Case {
        const char* path;
        const char* type;
        QByteArray body;
    };
    const Case cases[] = {
        {"/ruffle/ruffle.js", "text/javascript", "// ruffle"},
        {"/ruffle/core.ruffle.0123abcd.js", "text/javascript", "// core"},
        {"/ruffle/0123abcd.wasm", "application/wasm", QByteArray("\0asm\1\0\0\0", 8)},
        {"/movie.swf", "application/x-shockwave-flash", "FWS\x08movie bytes"},
        {"/ruffle/ruffle.js?v=1", "text/javascript", "// ruffle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Response r = request(server.port(), QByteArray("GET ") + c.path);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.contentType, c.type);
        EXPECT_EQ(r.body, c.body);
    }
    Response page = request(server.port(), "GET /player.html");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html");
    EXPECT_TRUE(page.body.contains("/ruffle/ruffle.js"));
    EXPECT_TRUE(page.body.contains("/movie.swf"));
}

TEST_F(FlashServerTest, AnswersEverythingElseWithNotFound) {
    FlashServer server(FlashFiles(ruffle, movie));
    ASSERT_TRUE(server.start());
    const char* lines[] = {
        "GET /",
        "GET /ruffle/",
        "GET /ruffle",
        "GET /ruffle/ruffle.js.map",
        "GET /ruffle/LICENSE_MIT",
        "GET /ruffle/sub/inner.js",
        "GET /ruffle/../secret.js",
        "GET /ruffle/../daourama.swf",
        "GET /ruffle/./ruffle.js",
        "GET /ruffle/%2e%2e/secret.js",
        "GET /ruffle/..%2fsecret.js",
        "GET /ruffle%2fruffle.js",
        "GET //ruffle/ruffle.js",
        "GET /etc/passwd",
        "GET http://127.0.0.1/etc/passwd",
        "GET /daourama.swf",
        "GET /movie.swf/",
        "GET /MOVIE.SWF",
        "POST /movie.swf",
        "DELETE /ruffle/ruffle.js",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        Response r = request(server.port(), line);
        EXPECT_EQ(r.status, 404);
        EXPECT_FALSE(r.body.contains("beside the ruffle folder"));
        EXPECT_FALSE(r.body.contains("movie bytes"));
    }
}

TEST_F(FlashServerTest, AMissingMovieIsNotFoundAndTheRestStillServes) {
    FlashServer server(FlashFiles(ruffle, root.filePath("none.swf")));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(request(server.port(), "GET /movie.swf").status, 404);
    EXPECT_EQ(request(server.port(), "GET /ruffle/ruffle.js").status, 200);
}

TEST_F(FlashServerTest, ListensOnTheLoopbackOnly) {
    FlashServer server(FlashFiles(ruffle, movie));
    ASSERT_TRUE(server.start());
    ASSERT_EQ(server.servers().size(), 1);
    EXPECT_EQ(server.servers().front()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
