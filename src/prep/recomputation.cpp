/*
 * Writes a log anew with its points recomputed, in one pass over its lines. Each line is first
 * repaired, then taken as header or as record; the line that opens the records separates the two
 * and is the moment when the header gathered so far is put in order. The calls and squares seen
 * are collected along the way, and the number of squares goes into the header only after the last
 * record. A line that cannot be worked on sets the outcome, which ends the pass and gives back
 * what has been written so far.
 */
#include "prep/recomputation.h"

#include <QSet>

#include <algorithm>
#include <array>

#include "common/call.h"
#include "common/edi.h"
#include "common/locator.h"
#include "common/text.h"
#include "common/version.h"
#include "prep/log_name.h"
#include "prep/pre_check.h"

namespace lumbo::prep {
namespace {

using edi::Key;
using Outcome = Recomputation::Outcome;

constexpr qsizetype kShortestRecord = 6;

// A sign written in place of the ";" of the line that opens the records, with the wording of its message.
struct WrongSeparator {
  char16_t Sign;
  const char* Complaint;
  const char* Before;
  const char* After;
};

constexpr std::array kWrongSeparators{
    WrongSeparator{u':', "   \r C'è un due punti (:)  al posto del (;) punto e virgola",
                   " qso originale = ", " qso corretto  = "},
    WrongSeparator{u'.', " \r C'è un punto (.)  al posto del (;) punto e virgola ",
                   " qso  originale  = ", " qso  corretto   = "},
};

QString WithoutBlanks(const QString& text) { return Upper(text).remove(' '); }

// The header in the order in which steps 2 and 3 read it, by line number: the first line, then each key on its line,
// empty where the log lacks it, then whatever else the header holds, in its order.
QStringList InStandardOrder(QStringList header) {
  // The header must not be empty: without a "[REG1TEST" line, its first line is taken instead.
  QStringList ordered;
  const auto firstLine =
      std::find_if(header.begin(), header.end(), [](const QString& line) { return line.startsWith(u"[REG1TEST"); });
  // A contest logger ends it in a blank, which step 2 would take for another first line; what follows a tab the log
  // reader does not read.
  ordered.append(
      TrimRight(edi::AsRead(header.takeAt(firstLine == header.end() ? 0 : firstLine - header.begin())).toString()));
  for (int number = edi::LineNumber(edi::kFirstKey); number <= edi::LineNumber(edi::kLastKey); ++number) {
    const auto key = static_cast<Key>(number);
    const auto line = std::find_if(header.begin(), header.end(), [&](const QString& line) {
      // The "=" must follow the key directly. A line such as "PBand =144" is not taken as the
      // key's line and stays among the rest.
      return edi::BeginsWithKey(line, key) && line.indexOf(u'=') == edi::KeyText(key).size();
    });
    // Taking the line out keeps it from being appended again below. Of two lines with the same key
    // the first gets the place, and the second stays among the rest.
    ordered.append(line == header.end() ? edi::HeaderLine(key) : header.takeAt(line - header.begin()));
  }
  return ordered + header;
}

// One rewriting of one log.
class Rewriter {
 public:
  Rewriter(const QStringList& lines, const QString& fileName)
      : lines_(lines), fileName_(fileName), ownCall_(OwnCallOf(lines).value_or(QString())) {}

  Recomputation Run() {
    // A line of the log that holds "[END;" is added behind this mark, and whatever follows it is
    // dropped. A log without one still gets the mark.
    QString endLine = edi::kEndMark + VersionCode.right(3);
    for (qsizetype number = 1; number <= lines_.size(); ++number) {
      const QString line = Repaired(lines_[number - 1], number);
      if (line.contains(u"[END;")) {
        endLine += line;
        break;
      }
      // Empty lines are dropped but still counted, so the number given to Repaired is the line's
      // place in the source.
      if (!line.isEmpty()) TakeLine(line);
      if (result_.Result != Outcome::Done) return result_;
    }
    DeclareSquares();
    result_.Lines.append(endLine);
    return result_;
  }

 private:
  QString Repaired(QString line, qsizetype number) {
    if (number == edi::LineNumber(Key::PCall) && line.contains(' ')) line = WithoutBlanks(line);
    if (!line.contains(edi::kRecordsWord) || line.contains(u"[END")) return line;
    for (const WrongSeparator& wrong : kWrongSeparators) {
      const QString before = line;
      // replace() changes the line itself, at every occurrence of the sign, so the copy is what
      // shows whether it changed. In "[QSORecords:12]" the sign has index 11 and is told as
      // character 12. A line with both signs gives two messages, the second starting from the line
      // as already corrected.
      if (line.replace(wrong.Sign, edi::kSeparator) == before) continue;
      result_.Messages.append(" attenzione carattere non valido del qso alla riga 0\r del log di   " + fileName_ +
                              '\r' + wrong.Complaint + "\r nella posizione del carattere numero " +
                              QString::number(before.indexOf(wrong.Sign) + 1) +
                              "\r il programma corregge automaticamente l' errore.\r  \r" + wrong.Before + before +
                              "\r  \r" + wrong.After + line);
    }
    return line;
  }

  void TakeLine(QString line) {
    if (edi::HoldsKey(line, Key::PWWLo)) {
      const QString declared = Trim(edi::ValueOf(line));
      if (declared.isEmpty()) return StopAsMalformed();
      ownLocator_ = SquareReduced(declared);
      // The header then shows the very locator from which the points are computed.
      line = edi::HeaderLine(Key::PWWLo, ownLocator_);
    }
    if (inRecords_) return TakeRecord(line);
    inRecords_ = line.contains(edi::kRecordsWord);
    // Done before the opening line is appended, so that this line stays last and is not sorted in
    // among the keys.
    if (inRecords_ && !result_.Lines.isEmpty()) result_.Lines = InStandardOrder(result_.Lines);
    result_.Lines.append(line);
  }

  void TakeRecord(const QString& record) {
    if (!LocatorIsValid(ownLocator_)) {
      return Stop(Outcome::InvalidOwnLocator, InvalidOwnLocatorText(ownCall_, ownLocator_));
    }
    // Such a line is left out of the new log without a message.
    if (record.size() < kShortestRecord) return;
    QStringList fields = record.split(edi::kSeparator);
    // Makes sure that the places read and written below exist.
    if (fields.size() <= edi::kPoints + 1) return StopAsMalformed();
    for (qsizetype place = 0; place <= edi::kLocator; ++place) {
      // The call is left as written, since it goes into the new log unless it is the station's
      // own; comparisons use a trimmed copy.
      if (place != edi::kCall && fields[place].contains(' ')) fields[place] = Trim(fields[place]);
    }

    // A QSO with oneself is kept as a record in error and so gets 0 points.
    if (IsOwnStation(fields[edi::kCall], ownCall_)) fields[edi::kCall] = edi::kErrorWord;
    const QString call = Upper(Trim(fields[edi::kCall]));
    const QString locator = SquareReduced(fields[edi::kLocator]);
    const bool inError = fields[edi::kCall] == edi::kErrorWord || record.contains(edi::kErrorWord);
    // The call must be looked up before it is inserted, or no QSO would score. It is inserted even
    // when the QSO scores nothing, so a later QSO with the same call gets 0 as well.
    const bool scores = !inError && !calls_.contains(call) && LocatorIsValid(locator);
    calls_.insert(call);
    // Repeats and QSOs in error count here too. An empty field counts as the own square, and must
    // be tested before the field is overwritten below.
    squares_.insert(fields[edi::kLocator].isEmpty() ? ownLocator_ : locator);

    fields[edi::kLocator] = locator;
    // Replaces whatever points the log claimed.
    fields[edi::kPoints] = QString::number(scores ? QrbPoints(ownLocator_, locator) : 0);
    result_.Lines.append(fields.join(edi::kSeparator));
  }

  void DeclareSquares() {
    for (QString& line : result_.Lines) {
      if (!edi::AssignsKey(line, Key::CWWLs)) continue;
      // With 25 different squares the value becomes "25;0;0".
      line = edi::HeaderLine(Key::CWWLs, QString::number(squares_.size()) + ";0;0");
    }
  }

  void StopAsMalformed() {
    Stop(Outcome::Malformed, " Attenzione il log di " + fileName_ +
                                 " ha un problema \r"
                                 " non è possibile elaborarlo. controlla che sia un file edi non manipolato\r \r"
                                 " esci controlla e riprova");
  }

  // Only records the outcome; the caller must return at once, and Run ends the pass after the
  // current line.
  void Stop(Outcome outcome, const QString& message) {
    result_.Result = outcome;
    result_.Messages.append(message);
  }

  const QStringList& lines_;
  const QString& fileName_;
  const QString ownCall_;
  QString ownLocator_;
  bool inRecords_ = false;
  QSet<QString> calls_;
  QSet<QString> squares_;
  Recomputation result_;
};

}  // namespace

Recomputation Recompute(const QStringList& lines, const QString& fileName) { return Rewriter(lines, fileName).Run(); }

}  // namespace lumbo::prep
