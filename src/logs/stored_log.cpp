#include "logs/stored_log.h"

#include "common/call.h"
#include "logs/reading/log_header.h"
#include "logs/reading/log_text.h"

namespace lumbo::logs {
namespace {

// Nothing if there is no such file.
std::optional<QString> CallInLog(Files& files, const QString& path) {
  const auto bytes = files.ReadBytesIfPresent(path);
  if (!bytes) return std::nullopt;
  return LogHeader(LogText(edi::DecodeLog(*bytes)).Lines).LogCall();
}

QString NameAfter(Category category, const QString& call) {
  return Info(category).Code + '_' + CleanName(call) + ".edi";
}

}  // namespace

QString PlaceForStoredLog(Files& files, const FolderTree& folders, const Station& station, const QString& logFileName) {
  const QString folder = folders.CategoryDir(station.Band);
  const auto willDo = [&](const QString& name) {
    // A name that was cut before its extension would hide the log from every list.
    return name.endsWith(".edi", Qt::CaseInsensitive) &&
           CallInLog(files, JoinPath(folder, name)).value_or(station.Call) == station.Call;
  };
  QString name = logFileName;
  for (int attempt = 1; !willDo(name); ++attempt) {
    name = NameAfter(station.Band, attempt == 1 ? station.Call : station.Call + " (" + QString::number(attempt) + ')');
  }
  return JoinPath(folder, name);
}

std::optional<QString> FindStoredLog(Files& files, const FolderTree& folders, Category category, const QString& call) {
  const QString folder = folders.CategoryDir(category);
  const auto search = [&](const QStringList& names) -> std::optional<QString> {
    for (const QString& name : names) {
      if (const QString path = JoinPath(folder, name); CallInLog(files, path) == call) return files.Resolve(path);
    }
    return std::nullopt;
  };
  // The usual names first, which saves reading the whole folder.
  if (auto path = search({NameAfter(category, call), NameAfter(category, BaseCall(call))})) return path;
  return search(files.List(folder, "*.edi"));
}

}  // namespace lumbo::logs
