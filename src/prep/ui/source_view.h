#pragma once

#include "common/progress.h"
#include "common/ui/row_list.h"
#include "platform/files.h"

class QComboBox;
class QLineEdit;

namespace lumbo::prep {

// The controls that show a step's source folder and the files waiting in it. The folder is fixed.
class SourceView {
 public:
  struct Controls {
    QComboBox* Drive;
    RowList* Folder;
    RowList* FileNames;
    QLineEdit* Count;
  };

  SourceView(const Controls& controls, QString folder, QString pattern);

  // Shows and gives the files as they are now.
  QStringList Refresh(Files& disk);
  // Highlights the file that a run has reached.
  Progress Follower() const;

 private:
  Controls controls_;
  QString folder_;
  QString pattern_;
};

}  // namespace lumbo::prep
