/*
 * Builds a log's name from its call and its band, as steps 0 and 2 need it. The call is cleaned
 * first and gives a name whose prefix is open; the band then fills the prefix in. A problem puts
 * kProblemMark there instead, and a good band found later does not clear it.
 */
#include "prep/log_name.h"

#include "common/call.h"
#include "common/text.h"
#include "platform/path.h"

namespace lumbo::prep {
namespace {

using edi::Key;

const QString kInvalidLog = QStringLiteral("Log non valido");

// These give a name whose prefix is still open, unless the call itself is the problem.
LogName NameOfBaseCall(const QString& text) {
  const bool affixDropped = HasKnownAffix(text);
  const QString base = CleanName(TrimRight(BaseCall(affixDropped ? Upper(text) : text)));
  if (base.isEmpty()) return {.Prefix = kProblemMark, .Call = "call non valido"};
  return {.Call = base, .AffixDropped = affixDropped};
}

LogName NameOfCall(QString call) {
  if (call.contains(' ')) call = Upper(call).remove(' ');
  // Without a tab indexOf gives -1, and left(-1) keeps the whole text.
  call = call.left(call.indexOf('\t'));
  if (call.size() > kLongestCall) return {.Prefix = kProblemMark, .Call = kInvalidLog};
  return NameOfBaseCall(call);
}

LogName WithProblem(LogName name, const QString& reason) {
  name.Prefix = kProblemMark;
  name.Call += reason;
  return name;
}

LogName WithBand(LogName name, const QString& band, QString CategoryInfo::*prefix) {
  const std::optional<Category> category = CategoryOfBand(band);
  if (!category) return WithProblem(name, " no frequenza");
  if (!name.HasProblem()) name.Prefix = Info(*category).*prefix;
  return name;
}

}  // namespace

std::optional<Category> CategoryOfBand(const QString& band) {
  // LeadingNumber alone would leave "1.3" as 1.3, which matches no band below.
  const double number = band.startsWith("1.3") ? 1 : LeadingNumber(band);  // "1K3" and "1,3" read as 1 too
  if (number == 144 || number == 145 || number == 146) return Category::Eu2;
  if (number == 430 || number == 432 || number == 435) return Category::Eu3;
  if (number == 1296 || number == 1) return Category::Eu4;
  return std::nullopt;
}

LogName NameByBand(const QString& call, const QString& band, QString CategoryInfo::*prefix) {
  return WithBand(NameOfCall(call), band, prefix);
}

HeaderReading NameByCategory(const QStringList& lines, const QString& fileName, qsizetype position) {
  if (lines.isEmpty()) return {};
  // Ends with the line at PBand's place, which last() reads below once the loop has found the
  // header long enough.
  const QStringList header = lines.mid(0, edi::LineNumber(Key::PBand));
  const std::optional<QString> call = OwnCallOf(header);
  const LogName name = call ? NameOfCall(*call) : NameOfBaseCall(fileName);

  // A key counts only on its own line, so one that has moved is told as missing. PSect comes
  // first: a log wrong there is reported even if it ends before PBand's line.
  for (const Key key : {Key::PSect, Key::PBand}) {
    if (header.size() < edi::LineNumber(key)) return {};
    if (edi::BeginsWithKey(header[edi::LineNumber(key) - 1], key)) continue;
    return {WithProblem(name, " manca " + edi::KeyText(key) + " _ " + QString::number(position)), key};
  }
  if (!header.last().contains(edi::KeyText(Key::PBand))) return {};
  return {WithBand(name, edi::ValueOf(header.last()), &CategoryInfo::Code)};
}

std::optional<QString> OwnCallOf(const QStringList& lines) {
  for (const QString& line : lines) {
    if (edi::BeginsWithKey(line, Key::PCall)) return edi::ValueOf(line);
  }
  return std::nullopt;
}

}  // namespace lumbo::prep
