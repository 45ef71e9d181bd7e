#pragma once

#include <QStringList>

#include <optional>

#include "check/view/call_comparison.h"
#include "check/view/log_shelf.h"

namespace lumbo::check {

struct LogPane {
  QString Caption;
  QStringList Rows;
  int Selected = -1;
};

// The examined log beside the log of one correspondent, for as long as one check lasts. It changes no file; a sum file
// that cannot be read throws.
class TwoLogs {
 public:
  TwoLogs(LogShelf& shelf, Category category, const QString& examinedCall);

  enum class Detail { Record, RecordAndCategory };

  // Empties both panes.
  void Clear();
  // Lists the whole examined log and selects its QSO with this call, if it has one.
  void ListExamined(const QString& soughtCall, Detail detail = Detail::Record);
  // Selects a row of the examined log and lists the log of the station worked in it.
  void ListCorrespondent(int examinedRow);
  // Lists the QSOs with a unique call, those of the station that it may stand for, and what follows from them.
  void ListBothSides(const QString& station, const QString& uniqueCall);
  // Looks for the examined station's QSO in the log of a station that does not seem to have it, and adds advice.
  Similarity ListNotInLog(const std::optional<QString>& station);
  // Lists the calls like the examined one in the log of the selected QSO's station.
  Similarity Compare();
  // Returns whether any row of the examined log is left.
  bool KeepExaminedRowsWith(const QString& text);

  // Takes away what a comparison has shown beside its rows.
  void ForgetComparison();
  void ForgetMissingQso() { stationQsoMissing_ = false; }

  const QString& CategoryCode() const { return Info(category_).Code; }

  LogPane Examined{.Caption = "Log del call in esame :"};
  LogPane Correspondent{.Caption = "Log del corrispondente : "};
  QString SimilarCaption = "             Call più simile";
  QString CompareCaption = "cerca qso 2";
  bool LegendShown = false;

 private:
  StationLog LogOf(const QString& call) const;
  void SetCaptions(const QString& correspondentCaption);
  void AddAdvice(const Similarity& found, const QString& station);

  LogShelf& shelf_;
  Category category_;
  QString examinedCall_;
  bool stationQsoMissing_ = false;
};

}  // namespace lumbo::check
