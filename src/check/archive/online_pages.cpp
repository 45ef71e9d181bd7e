#include "check/archive/online_pages.h"

#include <QUrl>

namespace lumbo::check {
namespace {

// The text comes from a log, so nothing in it may act as part of the address: it is one path segment or one value,
// and a "/" in it is text too. A segment of dots alone would climb the path, so it stands for no call.
QString Encoded(const QString& text) {
  if (!text.isEmpty() && text.count('.') == text.size()) return {};
  return QString::fromLatin1(QUrl::toPercentEncoding(text, {}, "-._~"));
}

void OpenPage(Platform& platform, const QString& service, const QString& page) {
  const QUrl address((service.endsWith('/') ? service : service + '/') + page);
  if (address.scheme() != "http" && address.scheme() != "https") return;
  if (!platform.Internet.OpenInBrowser(address)) platform.Operator.Tell(" Impossibile aprire " + address.toString());
}

}  // namespace

void OpenCallDirectory(Platform& platform, const QString& call) {
  OpenPage(platform, platform.Config.CallDirectoryUrl, "db/" + Encoded(call));
}

void OpenGridMap(Platform& platform, const QString& locator) {
  if (!platform.Internet.IsOnline()) {
    return platform.Operator.Tell(" Spiacente ma non c'è un collegamento a internet attivo.");
  }
  OpenPage(platform, platform.Config.GridMapUrl, "grid/?qth=" + Encoded(locator) + "&t=n");
}

QString DomainOf(const QString& address) {
  const QString host = QUrl(address).host();
  return host.startsWith("www.") ? host.mid(4) : host;
}

}  // namespace lumbo::check
