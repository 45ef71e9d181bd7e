#include "check/archive/searches.h"

#include "check/archive/call_archive.h"
#include "logs/stores.h"

namespace lumbo::check {
namespace {

constexpr qsizetype kLibraryRowWidth = 34;
constexpr qsizetype kEntrantRowWidth = 33;
constexpr qsizetype kForeignRowWidth = 36;

QString DoubleRule(qsizetype width = 44) { return {width, '='}; }

template <class Test>
QStringList Where(const QStringList& lines, Test test, qsizetype width = archive_record::kWidth) {
  QStringList found;
  for (const QString& line : lines) {
    if (test(line)) found.append(line.left(width));
  }
  return found;
}

QStringList ForeignRowsHolding(const ForeignBook& foreign, QString ForeignBookEntry::*field, const QString& text) {
  QStringList rows;
  for (const ForeignBookEntry& entry : foreign) {
    if ((entry.*field).contains(text)) rows.append(entry.Row.left(kForeignRowWidth));
  }
  return rows;
}

EntrantNote NoteOnLast(const QStringList& entrants, const QString& words) {
  if (entrants.isEmpty()) return {};
  return {.Caption = words + entrants.last().left(logs::entrants::kLocator.Last()),
          .Locator = Field(entrants.last(), logs::entrants::kLocator)};
}

}  // namespace

QStringList RecordsHolding(const QStringList& records, const QString& text, const QString& nothingFound) {
  QStringList found = records.filter(text);
  found.sort(Qt::CaseInsensitive);
  return found.isEmpty() ? QStringList{nothingFound} : found;
}

QStringList CallAndSquareNotice(const QStringList& records, const QString& call, const QString& locator) {
  const QStringList alike = Where(records, [&](const QString& record) { return IsLookAlike(record, call); });
  if (alike.isEmpty()) {
    return {DoubleRule(46), "         Archivio con dati confermati ", " ", "  NESSUN RISCONTRO con il call -> " + call,
            " "};
  }
  const QString square = locator.left(4);
  QStringList rows{DoubleRule(), " Ricerca call con '" + call.right(3) + "' con dati confermati", " "};
  rows << alike << DoubleRule() << " Ricerca call in " + square + " con dati confermati"
       << " ";
  return rows + Where(records, [&](const QString& record) {
           return FieldView(record, archive_record::kLocator).left(4) == square;
         });
}

QStringList KnownCallNotice(const QStringList& recordsOfCall) {
  return QStringList{DoubleRule(35), " Libreria con dati verificati ", " "} + recordsOfCall;
}

QStringList LookAlikeNotice(const QStringList& records, const QString& call) {
  return QStringList{" Ricerca di call che contengono '" + call.right(3) + "'", ' ' + QString(38, '-')} +
         LookAlikes(records, call);
}

QStringList NearLocatorNotice(const QStringList& records, const ForeignBook& foreign, const QString& locator) {
  const QString near = TrimRight(locator).left(5);
  QStringList rows{"       Ricerca in  archivio di " + near + "*"};
  rows +=
      Where(records, [&](const QString& record) { return FieldView(record, archive_record::kLocator).contains(near); });
  rows += {QString(41, '-'), " Ricerca in book e log esteri di " + near + "*"};
  rows += ForeignRowsHolding(foreign, &ForeignBookEntry::Row, near);
  return rows + QStringList{" ", "           Ricerca terminata"};
}

QStringList HeardInLocatorNotice(const QStringList& libraryTotal, const QStringList& entrants, const QString& call,
                                 const QString& locator) {
  const QString prefix = Fit(call, 2);
  const QString place = locator.left(6);
  const auto isFromThere = [&](const QString& line) { return line.contains(place); };
  const auto isAlikeFromThere = [&](const QString& line) { return isFromThere(line) && line.contains(prefix); };

  QStringList rows{DoubleRule(), "          Libreria qso italia", " call   corrispondente  locat. cat"};
  rows += Where(libraryTotal, isAlikeFromThere, kLibraryRowWidth);
  rows += {DoubleRule(), " Partecipanti dal locatore " + locator, " call       locat. cat"};
  const QStringList residents = Where(entrants, isFromThere, kEntrantRowWidth);
  return rows + (residents.isEmpty() ? QStringList{"", " Nessun OM dal locatore " + locator} : residents);
}

QStringList ForeignLookAlikes(const ForeignBook& foreign, const QString& call) {
  return ForeignRowsHolding(foreign, &ForeignBookEntry::Call, call.left(4));
}

EntrantNote EntrantOfCategory(const QStringList& entrants, const QString& call, Category category) {
  const auto isThatEntrant = [&](const QString& line) {
    return logs::BelongsTo(Store::Entrants, line, category, call);
  };
  return NoteOnLast(Where(entrants, isThatEntrant), "Locator in log arrivato : ");
}

EntrantNote EntrantHolding(const QStringList& entrants, const QString& call) {
  return NoteOnLast(entrants.filter(call), "nel log si è dichiarato: ");
}

}  // namespace lumbo::check
