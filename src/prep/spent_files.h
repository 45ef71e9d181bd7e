#pragma once

#include <memory>
#include <vector>

#include "platform/transaction.h"

namespace lumbo::prep {

// The files of a step's source folder whose content a run has carried elsewhere; leaving the window deletes them.
class SpentFiles {
 public:
  SpentFiles() = default;
  SpentFiles(SpentFiles&& other) noexcept = default;
  SpentFiles& operator=(SpentFiles&& other) noexcept;
  // The run's changes stand from now on, unless the program dies before they are done with.
  ~SpentFiles();

  void Add(Files& disk, const QString& path);
  // The changes of the run that carried the files elsewhere: they stay open until the files have gone, so that after a
  // crash in between the run is undone, and not left beside its sources.
  void Carry(std::unique_ptr<Transaction> run) { run_ = std::move(run); }
  // Deletes each file once. One that the operator has changed or replaced meanwhile stays. All go or none: whoever
  // repeats the step is told to empty its target folder first, and must still have every source.
  void Delete(Files& disk);

 private:
  struct Entry {
    QString Path;
    FileStamp Stamp;
  };

  void Close() noexcept;

  std::vector<Entry> entries_;
  std::unique_ptr<Transaction> run_;
};

}  // namespace lumbo::prep
