#pragma once

#include <vector>

#include "platform/files.h"

namespace lumbo::prep {

// The files of a step's source folder whose content a run has carried elsewhere; leaving the window deletes them.
class SpentFiles {
 public:
  void Add(Files& disk, const QString& path);
  // Deletes each file once. One that the operator has changed or replaced meanwhile stays. All go or none: whoever
  // repeats the step is told to empty its target folder first, and must still have every source.
  void Delete(Files& disk);

 private:
  struct Entry {
    QString Path;
    FileStamp Stamp;
  };

  std::vector<Entry> entries_;
};

}  // namespace lumbo::prep
