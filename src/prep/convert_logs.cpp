#include "prep/convert_logs.h"

#include "platform/text_encoding.h"
#include "prep/conversion.h"
#include "prep/free_path.h"

namespace lumbo::prep {
namespace {

constexpr int kConverting = 70;

QString ReviewName(const QString& adifName, Unconvertible reason) {
  // In the order of Unconvertible.
  constexpr std::array kReasons{"nessun qso", "manca call", "manca locatore partenza"};
  return kProblemMark + CleanName(adifName) + " - " + kReasons.at(static_cast<size_t>(reason)) + ".adi";
}

void ConvertFile(Files& disk, const QString& adifPath, HandOver& handOver) {
  const auto adif = handOver.ReadSource(adifPath);
  if (!adif) return;
  const auto outcome = ConvertToEdi(ReadAdif(DecodeText(*adif)));
  if (const auto* reason = std::get_if<Unconvertible>(&outcome)) {
    return handOver.Refuse(ReviewName(NameOf(adifPath), *reason), *adif);
  }
  const auto& log = std::get<ConvertedLog>(outcome);
  // What the log leaves out is told where the step's problems are read, as the entrant could lose it unseen.
  const QString adifName = NameOf(adifPath);
  if (log.StationCalls.size() > 1) {
    handOver.ListProblem(adifName + ": " + QString::number(log.StationCalls.size()) + " call di stazione (" +
                         log.StationCalls.join(", ") + "), convertito come " + log.Call);
  }
  if (!log.RejectedQsos.isEmpty()) {
    handOver.Changes().AppendLines(adifPath + " non validi.txt", log.RejectedQsos);
    const qsizetype count = log.RejectedQsos.size();
    handOver.ListProblem(adifName + ": " + QString::number(count) +
                         (count == 1 ? " qso non convertito" : " qso non convertiti"));
    for (const QString& qso : log.RejectedQsos) handOver.ListProblem("   " + qso);
  }

  const QByteArray bytes = EncodeLines(log.Lines);
  const QString path = FreePath(disk, JoinPath(FolderOf(adifPath), log.FileName), bytes);
  handOver.Changes().WriteBytes(path, bytes, Flush::Later);
  handOver.Take(path, NameByBand(log.Call, log.Band, &CategoryInfo::Band), log.Lines);
}

}  // namespace

std::optional<HandOverReport> ConvertLogs(Platform& platform, const FolderTree& folders, const QStringList& names,
                                          const Progress& progress) {
  return HandOver::Run(platform, folders, folders.ToRecomputeDir(), [&](HandOver& handOver) {
    for (qsizetype position = 0; position < names.size(); ++position) {
      progress(position, names.size());
      AtLine(kConverting, [&] { ConvertFile(platform.Disk, JoinPath(folders.AdifDir(), names[position]), handOver); });
    }
  });
}

}  // namespace lumbo::prep
