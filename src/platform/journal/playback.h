#pragma once

// Putting files back as a journal says, when a transaction fails and at the start. Only the transaction's own files
// include this.

#include <vector>

#include "platform/journal/journal.h"
#include "platform/transaction.h"

namespace lumbo {

// Puts back every entry, last first, and throws the first failure once all have been tried.
void PutBackAll(Files& files, const std::vector<JournalEntry>& entries, std::vector<SetAsideFile>& setAside,
                qsizetype from = 0);

// Waits until the disk has the files that the entries name, from `from` on, as they are now, and their folders' names:
// before their journal says less, what was put back must be there through a power cut.
void FlushFoldersOf(Files& files, const std::vector<JournalEntry>& entries, qsizetype from = 0);

}  // namespace lumbo
