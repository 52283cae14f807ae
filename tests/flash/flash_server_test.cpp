/*
 * Runs a FlashServer on a folder of small made-up files and talks to it over real TCP connections.
 * SetUp lays out the files, a test starts a server on them, get() builds a request line below that
 * server's secret folder, and request() sends it and returns the split response. The wanted files
 * must come back with their types and bytes, while near misses in path, method, secret or host
 * must not. The server must be started before get() or request() is used, since both depend on its
 * page URL or port.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "flash_server.h"

using namespace ykt::platform;
using ::testing::MatchesRegex;

namespace {

// A failed ASSERT_TRUE leaves only this helper: the calling SetUp goes on, though the test is
// marked as failed.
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
    // The blank line ends the head. Until it has arrived nothing in r is touched, so a caller that
    // gives up early still sees status 0.
    const int headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0) return false;
    const QList<QByteArray> head = raw.left(headEnd).split('\n');
    // "HTTP/1.1 404 Not Found" splits at the spaces and its second part gives 404. value() yields
    // an empty array for a missing part, so a malformed status line gives 0 and does not index out
    // of range.
    r.status = head.value(0).split(' ').value(1).toInt();
    qsizetype length = 0;
    for (const QByteArray& h : head) {
        // 13 is the length of "content-type:" and 15 that of "content-length:". The lines were
        // split at \n alone, so trimmed() also takes off the \r left at their ends.
        if (h.toLower().startsWith("content-type:")) r.contentType = h.mid(13).trimmed();
        if (h.toLower().startsWith("content-length:")) length = h.mid(15).trimmed().toLongLong();
    }
    r.body = raw.mid(headEnd + 4);
    // Without a Content-Length header length stays 0, and the response counts as whole as soon as
    // its head has ended.
    return r.body.size() >= length;
}

// Sends one request line exactly as given, so that paths reach the server
// unnormalised, with the Host header the web engine sends unless told
// otherwise (an empty host sends none), and waits for the whole response.
Response request(quint16 port, const QByteArray& line, std::optional<QByteArray> host = std::nullopt) {
    QTcpSocket socket;
    QByteArray raw;
    Response r;
    QEventLoop loop;
    // A response may arrive in several pieces, so raw collects them and the whole of it is parsed
    // again after each one.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        raw += socket.readAll();
        if (parseResponse(raw, r)) loop.quit();
    });
    // A server that closes early also ends the wait. The result then holds whatever was parsed so
    // far, with status 0 if no full head came.
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a server that never answers fails the case
    socket.connectToHost("127.0.0.1", port);
    const QByteArray hostLine = host.value_or("127.0.0.1:" + QByteArray::number(port));
    // The socket is still connecting here. Qt buffers the bytes and sends them once the connection
    // stands, which happens inside loop.exec().
    socket.write(line + " HTTP/1.1\r\n" + (hostLine.isEmpty() ? QByteArray() : "Host: " + hostLine + "\r\n") + "\r\n");
    loop.exec();
    return r;
}

// Each test gets a fresh folder: the files to be served, others inside ruffle that must be
// refused, and secret.js one level above it.
class FlashServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("ruffle/sub");
        ruffle = root.filePath("ruffle");
        writeFile(ruffle + "/ruffle.js", "// ruffle");
        writeFile(ruffle + "/core.ruffle.0123abcd.js", "// core");
        // The explicit length of 8 is needed because the data starts with a zero byte, at which a
        // plain C string would end.
        writeFile(ruffle + "/0123abcd.wasm", QByteArray("\0asm\1\0\0\0", 8));
        writeFile(ruffle + "/ruffle.js.map", "{}");
        writeFile(ruffle + "/LICENSE_MIT", "licence");
        writeFile(ruffle + "/sub/inner.js", "// not served");
        writeFile(root.filePath("secret.js"), "// beside the ruffle folder");
        movie = root.filePath("daourama.swf");
        writeFile(movie, "FWS\x08movie bytes");
    }

    // The request line for a path below the folder the server serves under this run.
    static QByteArray get(const FlashServer& server, const char* path, const char* method = "GET") {
        // A page path "/<32 hex digits>/player.html" loses its last part, so "movie.swf" gives
        // "GET /<32 hex digits>/movie.swf". The path is appended without any cleaning, which the
        // tests with dots and escapes rely on.
        return method + QByteArray(" ") + server.pageUrl().path().toLatin1().replace("player.html", "") + path;
    }

    // Removes the folder and its contents when the fixture is destroyed at the end of the test.
    QTemporaryDir root;
    QString ruffle, movie;
};

TEST_F(FlashServerTest, ServesThePageRufflesFilesAndTheMovieWithTheirTypes) {
    FlashServer server(FlashFiles(ruffle, movie));
    ASSERT_TRUE(server.start());
    // MatchesRegex must match the whole string, so this fixes the scheme, the numeric host, the
    // real port and exactly 32 lower-case hex digits, with nothing before or after.
    EXPECT_THAT(server.pageUrl().toString().toStdString(),
                MatchesRegex(QString("http://127\\.0\\.0\\.1:%1/[0-9a-f]{32}/player\\.html").arg(server.port()).toStdString()));

    struct Case {
        const char* path;
        const char* type;
        QByteArray body;
    };
    // The movie is asked for as movie.swf although its file is daourama.swf, and the last case
    // shows that a query string does not change which file is found.
    const Case cases[] = {
        {"ruffle/ruffle.js", "text/javascript", "// ruffle"},
        {"ruffle/core.ruffle.0123abcd.js", "text/javascript", "// core"},
        {"ruffle/0123abcd.wasm", "application/wasm", QByteArray("\0asm\1\0\0\0", 8)},
        {"movie.swf", "application/x-shockwave-flash", "FWS\x08movie bytes"},
        {"ruffle/ruffle.js?v=1", "text/javascript", "// ruffle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Response r = request(server.port(), get(server, c.path));
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.contentType, c.type);
        EXPECT_EQ(r.body, c.body);
    }
    // The page names the files under the same folder.
    const QByteArray base = server.pageUrl().path().toLatin1().replace("player.html", "");
    Response page = request(server.port(), get(server, "player.html"));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html");
    // The quotes are part of the search: without them the bare folder would also be found inside
    // the longer path of ruffle.js.
    EXPECT_TRUE(page.body.contains("\"" + base + "ruffle/\""));
    EXPECT_TRUE(page.body.contains("\"" + base + "ruffle/ruffle.js\""));
    EXPECT_TRUE(page.body.contains("\"" + base + "movie.swf\""));
}

TEST_F(FlashServerTest, AnswersEverythingElseWithNotFound) {
    FlashServer server(FlashFiles(ruffle, movie));
    ASSERT_TRUE(server.start());
    // Many of these name files that do exist, such as LICENSE_MIT, sub/inner.js and, by way of
    // "..", secret.js. Their 404 therefore shows a refusal and not just an absent file. Escaped
    // dots and slashes, a doubled slash and a change of letter case must not lead to a file
    // either.
    const char* paths[] = {
        "",
        "ruffle/",
        "ruffle",
        "ruffle/ruffle.js.map",
        "ruffle/LICENSE_MIT",
        "ruffle/sub/inner.js",
        "ruffle/../secret.js",
        "ruffle/../daourama.swf",
        "ruffle/./ruffle.js",
        "ruffle/%2e%2e/secret.js",
        "ruffle/..%2fsecret.js",
        "ruffle%2fruffle.js",
        "/ruffle/ruffle.js",
        "etc/passwd",
        "daourama.swf",
        "movie.swf/",
        "MOVIE.SWF",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        Response r = request(server.port(), get(server, path));
        EXPECT_EQ(r.status, 404);
        EXPECT_FALSE(r.body.contains("beside the ruffle folder"));
        EXPECT_FALSE(r.body.contains("movie bytes"));
    }
    // A request line may carry a full URL instead of a path. This one has no secret folder, so it
    // must fail like the others.
    EXPECT_EQ(request(server.port(), "GET http://127.0.0.1/etc/passwd").status, 404);
    for (const char* method : {"POST", "DELETE"}) EXPECT_EQ(request(server.port(), get(server, "movie.swf", method)).status, 404);
}

// Any local program may connect to the loopback port: the files are served
// only under a folder named by a secret that is new at every run, and only
// to requests addressed to the player's own host, so that a web page elsewhere
// that points a name of its own at 127.0.0.1 gets nothing.
TEST_F(FlashServerTest, RefusesRequestsWithoutTheSecretOrForAnotherHost) {
    FlashServer server(FlashFiles(ruffle, movie));
    ASSERT_TRUE(server.start());
    FlashServer other(FlashFiles(ruffle, movie));
    ASSERT_TRUE(other.start());
    EXPECT_NE(server.pageUrl().path(), other.pageUrl().path());

    // The path starts with a slash, so the 32 digits begin at index 1.
    const QByteArray secret = server.pageUrl().path().toLatin1().mid(1, 32);
    QByteArray wrongSecret = secret;
    // Picks a digit that surely differs from the first one, so the wrong secret keeps its length
    // and its alphabet and fails by value alone.
    wrongSecret[0] = wrongSecret[0] == 'a' ? 'b' : 'a';
    // The lines leave the secret out, change it, cut it to 31 digits, drop the slash after it,
    // climb out of its folder, put a folder before it, or use that of the other running server.
    for (const QByteArray& line :
         {QByteArray("GET /movie.swf"), QByteArray("GET /player.html"), QByteArray("GET /ruffle/ruffle.js"),
          "GET /" + wrongSecret + "/movie.swf", "GET /" + secret + "movie.swf", "GET /" + secret + "/../movie.swf",
          "GET /" + secret.left(31) + "/movie.swf", "GET /x/" + secret + "/movie.swf",
          get(other, "movie.swf")}) {
        SCOPED_TRACE(line.toStdString());
        Response r = request(server.port(), line);
        EXPECT_EQ(r.status, 404);
        EXPECT_FALSE(r.body.contains("movie bytes"));
    }
    const QByteArray port = QByteArray::number(server.port());
    // With port 40000 the fourth host ends in ":400000" and the fifth begins with the right host
    // and port, so a comparison of prefixes would let both through. The empty last entry sends no
    // Host header.
    for (const QByteArray& host : {"evil.example:" + port, "localhost:" + port, QByteArray("127.0.0.1"),
                                   "127.0.0.1:" + port + "0", "127.0.0.1:" + port + ".evil.example", QByteArray()}) {
        SCOPED_TRACE(host.toStdString());
        for (const char* path : {"player.html", "movie.swf", "ruffle/ruffle.js"}) {
            Response r = request(server.port(), get(server, path), host);
            // How the request is refused is left open: an error status passes, and so does a
            // connection closed without an answer, which reads as 0.
            EXPECT_NE(r.status, 200) << path;
            EXPECT_FALSE(r.body.contains("movie bytes"));
            EXPECT_FALSE(r.body.contains("ruffle"));
        }
    }
}

TEST_F(FlashServerTest, AMissingMovieIsNotFoundAndTheRestStillServes) {
    // The movie path names a file that was never written; start() must succeed all the same.
    FlashServer server(FlashFiles(ruffle, root.filePath("none.swf")));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(request(server.port(), get(server, "movie.swf")).status, 404);
    EXPECT_EQ(request(server.port(), get(server, "ruffle/ruffle.js")).status, 200);
}

TEST_F(FlashServerTest, ListensOnTheLoopbackOnly) {
    FlashServer server(FlashFiles(ruffle, movie));
    ASSERT_TRUE(server.start());
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(server.servers().size(), 1);
    EXPECT_EQ(server.servers().front()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

}  // namespace

// The program has its own main because the event loops and sockets above need a QCoreApplication
// that lives until the last test has run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
