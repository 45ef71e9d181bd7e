/*
 * Runs the searches behind the check's look-up buttons and puts their rows in one shared notice
 * window, so a new result replaces the last. The data come from the call archive, the roster and
 * the foreign book. Some searches also return a note or rows for the calling panel to show.
 */
#include "check/ui/look_ups.h"

#include "check/archive/online_pages.h"
#include "common/failure.h"

namespace lumbo::check {

LookUps::LookUps(Platform& platform, CallArchive& archive, logs::Roster& roster, QWidget& owner)
    : platform_(platform), archive_(archive), roster_(roster), notices_(platform, owner) {}

void LookUps::OpenCallPage(const QString& call) { OpenCallDirectory(platform_, call); }

void LookUps::OpenMap(const QString& locator) { OpenGridMap(platform_, locator); }

QString LookUps::DirectoryDomain() const { return DomainOf(platform_.Config.CallDirectoryUrl); }

std::optional<EntrantNote> LookUps::database(const QString& call) {
  archive_.Load();
  if (!archive_.IsLoaded()) return std::nullopt;
  std::optional<EntrantNote> note;
  Attempt(platform_.Operator, AuthorTag("  28"), [&] {
    notices_.ShowRows(KnownCallNotice(archive_.RecordsOf(call)));
    const EntrantNote entrant = EntrantOfCategory(*roster_.Entrants(), call, category_);
    // The result stays empty when the archive holds the call but the category's entrants give no
    // caption. If neither knows the call, the note with its empty caption is returned, and the
    // panel clears its own.
    if (!entrant.Caption.isEmpty() || !archive_.HoldsCall(call)) note = entrant;
  });
  return note;
}

EntrantNote LookUps::Tutti_call(const QString& call) {
  archive_.Load();
  notices_.ShowRows(LookAlikeNotice(archive_.Records(), call));
  // Stays a default note if the search below fails, so the caller always has one to show.
  EntrantNote note;
  Attempt(platform_.Operator, " Tutti_call   ", [&] { note = EntrantHolding(*roster_.Entrants(), call); });
  return note;
}

void LookUps::Tutti_loc(const QString& locator) {
  archive_.Load();
  // The message does not end the search: the foreign book is passed on as well and can still
  // supply rows.
  if (archive_.IsMissed()) platform_.Operator.Tell(" Archivio interno assente");
  notices_.ShowRows(NearLocatorNotice(archive_.Records(), foreignBook_, locator));
}

void LookUps::CercaDtbIaru(const QString& call, const QString& locator) {
  Attempt(
      platform_.Operator, " cerca_su_dtbiaru   ",
      [&] { notices_.ShowRows(CallAndSquareNotice(archive_.Records(), call, locator)); }, kInWords);
}

QStringList LookUps::Controlla_estero(const QString& call) {
  // A failed search leaves this empty, so the caller gets no rows instead of an exception.
  QStringList alikes;
  Attempt(platform_.Operator, AuthorTag("   22"), [&] { alikes = ForeignLookAlikes(foreignBook_, call); });
  return alikes;
}

void LookUps::ric_in_quel_locatore(const QString& call, const QString& locator) {
  Attempt(platform_.Operator, " ric_in_quel_locatore   ", [&] {
    notices_.ShowRows(HeardInLocatorNotice(*roster_.LibraryTotal(), *roster_.Entrants(), call, locator));
  });
}

}  // namespace lumbo::check
