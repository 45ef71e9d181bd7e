/*
 * Builds the road of a month and works it leg by leg, recording how each goes. A leg gets a fresh
 * Desk holding the files that the leg before left behind, so the legs must be walked in order. The
 * Stretch that results can later be set out again from its own Before, without the rest of the
 * road.
 */
#include "road/rough_road.h"

#include <QDir>

#include <algorithm>

#include "support/check_steps.h"
#include "support/prepared_log.h"

namespace lumbo::test {
namespace {

// Steps 0, 1 and 3 each get a log to refuse, and step 0 a QSO to reject.
FileSet RoughInputs(const generator::Month& month) {
  Desk desk;
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  desk.WriteLines("00 Log ADIF/vuoto.adi", {"<eoh>"});
  desk.WriteLines("01 Log da RICALCOLARE/2EU_Q1AAA.edi", PreparedLog("Q1AAA", "JN45").Qso("Q1BBB", "JN55MM").Lines);
  const generator::BandMonth april = generator::Generate({.Seed = 2, .MonthNumber = 4, .QsosPerLog = 4}).Bands.front();
  generator::Log late = april.Logs.front();
  late.Qsos.back().Square.clear();
  desk.WriteBytes("00 Log ADIF/aprile.adi", generator::AdifText(april, late));
  return desk.Snapshot();
}

Leg Deletion(const generator::BandMonth& band) {
  // Category and call are captured by value, since the work may run when the band is gone.
  const auto work = [category = CategoryOf(band), call = band.Logs.front().Owner.Call](Desk& desk) {
    OpenBand(desk, category);
    desk.Click("Visualizza_solo_classifica");
    desk.Click("Cancella_log");
    const QStringList rows = desk.Rows("visualizza_classifica");
    for (int row = 0; row < rows.size(); ++row) {
      // The blank keeps Q1AAA from matching a row of Q1AAA/P. The answers are laid ready before
      // the click that needs them.
      if (!rows[row].startsWith(call + ' ')) continue;
      desk.Operator.Answers = {Answer::Yes, Answer::Yes, Answer::Yes};
      desk.ClickRow("visualizza_classifica", row);
      break;
    }
    ReturnToMenu(desk);
  };
  return {"deletion", "controlla_locatori", work};
}

}  // namespace

generator::Month RoughMonth(const std::vector<generator::Band>& bands) {
  return generator::Generate({.Bands = bands,
                              .LogsPerBand = 4,
                              .QsosPerLog = 6,
                              .Errors = {.WrongLocators = 1, .WrongTimes = 1, .MiscopiedCalls = 1, .NotInLog = 1}});
}

std::vector<Leg> RoughRoadOf(const generator::Month& month) {
  std::vector<Leg> road = RoadOf(month);
  const auto insertion = std::find_if(road.begin(), road.end(), [](const Leg& leg) { return leg.Name == "step 3"; });
  // Copied before the insertion, which may move the legs and leave the iterator dangling. The
  // order becomes step 3, deletion, step 3 again.
  Leg again = *insertion;
  again.Name += " again";
  road.insert(insertion + 1, {Deletion(month.Bands.front()), again});
  return road;
}

Stretch WalkLeg(const Leg& leg, const FileSet& before) {
  Stretch stretch{leg, before};
  Desk desk;
  SetOut(desk, leg, before);
  // Set only after SetOut, so that laying out the files and starting do not count: Writes[0] is
  // the leg's own first write.
  desk.Disk.BeforeChange = [&](const QString& path) {
    stretch.Writes.append(NameOf(path));
    stretch.Changes.append(NameOf(path));
  };
  desk.Disk.BeforeJournalChange = [&](const QString& path) { stretch.Changes.append(NameOf(path)); };
  leg.Work(desk);
  // Taken before the refused logs are set aside, so that nothing said then counts as the leg's.
  stretch.Said = TakeMessagesWithoutFolder(desk);
  SetRefusedLogsAside(desk);
  stretch.After = desk.Snapshot();
  return stretch;
}

std::vector<Stretch> WalkRoughRoad(const std::vector<generator::Band>& bands) {
  const generator::Month month = RoughMonth(bands);
  std::vector<Stretch> road;
  FileSet files = RoughInputs(month);
  for (const Leg& leg : RoughRoadOf(month)) files = road.emplace_back(WalkLeg(leg, files)).After;
  return road;
}

void PutFiles(Desk& desk, const FileSet& files) {
  for (auto file = files.begin(); file != files.end(); ++file) {
    // A key is relative to one of two folders, and its prefix tells which.
    const bool deposited = file.key().startsWith("F_T_8 ");
    const QString path = JoinPath(deposited ? desk.Services.Config.DepositRoot : desk.Folders.ProgramDir(), file.key());
    desk.Disk.MakeFolder(FolderOf(path));
    desk.Disk.WriteBytes(path, file.value(), Flush::Later);
  }
}

void SetOut(Desk& desk, const Leg& leg, const FileSet& files) {
  PutFiles(desk, files);
  if (!leg.MenuItem.isEmpty()) Restart(desk);
  desk.TakeMessages();
}

QStringList TakeMessagesWithoutFolder(Desk& desk) {
  // Each desk has its own folder, so a message naming a path would differ between two desks. The
  // folder is cut out in both spellings, with forward slashes and with the platform's separators.
  const QString root = FolderOf(desk.Folders.ProgramDir());
  return desk.TakeMessages()
      .replaceInStrings(root, QString())
      .replaceInStrings(QDir::toNativeSeparators(root), QString());
}

}  // namespace lumbo::test
