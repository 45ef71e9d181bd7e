/*
 * Asks Qt and the system's ping command about the connection, and makes the caller wait for the
 * answer. Nothing is kept between calls but the time limit, which Fetch and PingOutput each apply
 * to their own wait. A failed fetch gives no value, while a ping that cannot be started throws.
 */
#include "platform/network.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>

#include "platform/run_error.h"

namespace lumbo {

ConnectionState Network::State() {
  // Without a backend the default state stands: connected, with no flags.
  if (!QNetworkInformation::loadDefaultBackend()) return {};
  const QNetworkInformation& information = *QNetworkInformation::instance();
  if (information.reachability() == QNetworkInformation::Reachability::Disconnected) {
    return {.Connected = false, .Flags = ConnectionState::Offline};
  }
  switch (information.transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
    case QNetworkInformation::TransportMedium::WiFi:
      return {.Flags = ConnectionState::Lan};
    case QNetworkInformation::TransportMedium::Cellular:
      return {.Flags = ConnectionState::Modem};
    default:
      return {};
  }
}

std::optional<QByteArray> Network::Fetch(const QUrl& address) {
  if (address.scheme() != "http" && address.scheme() != "https") return std::nullopt;
  QNetworkAccessManager manager;
  QNetworkReply* reply = manager.get(QNetworkRequest(address));
  QEventLoop waiting;
  QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
  QTimer limit;
  // Aborting also emits finished, so the one connection above ends the loop either way; the error
  // it leaves makes the check below return nothing.
  limit.callOnTimeout(reply, &QNetworkReply::abort);
  limit.start(timeLimit_);
  // Clicks and keys stay queued meanwhile, so the operator cannot start another action in the
  // middle of a fetch.
  waiting.exec(QEventLoop::ExcludeUserInputEvents);
  if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) return std::nullopt;
  return reply->readAll();
}

QString Network::PingOutput(const QString& host) {
  if (host.startsWith('-') || host.startsWith('/')) throw RunError(kMalformedData);  // ping would take it for an option
#ifdef Q_OS_WIN
  const QString countOption = "-n";
#else
  const QString countOption = "-c";
#endif
  QProcess ping;
  ping.start("ping", {countOption, "1", host});
  if (!ping.waitForStarted()) throw RunError(kInternalError);
  // Running out of time does not throw: ping is killed, and whatever it had printed by then is
  // returned, perhaps nothing.
  if (!ping.waitForFinished(static_cast<int>(timeLimit_.count()))) {
    ping.kill();
    ping.waitForFinished();
  }
  return QString::fromLocal8Bit(ping.readAllStandardOutput());
}

bool Network::OpenInBrowser(const QUrl& address) { return QDesktopServices::openUrl(address); }

}  // namespace lumbo
