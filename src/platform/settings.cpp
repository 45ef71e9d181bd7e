/*
 * Reads settings.ini from the program folder, each value through Text, which undoes the splitting
 * by QSettings and supplies the fallback.
 */
#include "platform/settings.h"

#include <QDir>
#include <QSettings>

#include "platform/path.h"

namespace lumbo {
namespace {

// QSettings reads a value with a comma as a list.
QString Text(const QSettings& file, const QString& key, const QString& fallback = {}) {
  // The fallback is for a missing key only: a key that is present but empty gives an empty text.
  return file.contains(key) ? file.value(key).toStringList().join(',').trimmed() : fallback;
}

QStringList Calls(const QSettings& file, const QString& key) {
  // Commas and spaces both separate, and runs of them leave no empty entries: "ab1, cd2" gives AB1
  // and CD2.
  return Text(file, key).toUpper().replace(',', ' ').split(' ', Qt::SkipEmptyParts);
}

QString DefaultDepositRoot() {
#ifdef Q_OS_WIN
  return "C:/";
#else
  return QDir::homePath();
#endif
}

}  // namespace

Settings ReadSettings(const QString& programDir) {
  const QSettings file(JoinPath(programDir, "settings.ini"), QSettings::IniFormat);
  const QString deposit = Text(file, "DepositRoot");
  // An empty DepositRoot counts as missing. A relative one starts at the program folder, so
  // "../logs" under "/opt/app" gives "/opt/logs"; filePath leaves an absolute one as it is.
  return {
      .DepositRoot = deposit.isEmpty() ? DefaultDepositRoot() : QDir::cleanPath(QDir(programDir).filePath(deposit)),
      .ClubStationTable = {.In3 = Calls(file, "ClubStationsIN3"),
                           .Is0 = Calls(file, "ClubStationsIS0"),
                           .Iv3 = Calls(file, "ClubStationsIV3"),
                           .I3 = Calls(file, "ClubStationsI3")},
      .CallArchiveOffset = Text(file, "CallArchiveOffset").toInt(),
      .CallDirectoryUrl = Text(file, "CallDirectoryUrl", "https://www.qrz.com/"),
      .GridMapUrl = Text(file, "GridMapUrl", "https://www.k7fry.com/"),
      .VersionTextUrl = Text(file, "VersionTextUrl"),
      .ReachabilityHost = Text(file, "ReachabilityHost", "example.org"),
      .ContestContactAddress = Text(file, "ContestContactAddress", "contest@example.org"),
  };
}

}  // namespace lumbo
