#pragma once

#include <vector>

#include "platform/files.h"

namespace lumbo::prep {

// The files of a step's source folder whose content a run has carried elsewhere; leaving the window deletes them.
class SpentFiles {
 public:
  void Add(Files& disk, const QString& path);
  // Deletes each file once. One that the operator has changed or replaced meanwhile stays.
  void Delete(Files& disk);

 private:
  struct Entry {
    QString Path;
    FileStamp Stamp;
  };

  std::vector<Entry> entries_;
};

}  // namespace lumbo::prep
