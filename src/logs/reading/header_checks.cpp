/*
 * Checks a log's name, lines and header and turns a fault into a Verdict; an empty optional means
 * that the check was passed. CheckKeys can list several faults at once, the others end at the
 * first. CheckLines and CheckKeys look at the raw LogText, while CheckStation and
 * CheckDeclarations judge the values of a LogHeader and count on the keys being on their lines. A
 * line is tested for being cut before a fault in its value is told, so that the message fits.
 */
#include "logs/reading/header_checks.h"

#include <algorithm>

#include "common/locator.h"
#include "logs/reading/messages.h"
#include "platform/path.h"

namespace lumbo::logs {
namespace {

using edi::Key;

struct RequiredKey {
  Key Name;
  const char* Meaning;
  bool EndsTheSearch;  // the keys after it are not looked for when this one is missing
};

// The rows are in header order, and CheckKeys goes through them in turn. With TName and PCall both
// missing, two faults are listed and the search ends at PCall; a missing PWWLo after it is not
// told.
constexpr std::array<RequiredKey, 18> kRequiredKeys{{
    {Key::TName, "il nome contest  < TName >   ", false},
    {Key::TDate, "la data contest < TDate >   ", false},
    {Key::PCall, "il Call  < PCall >   ", true},
    {Key::PWWLo, "il Locatore < PWWLo >  ", true},
    {Key::PSect, "la categoria di partecipazione < PSect >  ", false},
    {Key::PBand, "la frequenza di partecipazione < PBand >  ", true},
    {Key::STXEq, "il trasmettitore < STXEq >  ", false},
    {Key::SPowe, "potenza utilizzata < SPowe >  ", true},
    {Key::CQSOs, "numero qso < CQSOs >  ", true},
    {Key::CQSOP, "punti dichiarati < CQSOP >  ", false},
    {Key::CWWLs, "squares < CWWLs >  ", true},
    {Key::CWWLB, "punti bonus < CWWLB >  ", false},
    {Key::CExcs, "numero di scambi e bonus < CExcs >  ", true},
    {Key::CExcB, "punteggio bonus su scambi < CExcB >  ", false},
    {Key::CDXCs, "numero di country dxcc < CDXCs >  ", true},
    {Key::CDXCB, "bonus su dxcc < CDXCB >  ", false},
    {Key::CToSc, "Punteggio totale < CToSc >  ", true},
    {Key::CODXC, "call e locator DX < CODXC >  ", true},
}};

Verdict RefuseHeader(QList<Message> faults) {
  faults.append(messages::ReadingInterrupted());
  return Refuse(Refusal::Header, std::move(faults));
}

// Whether a digit comes before the first of these characters.
bool HoldsDigitBefore(QStringView text, QStringView stops) {
  const auto* stop = std::find_first_of(text.begin(), text.end(), stops.begin(), stops.end());
  return std::any_of(text.begin(), stop, IsDigit);
}

// The first of these lines that is too short for a key and its "=".
std::optional<Key> FirstCutLine(const LogHeader& header, Key first, Key last) {
  // Key values serve as line numbers, so the range also takes in lines that kRequiredKeys does not
  // list. A line past the end of the log reads as empty and counts as cut.
  for (int number = edi::LineNumber(first); number <= edi::LineNumber(last); ++number) {
    const auto key = static_cast<Key>(number);
    if (header.Line(key).size() < edi::HeaderLine(key).size()) return key;
  }
  return std::nullopt;
}

bool IsCut(const LogHeader& header, Key key) { return FirstCutLine(header, key, key).has_value(); }

// A header line that cannot be read refuses the log with the line, so that it leaves the inbox and the logs after it
// can go in.
Verdict RefuseCutLine(const LogHeader& header, Key key) {
  return RefuseHeader({messages::CutLine(key, header.Line(key))});
}

std::optional<Verdict> CheckQsosAndPoints(const LogHeader& header) {
  if (LeadingNumber(header.DeclaredValid()) == 0) return Refuse(Refusal::ZeroValidQsos, {messages::ZeroValidQsos()});
  if (IsCut(header, Key::CQSOP)) return RefuseCutLine(header, Key::CQSOP);
  const QString points = header.Value(Key::CQSOP);
  if (points.isEmpty()) return Refuse(Refusal::DeclaredPoints, {messages::PointsMissing()});
  if (HoldsOnlyDigits(points)) return std::nullopt;
  return Refuse(Refusal::DeclaredPoints, {messages::PointsNotANumber(header.Line(Key::CQSOP))});
}

std::optional<Verdict> CheckTotals(const LogHeader& header) {
  if (const auto cut = FirstCutLine(header, Key::CWWLs, Key::CDXCs)) {
    return RefuseHeader({messages::AlteredLine(edi::LineNumber(std::min(*cut, Key::CExcB))),
                         messages::CutLine(*cut, header.Line(*cut))});
  }
  if (const auto cut = FirstCutLine(header, Key::CDXCB, Key::CToSc)) return RefuseCutLine(header, *cut);
  if (header.TotalPoints().isEmpty()) return Refuse(Refusal::TotalPoints, {messages::TotalMissing()});
  if (IsCut(header, Key::CODXC)) return RefuseCutLine(header, Key::CODXC);
  // An empty value passes. Otherwise two separators are needed for the three fields that BestDx
  // splits off: ";;" passes, a call and a locator with one ";" between them do not.
  if (const QString best = header.Value(Key::CODXC); !best.isEmpty() && best.count(edi::kSeparator) != 2) {
    return Refuse(Refusal::BestDx, {messages::BadBestDx()});
  }
  // DeclaredScore needs both numbers and does not say which one failed. If the valid QSOs convert,
  // the squares are at fault: "25" with "x" names the CWWLs line.
  if (!header.DeclaredScore()) {
    bool qsosAreWhole = false;
    header.DeclaredValid().toInt(&qsosAreWhole);
    const Key key = qsosAreWhole ? Key::CWWLs : Key::CQSOs;
    return RefuseHeader({messages::NotWholeNumbers(key, header.Line(key))});
  }
  return std::nullopt;
}

}  // namespace

QString LogFileNameOf(const QString& path) { return Trim(NameOf(path).left(35)); }

std::optional<Category> CategoryOfName(const QString& logFileName) {
  return CategoryOfCode(Upper(logFileName.left(3)));
}

std::optional<Verdict> CheckFileName(const QString& logFileName) {
  if (logFileName.contains(kReviewMark)) {
    return Stop({{" questo file deve essere corretto/rinominato prima di caricarlo"}});
  }
  if (logFileName == "*.edi") return Stop();
  // The size is tested before the fourth character is read: a name of just the code has none.
  if (CategoryOfName(logFileName) && logFileName.size() > 3 && QStringView(u"_- ").contains(logFileName[3])) {
    return std::nullopt;
  }
  return Refuse(Refusal::FileName,
                {{" il nome del file : ''" + logFileName + "'' , non è corretto. Inserimento annullato."}});
}

std::optional<Verdict> CheckLines(const LogText& text, const QString& logFileName, const QString& contestDay,
                                  const QMap<QString, QString>& otherContestDays) {
  // A log without lines passes here and is refused by CheckKeys.
  if (!text.Lines.isEmpty() && !edi::IsFirstLine(text.Lines.first())) {
    return RefuseHeader({messages::BadFirstLine(logFileName, text.Lines.first())});
  }
  // Without a records line there is no block to check; QsoRecordsCount stays 0, and JudgeHeader
  // compares that with the declared QSOs.
  if (!text.RecordsLine) return std::nullopt;
  if (text.RecordsLine->size() < QStringView(u"[QSORecords;]").size()) {
    return RefuseHeader({messages::RecordsLineCut(*text.RecordsLine)});
  }
  if (text.QsoRecordsCount == 0) {
    return Refuse(Refusal::ZeroRecords, {messages::ZeroRecords(logFileName, *text.RecordsLine)});
  }
  for (qsizetype index = 0; index < text.BlockLines.size(); ++index) {
    const QString& line = text.BlockLines[index];
    // One blank line is accepted, directly after the announced number of records: with 25 records
    // that is index 25. A blank line earlier, or a second one, is refused as a wrong date.
    if (line.startsWith(contestDay) || (line.isEmpty() && index == text.QsoRecordsCount)) continue;
    return Refuse(Refusal::QsoDate,
                  {messages::WrongQsoDate(logFileName, contestDay, line, otherContestDays.value(line.left(6)))});
  }
  return std::nullopt;
}

// mid(4) skips the three characters of the code and the separator. Of "2EU_DL_Q1AAA.edi" it leaves
// "DL_Q1AAA.edi": with foreign logs the search runs to the dot and finds the 1, without them it
// stops at the "_" after "DL" and the name is refused.
std::optional<Verdict> CheckDigitInName(const QString& logFileName, bool foreignLogsEnabled) {
  // A foreign station may put a prefix without a digit first: "2EU_DL_Q1AAA.edi".
  if (HoldsDigitBefore(logFileName.mid(4), foreignLogsEnabled ? u".-" : u".-_")) return std::nullopt;
  return Refuse(Refusal::NameWithoutDigit, {messages::NameWithoutDigit()});
}

std::optional<Verdict> CheckKeys(const LogText& text) {
  if (text.Lines.isEmpty()) return RefuseHeader({{" problemi con intestazione  assicurati che sia un file .EDI"}});
  QList<Message> faults;
  for (const RequiredKey& key : kRequiredKeys) {
    const int number = edi::LineNumber(key.Name);
    // A log with too few lines gives an empty line here, which is reported as a missing key.
    const QString line = text.Lines.value(number - 1);
    if (edi::BeginsWithKey(line, key.Name)) continue;
    faults.append({" problemi : alla riga " + QString::number(number) + " ci deve essere " + key.Meaning +
                   " invece ho trovato : " + line});
    if (key.EndsTheSearch) break;
  }
  return faults.isEmpty() ? std::nullopt : std::optional(RefuseHeader(faults));
}

std::optional<Verdict> CheckStation(const LogHeader& header, bool foreignLogsEnabled) {
  for (const Key key : {Key::TName, Key::PCall}) {
    if (IsCut(header, key)) return RefuseCutLine(header, key);
  }
  // It names files and begins the lines of the stores.
  const QString written = header.Value(Key::PCall);
  // The call is tested as written, since LogCall cuts it to 12 characters and could drop the
  // character at fault.
  if (std::any_of(written.begin(), written.end(), [](QChar c) { return IsControl(c) || c == edi::kSeparator; })) {
    return Refuse(Refusal::UnfitCall, {messages::UnfitCall(written)});
  }
  const QString call = header.LogCall();
  // With foreign logs a call need only be there; otherwise a digit must come before the first "/".
  // LogCall has already turned "-" and "_" into "/", so "DL-Q1AAA" is then refused.
  if (foreignLogsEnabled ? call.isEmpty() : !HoldsDigitBefore(call, u"/")) {
    return Refuse(Refusal::CallWithoutDigit, {messages::CallWithoutDigit()});
  }

  const QString locator = header.LogLocator();
  if (IsCut(header, Key::PWWLo)) return RefuseCutLine(header, Key::PWWLo);
  if (locator.isEmpty()) return RefuseHeader({{" in questo log NON c'è dichiarato il locatore"}});
  if (locator.size() < 6) return RefuseHeader({messages::ShortOwnLocator(header.Line(Key::PWWLo))});
  if (LocatorIsValid(locator)) return std::nullopt;
  return Verdict{.Result = Outcome::BadOwnLocator,
                 .Messages = {{" LOCATORE ERRATO     programma terminato - controlla log "}},
                 .Then = Sequel::Stops};
}

std::optional<Verdict> CheckDeclarations(const LogHeader& header) {
  // The club's line alone may be empty.
  for (const auto& [first, last] : {std::pair{Key::PExch, Key::PBand}, {Key::RName, Key::CQSOs}}) {
    if (const auto cut = FirstCutLine(header, first, last)) return RefuseCutLine(header, *cut);
  }
  // This follows the range that ends at CQSOs, so DeclaredValid is read from a line that is not
  // cut.
  if (auto verdict = CheckQsosAndPoints(header)) return verdict;
  return CheckTotals(header);
}

}  // namespace lumbo::logs
