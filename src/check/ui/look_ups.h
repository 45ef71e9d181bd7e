#pragma once

#include <optional>

#include "check/archive/call_archive.h"
#include "check/archive/searches.h"
#include "check/ui/notice_window.h"
#include "logs/roster.h"

namespace lumbo::check {

// The look-up buttons of the check's panels. They only inform: what they find goes to the notice window or to the
// browser, and each reports its own failure.
class LookUps {
 public:
  LookUps(Platform& platform, CallArchive& archive, logs::Roster& roster, QWidget& owner);

  void SetCategory(Category category) { category_ = category; }

  void OpenCallPage(const QString& call);
  void OpenMap(const QString& locator);
  QString DirectoryDomain() const;

  // The call in the archive and among the category's entrants. Nothing when the panel's note is to stay as it is.
  std::optional<EntrantNote> database(const QString& call);
  // Calls like it in the archive, and the entrant of any category.
  EntrantNote Tutti_call(const QString& call);
  void Tutti_loc(const QString& locator);
  void CercaDtbIaru(const QString& call, const QString& locator);
  void ric_in_quel_locatore(const QString& call, const QString& locator);
  // Rows for the list of similar calls.
  QStringList Controlla_estero(const QString& call);

  void HideNotices() { notices_.hide(); }

 private:
  Platform& platform_;
  CallArchive& archive_;
  logs::Roster& roster_;
  FT8_23_avv notices_;
  ForeignBook foreignBook_;
  Category category_ = Category::Eu2;
};

}  // namespace lumbo::check
