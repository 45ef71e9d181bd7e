#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "check/view/two_logs.h"
#include "platform/platform.h"

namespace Ui {
class TwoLogView;
}

namespace lumbo::check {

// The examined log beside a correspondent's. While it is open it takes the place of the band ranking. Every command
// reports its own failure.
class TwoLogView : public QWidget {
  Q_OBJECT

 public:
  explicit TwoLogView(QWidget* parent = nullptr);
  ~TwoLogView() override;

  // Once, before anything else.
  void Attach(Platform& platform, const FolderTree& folders, BandFiles& indexes);
  // Starts afresh for the check of this station's log.
  void Examine(Category category, const QString& examinedCall);

  // For these two, no call means that the operator has selected no row.
  void ShowUniqueQso(const std::optional<QString>& uniqueCall);
  Similarity ShowNotInLog(const std::optional<QString>& station);
  void SearchInLogOf(const QString& station, const QString& uniqueCall);
  void ShowTimeError(const QString& correspondent);
  // A time error was selected: the view closes, and its searches now look for this station.
  void PrepareTimeError(const QString& correspondent);
  // Keeps only the examined log's QSOs with that station.
  void cerca_primo_qso();

  bool IsOpen() const { return open_; }
  void Close();
  void ForgetMissingQso();

 signals:
  void OpenChanged(bool open);
  // By the operator.
  void Closed();

 private:
  void ShowCorrespondent(int examinedRow);
  void cerca_qso2();
  void SearchAndCompare(const QString& call, TwoLogs::Detail detail);
  void chiudi();

  // How a command reports a failure. Where it has words for it, a missing sum file is named first.
  struct Complaint;
  void Run(const Complaint& complaint, const std::function<void(TwoLogs&)>& command);
  void AskForSelection();
  void SetOpen(bool open);
  void Draw(const TwoLogs& logs);

  std::unique_ptr<Ui::TwoLogView> ui_;
  Platform* platform_ = nullptr;
  std::optional<LogShelf> shelf_;
  std::optional<TwoLogs> logs_;
  QString timeSearchText_;
  bool open_ = false;
};

}  // namespace lumbo::check
