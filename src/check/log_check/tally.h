#pragma once

#include <QString>

namespace lumbo::check {

// What the decisions on one log add up to, and the ranking row that follows from them.
class Tally {
 public:
  // How the last eight columns are filled.
  enum class Ending { PercentAndUniques, PercentAndSubCategory };

  // Starts from the row as the ranking has it, with nothing deducted.
  explicit Tally(const QString& rankingRow);

  // The row must count some QSOs.
  void Penalise(qint64 km, Ending ending = Ending::PercentAndUniques);
  void MarkUnique();

  const QString& Row() const { return row_; }
  qint64 Qsos() const { return qsos_; }
  qint64 ScoreKm() const { return scoreKm_; }
  qint64 DeductedKm() const { return deductedKm_; }
  qint64 FinalScore() const { return scoreKm_ - deductedKm_; }
  qint64 Uniques() const { return uniques_; }
  // Penalties and unique calls: each is one record of the error report.
  qint64 Records() const { return errors_ + uniques_; }

 private:
  void PutTotals(const QString& lastColumns);
  void PutUniques();

  QString row_;
  QString subCategory_;
  qint64 qsos_;
  qint64 scoreKm_;
  qint64 deductedKm_ = 0;
  qint64 errors_ = 0;
  qint64 uniques_ = 0;
};

}  // namespace lumbo::check
