/*
 * Shows a folder's path and its matching files in the controls it is given, and makes a callback
 * that moves the selection along as a run proceeds.
 */
#include "prep/ui/source_view.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "common/text.h"
#include "common/ui/repaint_clock.h"

namespace lumbo::prep {

SourceView::SourceView(const Controls& controls, QString folder, QString pattern)
    : controls_(controls), folder_(std::move(folder)), pattern_(std::move(pattern)) {
  // On Windows "C:/a/b" gives the rows "C:\", "a" and "b", each after Blanks of its depth, with
  // the last one selected.
  QStringList levels = folder_.split('/');
  levels.first() = QDir::toNativeSeparators(levels.first() + '/');
  controls_.Drive->addItem(levels.first());
  for (qsizetype depth = 0; depth < levels.size(); ++depth) controls_.Folder->Append(Blanks(depth) + levels[depth]);
  controls_.Folder->Select(controls_.Folder->Count() - 1);
}

QStringList SourceView::Refresh(Files& disk) {
  QStringList names = disk.List(folder_, pattern_);
  controls_.FileNames->SetRows(names);
  controls_.FileNames->Select(0);
  controls_.Count->setText(QString::number(names.size()));
  return names;
}

Progress SourceView::Follower() const {
  // mutable because the lambda owns its clock and ticks it; done is the row to select, counted
  // from 0.
  return [list = controls_.FileNames, clock = RepaintClock()](qsizetype done, qsizetype) mutable {
    list->Select(static_cast<int>(done));
    clock.Tick();
  };
}

}  // namespace lumbo::prep
