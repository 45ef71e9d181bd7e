#pragma once

#include <QList>
#include <QStringList>

#include "common/category.h"

// What the look-up buttons find about a doubtful call or locator. `records` are those of the call archive; `entrants`
// and `libraryTotal` are the roster's lines. Lists come back as the rows to show.
namespace lumbo::check {

// What an entrant declared, as the locator panel shows it. Both are empty when no entrant matched.
struct EntrantNote {
  QString Caption;
  QString Locator;
};

// The foreign call table has no source yet, so the searches are given an empty one.
struct ForeignBookEntry {
  QString Call;
  QString Row;
};
using ForeignBook = QList<ForeignBookEntry>;

// The records that hold the text anywhere, sorted; or the one row `nothingFound`.
QStringList RecordsHolding(const QStringList& records, const QString& text, const QString& nothingFound);

// The call and its look-alikes, then the stations of its square.
QStringList CallAndSquareNotice(const QStringList& records, const QString& call, const QString& locator);
QStringList KnownCallNotice(const QStringList& recordsOfCall);
QStringList LookAlikeNotice(const QStringList& records, const QString& call);
// The stations whose locator agrees in its first five characters.
QStringList NearLocatorNotice(const QStringList& records, const ForeignBook& foreign, const QString& locator);
// The QSOs made with the locator by calls of the same prefix, then the entrants who operate from it.
QStringList HeardInLocatorNotice(const QStringList& libraryTotal, const QStringList& entrants, const QString& call,
                                 const QString& locator);
QStringList ForeignLookAlikes(const ForeignBook& foreign, const QString& call);

// The last entrant of the category with exactly this call.
EntrantNote EntrantOfCategory(const QStringList& entrants, const QString& call, Category category);
// The last entrant of any category whose line holds the call.
EntrantNote EntrantHolding(const QStringList& entrants, const QString& call);

}  // namespace lumbo::check
