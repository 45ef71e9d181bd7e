#include "platform/transaction.h"

#include <QDebug>

#include <map>

#include "platform/text_encoding.h"

namespace lumbo {

Transaction::~Transaction() {
  for (; !undo_.empty(); undo_.pop_back()) {
    try {
      undo_.back()();
    } catch (const RunError& error) {
      // The failure that brought us here is on its way to the operator; the other files must still be put back.
      qWarning() << "Could not put back" << error.Path << "- error" << error.Number;
    }
  }
}

void Transaction::WriteBytes(const QString& path, const QByteArray& bytes, Flush flush) {
  Undo undo = Restoring(path);
  files_.WriteBytes(path, bytes, flush);
  undo_.push_back(std::move(undo));
  if (flush == Flush::Later) unflushed_.append(path);
}

void Transaction::WriteLines(const QString& path, const QStringList& lines) { WriteBytes(path, EncodeLines(lines)); }

void Transaction::AppendLines(const QString& path, const QStringList& lines) {
  const qint64 oldSize = files_.Stamp(path).Size;
  // Held before the append, which may fail after it has created the file.
  undo_.emplace_back([this, path, oldSize] { oldSize < 0 ? files_.Remove(path) : files_.Truncate(path, oldSize); });
  files_.AppendLines(path, lines);
}

bool Transaction::Cut(const QString& path, const std::function<std::vector<Stretch>(const QByteArray&)>& find) {
  auto bytes = files_.ReadBytesIfPresent(path);
  if (!bytes) return false;
  const std::vector<Stretch> stretches = find(*bytes);
  if (stretches.empty()) return true;

  std::map<qsizetype, QByteArray> pieces;
  qsizetype removed = 0;
  for (const auto& [start, size] : stretches) {
    pieces[start] = bytes->sliced(start - removed, size);
    bytes->remove(start - removed, size);
    removed += size;
  }
  files_.WriteBytes(path, *bytes);
  undo_.emplace_back([this, path, pieces] {
    QByteArray restored = files_.ReadBytes(path);
    for (const auto& [start, piece] : pieces) restored.insert(start, piece);
    files_.WriteBytes(path, restored);
  });
  return true;
}

void Transaction::Copy(const QString& from, const QString& to) { WriteBytes(to, files_.ReadBytes(from)); }

void Transaction::Move(const QString& from, const QString& to) {
  if (files_.Resolve(from) == files_.Resolve(to)) return;
  const Undo restoreTarget = Restoring(to);
  files_.Move(from, to);
  // One step, so that the target is never put back over a file that could not be moved away.
  undo_.emplace_back([this, from, to, restoreTarget] {
    files_.Move(to, from);
    restoreTarget();
  });
}

void Transaction::Remove(const QString& path) {
  Undo undo = Restoring(path);
  files_.Remove(path);
  undo_.push_back(std::move(undo));
}

void Transaction::Commit() {
  files_.FlushToDisk(std::exchange(unflushed_, {}));
  undo_.clear();
}

Transaction::Undo Transaction::Restoring(const QString& path) {
  return [this, path = files_.Resolve(path), old = files_.ReadBytesIfPresent(path)] {
    old ? files_.WriteBytes(path, *old) : files_.Remove(path);
  };
}

}  // namespace lumbo
