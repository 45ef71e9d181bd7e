#include "check/deletion/log_deletion.h"

#include <QDir>

#include <string_view>

#include "common/ranking_row.h"
#include "logs/stored_log.h"
#include "logs/stores.h"
#include "platform/text_encoding.h"
#include "platform/transaction.h"

namespace lumbo::check {
namespace {

const QString kDistorted =
    QStringLiteral("\r il file è stato spostato o rinominato, il proseguo del controllo può risultare falsato\r");
const QString kMoved = QStringLiteral("\r il file è stato spostato o rinominato, è opportuno controllare.\r");
const QString kFundamental = QStringLiteral(" è opportuno controllare. il file è fondamentale per il programma");
const QString kImportant = QStringLiteral(" è opportuno controllare. il file è importante per il programma");

// What the operator is told when this store is missing.
QString MissingStoreText(Store store) {
  switch (store) {
    case Store::Entrants:
      return " Il file dei partecipanti è assente. Attenzione " + kDistorted + kImportant;
    case Store::QsoLibrary:
      return " Il file della libreria di categoria è assente. Attenzione " + kDistorted +
             " è opportuno controllare.  il file è importante per il programma";
    case Store::QsoSum:
      return " Il file della somma qso di categoria è assente. Attenzione " + kDistorted + kImportant;
    case Store::QsoSelection:
      return " Un file necessario al programma è assente. Attenzione " + kDistorted + " è opportuno controllare. ";
    case Store::TotalLibrary:
      return " il file 'libreria_totale.tot' di categoria è assente. Attenzione " + kDistorted + kFundamental;
    case Store::OperatingTime:
      return " il file dei tempi contest è assente. Attenzione " + kMoved +
             " il file NON è fondamentale per il programma è viene creato durante i controlli.";
    case Store::ModeCount:
      return " il file del modo qso dei partecipanti è assente. Attenzione " + kMoved +
             " il file NON è fondamentale per il programma ma serviva per la statistica.";
    case Store::DxStatistics:
      break;
  }
  return {};
}

using LineTest = std::function<bool(const QString&)>;

// The lines that hold the call and pass the test, with their line ends. A month's stores are megabytes long, so no
// other line is looked at.
std::vector<Stretch> FindLines(const QByteArray& text, const QString& call, const LineTest& isOwn) {
  const auto isLineEnd = [](char byte) { return byte == '\r' || byte == '\n'; };
  const QByteArray sought = EncodeText(call);
  const std::string_view whole(text.constData(), static_cast<size_t>(text.size()));
  const auto search = [&](qsizetype from) -> qsizetype {
    const size_t found =
        whole.find(std::string_view(sought.constData(), static_cast<size_t>(sought.size())), static_cast<size_t>(from));
    return found == std::string_view::npos ? -1 : static_cast<qsizetype>(found);
  };
  std::vector<Stretch> lines;
  for (qsizetype found = search(0); found >= 0 && found < text.size();) {
    qsizetype first = found;
    qsizetype end = found;
    while (first > 0 && !isLineEnd(text[first - 1])) --first;
    while (end < text.size() && !isLineEnd(text[end])) ++end;
    const qsizetype next = std::min(end + (text.mid(end, 2) == "\r\n" ? 2 : 1), text.size());
    if (isOwn(DecodeText(text.sliced(first, end - first)))) {
      const bool continuesBlock = !lines.empty() && lines.back().Start + lines.back().Size == first;
      if (!continuesBlock) lines.push_back({first, 0});
      lines.back().Size += next - first;
    }
    found = search(next);
  }
  return lines;
}

class Deletion {
 public:
  Deletion(Platform& platform, const Contest& contest, Category category, QString call)
      : files_(platform.Disk),
        operator_(platform.Operator),
        contest_(contest),
        category_(category),
        call_(std::move(call)),
        change_(platform.Disk) {}

  // The files are changed first and the operator told afterwards, so that no message waits in front of a half-done
  // deletion. Each step's label is its number.
  void Run() {
    RequireDeposit();
    AtLine(1, [&] { ReturnStoredLog(); });
    AtLine(2, [&] { NoteMissingRanking(); });
    AtLine(3, [&] { PruneStores({Store::Entrants, Store::QsoLibrary, Store::QsoSum, Store::QsoSelection}); });
    AtLine(4, [&] { RemoveErrorReport(); });
    AtLine(5, [&] { PruneStores({Store::TotalLibrary, Store::OperatingTime, Store::ModeCount}); });
    AtLine(6, [&] { PruneRanking(RankingKind::Hp); });
    AtLine(7, [&] { PruneRanking(RankingKind::Lp); });
    AtLine(8, [&] { PruneAnnualCalls(); });
    // Last: should the power fail on the way, the station still has a row by which to delete it again.
    AtLine(9, [&] { PruneRanking(RankingKind::General); });
    change_.Commit();
    for (const QString& notice : std::as_const(notices_)) operator_.Tell(notice);
  }

 private:
  void RequireDeposit() {
    if (files_.FolderExists(contest_.DepositDir())) return;
    operator_.Tell(
        " ATTENZIONE !!!  La directory dei file annuali è assente. \r"
        " La directory è FONDAMENTALE per il programma.\r"
        " è opportuno controllare. \r"
        " La directory mancante è :" +
        QDir::toNativeSeparators(contest_.DepositDir() + '/') + "\r Programma terminato.");
    throw ProgramEnd();
  }

  void ReturnStoredLog() {
    const auto stored = logs::FindStoredLog(files_, contest_.Folders, category_, call_);
    if (!stored) {
      return notices_.append(
          "              attenzione il file NON esiste.\r"
          "         NON è stato trovato il log del call in esame.\r"
          "  Controlla che non sia stato cancellato o rinominato manualmente.");
    }
    // A corrected log may be waiting in the inbox, and another copy among the duplicates: neither is overwritten.
    const QString name = NameOf(*stored);
    QString target = JoinPath(contest_.Folders.InboxDir(), name);
    for (int attempt = 1; files_.Exists(target); ++attempt) {
      const QString number = attempt == 1 ? QString() : " (" + QString::number(attempt) + ')';
      target = JoinPath(contest_.Folders.DuplicateLogsDir(), QString(name).insert(name.lastIndexOf('.'), number));
    }
    change_.Move(*stored, target);
  }

  // The HP and LP rankings are not missed: they do not exist before the multiplier step.
  void NoteMissingRanking() {
    const QString path = contest_.RankingFile(category_);
    if (files_.Exists(path)) return;
    NoteMissing(" Il file della classifica è assente. Attenzione " + kDistorted + kFundamental, path);
  }

  void PruneRanking(RankingKind kind) {
    Prune(contest_.RankingFile(category_, kind), [&](const QString& row) { return ranking_row::CallOf(row) == call_; });
  }

  void PruneStores(std::initializer_list<Store> stores) {
    for (const Store store : stores) {
      const QString path = contest_.Folders.StoreFile(category_, store);
      const auto isOwn = [&](const QString& line) { return logs::BelongsTo(store, line, category_, call_); };
      if (!Prune(path, isOwn)) NoteMissing(MissingStoreText(store), path);
    }
  }

  void RemoveErrorReport() {
    const QString path = contest_.ErrorReportFile(category_, call_);
    if (!files_.Exists(path)) return notices_.append(" il file degli errori non esiste");
    change_.Remove(path);
  }

  void PruneAnnualCalls() {
    Prune(contest_.Folders.AnnualCallLibraryFile(category_, contest_.ContestYear), [&](const QString& line) {
      return logs::annual_calls::BelongsTo(line, category_, call_, contest_.ContestMonth);
    });
  }

  // Whether the file is there.
  bool Prune(const QString& path, const LineTest& isOwn) {
    return change_.Cut(path, [&](const QByteArray& text) { return FindLines(text, call_, isOwn); });
  }

  void NoteMissing(const QString& text, const QString& path) {
    notices_.append(text + "\r il file mancante era in :" + QDir::toNativeSeparators(path));
  }

  Files& files_;
  Prompts& operator_;
  const Contest& contest_;
  const Category category_;
  const QString call_;
  Transaction change_;
  QStringList notices_;
};

}  // namespace

void DeleteLogFromCategory(Platform& platform, const Contest& contest, Category category, const QString& call) {
  Deletion(platform, contest, category, call).Run();
}

}  // namespace lumbo::check
