/*
 * Checks, against a server on loopback, that a fetch gives the body of a successful answer, and
 * nothing for an error status or for a server that stays silent until the limit has passed.
 */
#include "platform/network.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "support/testing.h"

namespace lumbo::test {
namespace {

// Fetches from a server on loopback that answers with these bytes, or never.
std::optional<QByteArray> FetchFrom(const QByteArray& response, std::chrono::milliseconds limit) {
  // The server lives on the test's own thread, so it answers only while Fetch lets this thread's
  // events run.
  QTcpServer server;
  EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &response] { socket->write(response); });
  });
  return Network(limit).Fetch(QUrl(QString("http://127.0.0.1:%1/version.txt").arg(server.serverPort())));
}

TEST(NetworkFetch, GivesTheBodyOfASuccessAndNothingElse) {
  using namespace std::chrono_literals;
  EXPECT_EQ(FetchFrom("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n24-045", 30s), QByteArray("24-045"));
  EXPECT_FALSE(FetchFrom("HTTP/1.1 404 Not Found\r\nContent-Length: 6\r\n\r\n24-045", 30s));
  // No bytes are written for an empty response and the connection stays open, so the limit ends
  // this fetch.
  EXPECT_FALSE(FetchFrom("", 100ms));
}

}  // namespace
}  // namespace lumbo::test
