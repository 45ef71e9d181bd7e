#pragma once

#include <functional>
#include <vector>

#include "platform/files.h"

namespace lumbo {

// A run of bytes in a file.
struct Stretch {
  qsizetype Start;
  qsizetype Size;
};

// A change to several files that is all or nothing: unless Commit is reached, the destructor puts every file back.
class Transaction {
 public:
  explicit Transaction(Files& files) : files_(files) {}
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void WriteBytes(const QString& path, const QByteArray& bytes, Flush flush = Flush::AtOnce);
  void WriteLines(const QString& path, const QStringList& lines);
  // Costs the same however long the file has grown.
  void AppendLines(const QString& path, const QStringList& lines);
  // Takes out the stretches that `find` names, in rising order, in the file's bytes. Only they are held for putting
  // back, not the whole file. False if there is no such file.
  bool Cut(const QString& path, const std::function<std::vector<Stretch>(const QByteArray&)>& find);
  void Copy(const QString& from, const QString& to);
  void Move(const QString& from, const QString& to);
  void Remove(const QString& path);

  // First waits until the disk has whatever was written with Flush::Later, which may fail.
  void Commit();

 private:
  using Undo = std::function<void()>;

  Undo Restoring(const QString& path);

  Files& files_;
  std::vector<Undo> undo_;
  QStringList unflushed_;
};

}  // namespace lumbo
