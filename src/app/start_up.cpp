#include "app/start_up.h"

#include <QDir>

#include <algorithm>

#include "app/month_choice.h"
#include "common/failure.h"
#include "common/text.h"
#include "platform/transaction.h"

namespace lumbo::app {
namespace {

// The archive is one scrambled line; a text file put there by mistake has many.
bool LooksLikeCallArchive(const QByteArray& bytes) {
  constexpr qsizetype kShortLine = 12;
  const QByteArrayList lines = QByteArray(bytes).replace("\r\n", "\r").split('\r');
  return std::count_if(lines.begin(), lines.end(), [](const QByteArray& line) { return line.size() > kShortLine; }) ==
         1;
}

// What to do when the files of a change cut short are not all in place yet.
const QString kTryAgainText = QStringLiteral(
    "\r \r Chiudi i programmi che usano il file, libera spazio sul disco se è pieno e riavvia: il programma "
    "riproverà.\r Finché i file non sono a posto nessun passo può essere eseguito.");

// "  (errore 61: il disco è pieno)", so that a full disk is known as such.
QString ErrorInBrackets(int number) { return "  (" + ErrorNumberWords(number) + ")"; }

QString RefusedJournalText(const JournalRefused& refused) {
  using Why = JournalRefused::Why;
  const QString journal = QDir::toNativeSeparators(refused.JournalPath);
  const QString file = QDir::toNativeSeparators(refused.Path);
  if (refused.Reason == Why::Unreadable || refused.Reason == Why::CannotPutBack) {
    return " ATTENZIONE il programma si era chiuso durante una modifica dei file e non è riuscito a rimetterli a "
           "posto.\r Registro della modifica: " +
           journal + "\r File: " + file + ErrorInBrackets(refused.Number) + kTryAgainText;
  }
  const QString why =
      refused.Reason == Why::Damaged ? " Il registro è danneggiato."
      : refused.Reason == Why::Cut   ? " Il registro è troncato."
      : refused.Reason == Why::Outside
          ? " Il registro nomina un file che il programma non cambia mai (fuori dalle sue cartelle, o un suo file"
            " nascosto):\r " +
                file
          : " Manca la copia che il registro aveva tenuto del file: " + file;
  return " ATTENZIONE il programma si era chiuso durante una modifica dei file, ma non può rimetterli a posto:\r " +
         journal + "\r" + why +
         "\r \r Non è stato rimesso a posto né cancellato alcun file.\r"
         " Se hai una copia di sicurezza della cartella del programma, rimettila al suo posto.\r"
         " Altrimenti sposta fuori dalla cartella il registro e le sue copie (i file nascosti che iniziano con " +
         NameOf(refused.JournalPath).section('.', 0, 1) +
         "-),\r riavvia e controlla i file dell'ultimo passo eseguito prima di ripeterlo.";
}

class StartUp {
 public:
  StartUp(Platform& platform, Contest& contest, FolderLock& lock)
      : platform_(platform),
        lock_(lock),
        files_(platform.Disk),
        operator_(platform.Operator),
        contest_(contest),
        folders_(contest.Folders) {}

  StartUpReport Run() {
    // A drive root is no place to make a lock, nor to look for journals through the whole drive.
    RefuseDriveRoot(operator_, folders_.ProgramDir());
    // Before anything is touched: a second copy would undo what the first one is in the middle of.
    if (!TakeLock()) EndWithProgramOpen();
    // Before anything is read: what a change left half done when the program died is put back.
    files_.KeepJournalsIn(
        folders_.ProgramDir(),
        {{.Key = "deposit", .Root = folders_.DepositRoot(), .SubFolders = FolderTree::DepositDirPattern()}},
        folders_.ReviewDir());
    PlayBack();
    report_.Online = ReadConnectionState(platform_.Internet);
    report_.ProductName = AtLine(10, [&] { return CheckOperatingSystem(platform_); });
    report_.ExcelProcessFound = platform_.Computer.IsExcelRunning();
    report_.Excel = versione_excel(platform_);
    CheckSystemDate(platform_);
    contest_.ContestYear = QString::number(platform_.Time.Today().year());

    report_.WorkDirExisted = files_.FolderExists(folders_.WorkDir());
    MakeFolders();
    if (report_.WorkDirExisted) {
      ResumeWork();
    } else if (!files_.Exists(folders_.ProbeFile())) {
      EndWithFirstRunNotice();
    }
    report_.News = Check_vers_Click(platform_);
    return report_;
  }

 private:
  // A file that cannot be reached is reported and passed over; any other failure stops the start-up.
  void Try(int line, const std::function<void()>& step) {
    try {
      AtLine(line, step);
    } catch (const RunError& error) {
      if (error.Number != kPermissionDenied && error.Number != kFileAccess && error.Number != kPathNotFound) throw;
      operator_.Tell(QString(" errore numero: %1 nella linea : %2 menu principale. Un file su disco è inacessibile \r"
                             " L'errore è stato saltato e il programma prosegue , ma è consigliabile uscire e "
                             "rilanciare il programma.")
                         .arg(error.Number)
                         .arg(error.Line));
    }
  }

  // A journal that cannot be played back stops every start, before any step can work on files that are half done.
  void PlayBack() {
    std::vector<SetAsideFile> setAside;
    try {
      setAside = AtLine(5, [&] { return PlayBackJournals(files_); });
    } catch (const JournalRefused& refused) {
      operator_.Tell(RefusedJournalText(refused), Icon::Critical);
      throw ProgramEnd();
    } catch (const RunError& error) {
      // What was half done is back in place, but what playback leaves behind could not be cleared.
      operator_.Tell(
          " ATTENZIONE il programma ha rimesso a posto i file di una modifica interrotta, ma non è "
          "riuscito a finire.\r File: " +
              QDir::toNativeSeparators(error.Path) + ErrorInBrackets(error.Number) + kTryAgainText,
          Icon::Critical);
      throw ProgramEnd();
    }
    if (setAside.empty()) return;
    QStringList moves;
    for (const SetAsideFile& file : setAside) {
      moves.append(QDir::toNativeSeparators(file.From) + "  ->  " + NameOf(file.To));
    }
    operator_.Tell(
        " ATTENZIONE il programma si era chiuso durante una modifica dei file, che ora ha annullato.\r"
        " Questi file non erano quelli che aveva scritto (forse li hai messi tu al loro posto):\r"
        " non sono stati cancellati, ma spostati in '" +
            NameOf(folders_.ReviewDir()) + "'.\r " + moves.join("\r ") + "\r Controllali e rimettili dove servono.",
        Icon::Exclamation);
  }

  QStringList LinesOf(const QString& path, int line) {
    QStringList lines;
    Try(line, [&] { lines = files_.ReadLinesIfPresent(path).value_or(QStringList()); });
    return lines;
  }

  void MakeFolders() {
    const QHash<QString, int> lines{{folders_.WorkDir(), 750},
                                    {folders_.CategoryDir(Category::Eu2), 755},
                                    {folders_.CategoryDir(Category::Eu3), 765},
                                    {folders_.CategoryDir(Category::Eu4), 772},
                                    {folders_.WrongLogsDir(), 805},
                                    {folders_.InboxDir(), 60}};
    for (const QString& folder : folders_.AllDirs()) Try(lines.value(folder, 806), [&] { files_.MakeFolder(folder); });
  }

  void ResumeWork() {
    ReadMonthFiles();
    ProbeStores(Store::Entrants, {{2010, 2020, 2030}});
    ProbeStores(Store::TotalLibrary, {{3005, 3010, 3015}});
    Try(210, [&] {
      if (!LooksLikeCallArchive(files_.ReadBytesIfPresent(folders_.CallArchiveFile()).value_or(QByteArray()))) {
        operator_.Tell("Attenzione il file Lumbo_book.bin non è un file valido");
      }
    });
    Try(450, [&] { RefuseUnreviewedLogs(); });
    Try(460, [&] {
      if (files_.HoldsFiles(folders_.WrongLogsDir())) {
        operator_.Tell("La cartella 'Log errati', contiene file. Verifica");
      }
    });
    Try(470, [&] { SurveyFolders(); });
  }

  void ReadMonthFiles() {
    for (const QString& line : LinesOf(folders_.MonthToCheckFile(), 1105)) report_.MonthToCheck = Upper(line);
    constexpr PerCategory<int> kLines{{1120, 1130, 1140}};
    for (const Category category : kCategories) {
      for (const QString& line : LinesOf(folders_.MonthFile(category), kLines[category])) {
        contest_.ContestMonth = line;
        if (Upper(line) != report_.MonthToCheck) EndWithMonthMismatch(category);
      }
    }
    contest_.MonthAssigned = true;
  }

  // The check reads these when it opens; that one is out of reach is better known before the day's work.
  void ProbeStores(Store store, const PerCategory<int>& lines) {
    for (const Category category : kCategories) {
      Try(lines[category], [&] { files_.ReadBytesIfPresent(folders_.StoreFile(category, store)); });
    }
  }

  [[noreturn]] void EndWithMonthMismatch(Category category) {
    operator_.Tell(" il mese della categoria " + Info(category).Code + " non coincide con il mese da controllare");
    operator_.Tell(" ATTENZIONE hai selezionato il mese di (" + report_.MonthToCheck + ")\r" + Blanks(29) +
                       "\r Ma nelle directory il mese è " + contest_.ContestMonth +
                       "\r  \r Il programma è terminato. Verifica le date dello FT8.",
                   Icon::Critical);
    operator_.Tell(" Correggi la data e riavia");
    try {
      AtLine(470, [&] { AskMonthToCheck(platform_, contest_); });
    } catch (const RunError& error) {
      operator_.Tell(UnexpectedErrorText(error, kStartUpTag));
    }
    throw ProgramEnd();
  }

  // Without its lock this copy cannot know that it is alone in the folder, so it ends as a second copy does.
  bool TakeLock() {
    try {
      return lock_.Take();
    } catch (const RunError& error) {
      operator_.Tell(
          " ATTENZIONE il programma non riesce a creare o aprire il file\r " + QDir::toNativeSeparators(lock_.Path()) +
              ErrorInBrackets(error.Number) +
              "\r che gli serve per sapere se è già aperto in questa cartella.\r \r"
              " Controlla che nella cartella del programma si possa scrivere\r"
              " (che non sia su un disco di sola lettura) e che quel file non sia una cartella.\r Poi riavvia.\r"
              " Questa copia termina senza toccare alcun file.",
          Icon::Critical);
      throw ProgramEnd();
    }
  }

  [[noreturn]] void EndWithProgramOpen() {
    operator_.Tell(" ATTENZIONE il programma è già aperto in questa cartella:\r " +
                       QDir::toNativeSeparators(folders_.ProgramDir()) +
                       "\r \r"
                       " Due copie aperte nella stessa cartella rovinerebbero il lavoro.\r"
                       " Usa la copia già aperta (cercala tra le finestre aperte), oppure chiudila e riavvia.\r"
                       " Questa copia termina senza toccare alcun file.",
                   Icon::Critical);
    throw ProgramEnd();
  }

  [[noreturn]] void EndWithFirstRunNotice() {
    operator_.Tell(
        " ATTENZIONE,  questa sembra essere la prima esecuzione del programma. \r"
        " Se cosi fosse, esci dal programma e : \r"
        "     \r"
        " 1) metti i log senza rinominarli nella cartella: \r"
        "                 00 Log ADIF\r"
        "   \r"
        " 2) esegui nuovamente il programma.\r"
        "   \r"
        " se non è la prima volta, allora sono mancanti alcuni file.");
    operator_.Tell(" PROGRAMMA TERMINATO", Icon::Critical);
    throw ProgramEnd();
  }

  void RefuseUnreviewedLogs() {
    if (!files_.HoldsFiles(folders_.ReviewDir())) return;
    operator_.Tell(
        " La cartella ' Log da ricontrolalre ', contiene file. Verifica.\r"
        " Eliminali se non sono file dello FT8, se sono log errati correggili \r"
        " e posizionali nella direcoty di competenza.\r"
        " \r"
        " se sono file ADIF vanno in '00 Log ADIF'\r"
        " se sono file da ricalcolare vanno in '01 Log da RICALCOLARE'\r"
        " se sono file spostati dalla rinomina (passo 2), vanno in '02 Log ricalcolati'\r"
        " Se sono file spostati durante l' inserimento log, vanno in '03 Log da inserire'");
    throw ProgramEnd();
  }

  void SurveyFolders() {
    report_.Waiting = app::SurveyFolders(files_, folders_);
    if (report_.Waiting.ToRecompute && report_.Waiting.Recomputed) {
      operator_.Tell(
          "            Attenzione ci sono dei file nella cartella :\r"
          "'01 Log da RICALCOLARE' e, nella cartella '02 Log ricalcolati'\r"
          "            Questa condizione non è normale. \r"
          "            una delle directory deve essere vuota." +
          SpentSourcesText());
    }
  }

  // A run of step 1 whose sources could not be deleted on leaving its window (a full disk) leaves each of them beside
  // its recomputed log, under the same name.
  QString SpentSourcesText() {
    const QStringList sources = files_.List(folders_.ToRecomputeDir(), kEdiLogs);
    const QStringList recomputed = files_.List(folders_.RecomputedDir(), kEdiLogs);
    const bool spent = std::all_of(sources.begin(), sources.end(),
                                   [&](const QString& name) { return recomputed.contains(name, Qt::CaseInsensitive); });
    if (!spent) return {};
    return "\r I log di '01 Log da RICALCOLARE' sono già ricalcolati in '02 Log ricalcolati':\r"
           " svuota la cartella '01 Log da RICALCOLARE' e prosegui con il passo 2.";
  }

  Platform& platform_;
  FolderLock& lock_;
  Files& files_;
  Prompts& operator_;
  Contest& contest_;
  const FolderTree& folders_;
  StartUpReport report_;
};

}  // namespace

FolderStates SurveyFolders(Files& files, const FolderTree& folders) {
  return {.Adif = files.HoldsFiles(folders.AdifDir(), kAdifLogs),
          .ToRecompute = files.HoldsFiles(folders.ToRecomputeDir(), kEdiLogs),
          .Recomputed = files.HoldsFiles(folders.RecomputedDir(), kEdiLogs),
          .Inbox = files.HoldsFiles(folders.InboxDir(), kEdiLogs)};
}

StartUpReport RunStartUp(Platform& platform, Contest& contest, FolderLock& lock) {
  return StartUp(platform, contest, lock).Run();
}

}  // namespace lumbo::app
