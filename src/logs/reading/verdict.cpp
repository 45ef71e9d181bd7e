/*
 * Turns a refusal reason into its consequences: the verdict shown to the operator and the file
 * name under which the log is put aside. Refuse and ReviewName look up the same row of one
 * constant table, so panel, turbo run and name follow from the reason alone. Stop and Fail bypass
 * the table, because a failed log stays where it is and carries no reason.
 */
#include "logs/reading/verdict.h"

#include <algorithm>
#include <array>

#include "platform/path.h"

namespace lumbo::logs {
namespace {

struct RefusalInfo {
  Refusal Reason;
  const char* Suffix;
  bool CategoryInFront = false;
  bool ClearsPanel = false;
  // A row that leaves this out ends the turbo run; only RecordCount, ValidCount and
  // NameAgainstCategory set another sequel.
  Sequel Then = Sequel::Stops;
};

// Each suffix must hold kReviewMark, which keeps a refused log from being read again. The size
// must equal the number of rows: a spare element would be a FileName row with a null Suffix.
constexpr std::array<RefusalInfo, 20> kRefusals{{
    {.Reason = Refusal::FileName, .Suffix = " -_- bad name file .edi"},
    {.Reason = Refusal::QsoDate, .Suffix = " -_- bad_data_qso.edi"},
    {.Reason = Refusal::Header, .Suffix = " -_- bad_Title_.edi"},
    {.Reason = Refusal::ZeroRecords, .Suffix = " -_- qso a zero.edi"},
    {.Reason = Refusal::NameWithoutDigit, .Suffix = " -_- call senza numero.edi"},
    {.Reason = Refusal::CallWithoutDigit, .Suffix = " -_- call no numero.edi", .ClearsPanel = true},
    {.Reason = Refusal::ZeroValidQsos, .Suffix = " -_- manca numero qso.edi"},
    {.Reason = Refusal::DeclaredPoints, .Suffix = " -_- manca punteggio.edi"},
    {.Reason = Refusal::TotalPoints, .Suffix = " -_- no totale punti.edi", .ClearsPanel = true},
    {.Reason = Refusal::BestDx, .Suffix = " -_- noDX no PuntiV.edi", .CategoryInFront = true, .ClearsPanel = true},
    {.Reason = Refusal::CategoryAgainstBand,
     .Suffix = " -_- err_categ.edi",
     .CategoryInFront = true,
     .ClearsPanel = true},
    {.Reason = Refusal::MoreValidThanRecords, .Suffix = " -_- qso validi magg dei tot.edi", .ClearsPanel = true},
    {.Reason = Refusal::RecordCount,
     .Suffix = " -_- n qso errati.edi",
     .ClearsPanel = true,
     .Then = Sequel::UnticksTurbo},
    {.Reason = Refusal::NotRecomputed, .Suffix = " -_- no ricalcolo.edi", .ClearsPanel = true},
    {.Reason = Refusal::QsoBlock, .Suffix = " -_- log_errato.edi", .CategoryInFront = true},
    {.Reason = Refusal::ValidCount, .Suffix = " -_- correggi qso.edi", .Then = Sequel::GoesOn},
    {.Reason = Refusal::NameAgainstCategory, .Suffix = "-_-nome e cat diverse.edi", .Then = Sequel::UnticksTurbo},
    {.Reason = Refusal::ZeroScore, .Suffix = " -_- punteggio zero.edi"},
    {.Reason = Refusal::QsoTime, .Suffix = " -_- ora qso errata.edi"},
    {.Reason = Refusal::UnfitCall, .Suffix = " -_- call non valido.edi"},
}};

// Every Refusal must have a row in kRefusals, as the found iterator is dereferenced directly.
const RefusalInfo& InfoOf(Refusal reason) {
  return *std::find_if(kRefusals.begin(), kRefusals.end(),
                       [reason](const RefusalInfo& info) { return info.Reason == reason; });
}

}  // namespace

Verdict Refuse(Refusal reason, QList<Message> messages) {
  const RefusalInfo& info = InfoOf(reason);
  return {Outcome::Refused, reason, std::move(messages), info.ClearsPanel, info.Then};
}

Verdict Stop(QList<Message> messages) {
  // Then is set explicitly because a Verdict goes on by default.
  return {.Result = Outcome::Failed, .Messages = std::move(messages), .Then = Sequel::Stops};
}

Verdict Fail(QList<Message> messages) {
  Verdict verdict = Stop(std::move(messages));
  verdict.Messages.append({" Il LOG ha dei problemi, impossibile effettuare l' inserimento (controlla)"});
  verdict.ClearsPanel = true;
  return verdict;
}

QString ReviewName(Refusal reason, const QString& logFileName, const QString& category) {
  const RefusalInfo& info = InfoOf(reason);
  // With UnfitCall, "2EU_Q1AAA.edi" becomes "2EU_Q1AAA.edi -_- call non valido.edi": the old
  // extension stays in the middle.
  return (info.CategoryInFront ? CleanName(category) + ' ' : QString()) + logFileName + info.Suffix;
}

}  // namespace lumbo::logs
