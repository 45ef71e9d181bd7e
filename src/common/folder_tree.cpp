/*
 * Composes the names and paths of the program's files from two roots, the program folder and the
 * deposit root. The category paths grow from WorkDir through CategoryDir, and the annual ones from
 * DepositDir. Month, year and call pass through CleanName before they enter a name, so that the
 * code that writes a file and the code that looks for it reach the same path from the same label.
 * AllDirs lists folders but creates none.
 */
#include "common/folder_tree.h"

#include "common/text.h"
#include "platform/path.h"

namespace lumbo {

namespace {
const QString kSecondLogWords = QStringLiteral(" Call doppio ");
}  // namespace

QString SecondLogName(const QString& sourceName, qint64 count) {
  return kProblemMark + sourceName + kSecondLogWords + QString::number(count);
}

bool IsSecondLogName(const QString& name) {
  // The last occurrence counts, so a source name that itself holds these words is still recognised
  // by the count at its end.
  const qsizetype words = name.lastIndexOf(kSecondLogWords);
  // HoldsOnlyDigits accepts the empty text, so the final size comparison is what demands a count:
  // "00_2EU_Q1AAA.edi Call doppio 3" passes, but the same name without the 3 does not.
  return name.startsWith(kProblemMark) && words > 0 &&
         HoldsOnlyDigits(QStringView(name).mid(words + kSecondLogWords.size())) &&
         words + kSecondLogWords.size() < name.size();
}

FolderTree::FolderTree(QString programDir, QString depositRoot)
    : programDir_(std::move(programDir)), depositRoot_(std::move(depositRoot)) {}

QString FolderTree::OptionsFile() const { return JoinPath(programDir_, "LumboFT8.ini"); }
QString FolderTree::ProbeFile() const { return JoinPath(programDir_, "LumboFTc8.ini"); }
QString FolderTree::CallArchiveFile() const { return JoinPath(programDir_, "Lumbo_book.bin"); }

QString FolderTree::AdifDir() const { return JoinPath(programDir_, "00 Log ADIF"); }
QString FolderTree::ToRecomputeDir() const { return JoinPath(programDir_, "01 Log da RICALCOLARE"); }
QString FolderTree::RecomputedDir() const { return JoinPath(programDir_, "02 Log ricalcolati"); }
QString FolderTree::InboxDir() const { return JoinPath(programDir_, "03 Log da inserire"); }

QString FolderTree::WorkDir() const { return JoinPath(programDir_, "Velbo_FT8"); }
QString FolderTree::WrongLogsDir() const { return JoinPath(WorkDir(), "Log errati"); }
QString FolderTree::DuplicateLogsDir() const { return JoinPath(WorkDir(), "Log doppi"); }
QString FolderTree::ReviewDir() const { return JoinPath(WorkDir(), "Log da ricontrollare"); }
QString FolderTree::MonthToCheckFile() const { return JoinPath(WorkDir(), "mese_verifica.dat"); }
QString FolderTree::BadFilesList() const { return JoinPath(WorkDir(), "file_non_corretti.dat"); }
QString FolderTree::PublicationFile(const QString& month) const {
  return JoinPath(WorkDir(), MonthlyExportName(month) + " pubblicata.pub");
}

QString FolderTree::MonthlyPdfFile(Category category, const QString& month) const {
  return JoinPath(programDir_, Info(category).Code + ' ' + MonthlyExportName(month) + ".pdf");
}

QString FolderTree::CategoryDir(Category category) const { return JoinPath(WorkDir(), Info(category).Code); }

QString FolderTree::MonthFile(Category category) const { return JoinPath(CategoryDir(category), "mese.dat"); }

QString FolderTree::ContestDateFile(Category category) const {
  return JoinPath(CategoryDir(category), Info(category).Code + " data contest.dat");
}

QString FolderTree::LeftOutQsosFile(Category category, const QString& month) const {
  return JoinPath(CategoryDir(category), Info(category).Code + " qso esclusi " + CleanName(month) + ".txt");
}

QString FolderTree::StoreFile(Category category, Store store) const { return StoreFile(Info(category).Code, store); }

// The code is cleaned here because it may come from outside the category table. For the three
// categories the result lies in CategoryDir only as long as CleanName leaves their codes
// unchanged.
QString FolderTree::StoreFile(const QString& categoryCode, Store store) const {
  // In the order of Store.
  constexpr std::array kTails{"libreria.qso",        "somma_qso.qso", "somma_qso.slx",      " partecipanti.par",
                              "libreria_totale.tot", "tempi.txt",     " Statistica DX.cdx", "Classifica_modo.par"};
  const QString code = CleanName(categoryCode);
  // The value of Store is the index into kTails, so a new store needs its tail at the same
  // position; at() throws if the table is too short. Some tails begin with a blank that belongs to
  // the name: Store::Entrants is 3, which for 2EU gives "2EU partecipanti.par".
  return JoinPath(JoinPath(WorkDir(), code), code + kTails.at(static_cast<size_t>(store)));
}

QString FolderTree::RankingFile(Category category, const QString& month, RankingKind kind) const {
  return JoinPath(CategoryDir(category), RankingName(category, month, kind) + ".cla");
}

// The call is trimmed first, so that one cut with its padding from a fixed-width row names the
// same file as the bare call.
QString FolderTree::ErrorReportFile(Category category, const QString& call, const QString& month) const {
  return JoinPath(CategoryDir(category),
                  Info(category).Code + '-' + CleanName(Trim(call)) + " Lista errori " + CleanName(month) + ".err");
}

// The name must keep matching DepositDirPattern, so the two change together.
QString FolderTree::DepositDir(const QString& year) const {
  return JoinPath(depositRoot_, "F_T_8 " + CleanName(year) + " anno");
}

QString FolderTree::AnnualCallLibraryFile(Category category, const QString& year) const {
  return JoinPath(DepositDir(year), Info(category).Code + " Biblioteca_anno.FT8");
}

// The work folder stands first because the category folders and the three log folders lie inside
// it. The annual deposit is not listed, since its folder depends on a year.
QStringList FolderTree::AllDirs() const {
  QStringList folders{WorkDir()};
  for (const Category category : kCategories) folders.append(CategoryDir(category));
  return folders << WrongLogsDir() << DuplicateLogsDir() << ReviewDir() << AdifDir() << ToRecomputeDir()
                 << RecomputedDir() << InboxDir();
}

QString MonthlyExportName(const QString& month) { return "Classifica Mese di " + CleanName(Upper(month)); }

// The bands follow the order of kCategories, so a set of bands has a single name. An empty set
// gives the export name without a band before it.
QString MonthlyWorkbookName(const PerCategory<bool>& bands, const QString& month) {
  QString name;
  for (const Category category : kCategories) {
    if (bands[category]) name += Info(category).Band + ' ';
  }
  return name + MonthlyExportName(month) + ".xlsx";
}

QStringList MonthlyWorkbookNames(const PerCategory<bool>& anyOf, const QString& month) {
  QStringList names;
  // Each number is a set of bands, in which bit n stands for the category at place n. With three
  // categories the sets run from 1 to 7, and 5 holds the first and the third. Starting at 1 leaves
  // out the empty set.
  for (size_t set = 1; set < 1U << kCategories.size(); ++set) {
    PerCategory<bool> bands;
    bool holdsOne = false;
    for (size_t band = 0; band < kCategories.size(); ++band) {
      bands[kCategories.at(band)] = (set >> band & 1U) != 0;
      holdsOne = holdsOne || (bands[kCategories.at(band)] && anyOf[kCategories.at(band)]);
    }
    // If anyOf holds the first band alone, the sets 1, 3, 5 and 7 qualify, which gives four names.
    if (holdsOne) names.append(MonthlyWorkbookName(bands, month));
  }
  return names;
}

QString RankingName(Category category, const QString& month, RankingKind kind) {
  return RankingCode(category, kind) + " Classifica Mensile " + Info(category).Band + ' ' + CleanName(Upper(month));
}

}  // namespace lumbo
