/*
 * Shows one reading in the boxes of the panel and colours those at fault. ShowLog empties the
 * panel, fills one group of boxes for each stage reached, and lets MarkFaults colour the result
 * last. The stages are compared as ordered values, so a log that stopped early shows what was read
 * up to there and leaves the later groups empty. After a correction, ShowCorrection touches only
 * the category and frequency boxes.
 */
#include "logs/ui/log_header_panel.h"

#include <QDir>

#include "common/locator.h"
#include "common/ui/controls.h"
#include "ui_log_header_panel.h"

namespace lumbo::logs {
namespace {

using edi::Key;

// A long text shows its beginning.
void Put(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
}

void Put(QLineEdit* box, qint64 number) { box->setText(QString::number(number)); }

// kCount is deduced from the texts alone, as a braced list of boxes gives no type. Such a list
// must therefore name one box for each text: a longer one does not compile, but a shorter one is
// filled up with null pointers.
template <size_t kCount>
void Put(const std::array<QLineEdit*, kCount>& boxes, const std::array<QString, kCount>& texts) {
  for (size_t place = 0; place < kCount; ++place) Put(boxes[place], texts[place]);
}

}  // namespace

LogHeaderPanel::LogHeaderPanel(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::LogHeaderPanel>()) {
  ui_->setupUi(this);
  // Has to run before anything is painted, because Paint changes the text colour and later takes
  // the designed one from here.
  for (const QLineEdit* box : findChildren<QLineEdit*>())
    designedText_.insert(box, box->palette().color(QPalette::Text));
}

LogHeaderPanel::~LogHeaderPanel() = default;

void LogHeaderPanel::ShowLog(const Reading& log) {
  ClearLogHeaderPanel();
  // ClearLogHeaderPanel spares the three score boxes, so the score of the previous log has to be
  // cleared separately.
  ClearScore();
  ui_->Nomedelfile->setText(QDir::toNativeSeparators(log.Path));
  Put(ui_->ultimo_call, log.LogFileName);
  // Stands only for a log whose header was not read; ShowHeader overwrites it.
  ui_->asl->setText("0");
  if (log.Stage >= Reached::Header) ShowHeader(log.Header);
  if (log.Stage >= Reached::Totals) ShowTotals(log.Header);
  if (log.Stage >= Reached::QsoBlock) ShowQsoBlock(log);
  MarkFaults(log);
}

void LogHeaderPanel::ShowHeader(const LogHeader& header) {
  const std::initializer_list<std::pair<QLineEdit*, Key>> asWritten{
      {ui_->NomeContest, Key::TName},   {ui_->Callusato, Key::PCall},     {ui_->locusato, Key::PWWLo},
      {ui_->codscambiato, Key::PExch},  {ui_->qthcontest, Key::PAdr1},    {ui_->categoria, Key::PSect},
      {ui_->nomecognome, Key::RName},   {ui_->callmio, Key::RCall},       {ui_->indirizzo, Key::RAdr1},
      {ui_->codicepostale, Key::RPoCo}, {ui_->citta, Key::RCity},         {ui_->nazione, Key::RCoun},
      {ui_->telefono, Key::RPhon},      {ui_->BBS, Key::RHBBS},           {ui_->altriop, Key::MOpe1},
      {ui_->altriop2, Key::MOpe2},      {ui_->trasmettitore, Key::STXEq}, {ui_->potenza, Key::SPowe},
      {ui_->ricevitore, Key::SRXEq},    {ui_->antenna, Key::SAnte},       {ui_->puntiqrb, Key::CQSOP},
      {ui_->Puntibonus, Key::CWWLB},    {ui_->pbscambi, Key::CExcB},      {ui_->PuntiDXCC, Key::CDXCB}};
  for (const auto& [box, key] : asWritten) Put(box, header.Value(key));

  Put({ui_->datainizio, ui_->Datafine}, header.Dates());
  Put(ui_->frequenza, header.Frequency());
  const auto [aboveGround, aboveSea] = header.AntennaHeights();
  Put(ui_->altezzadaterra, aboveGround);
  // Without a value from AntennaAsl the box shows a zero and then the header's own text: "250"
  // becomes "0  -  250". MarkFaults counts the missing value as 0 and turns the box red.
  Put(ui_->asl, header.AntennaAsl().value_or("0  -  " + aboveSea));
  Put({ui_->qsovalidi, ui_->moltdiband}, header.DeclaredQsos());
  Put({ui_->squares, ui_->bonuswwl, ui_->moltwwl}, header.Totals(Key::CWWLs));
  Put({ui_->numscambi, ui_->bonuscambi, ui_->moltscambi}, header.Totals(Key::CExcs));
  Put({ui_->paesiDXCC, ui_->BonusDXCC, ui_->moltDXCC}, header.Totals(Key::CDXCs));
  Put(ui_->QRB, header.TotalPoints());
}

void LogHeaderPanel::ShowTotals(const LogHeader& header) {
  const LoggedQso best = header.BestDx();
  Put(ui_->calldx, best.Call);
  Put(ui_->locdx, best.Locator);
  Put(ui_->qrbdx, best.Points);
  Put(ui_->Qso_ft8_validi, header.DeclaredValid());
  Put(ui_->Locatori_FT8, header.DeclaredSquares());
  Put(ui_->PunteggioFT8, header.DeclaredScore().value_or(0));
}

void LogHeaderPanel::ShowQsoBlock(const Reading& log) {
  const QsoBlock& block = log.Block;
  Put(ui_->doppi, block.DoublesDetected);
  // Before the score stage only the doubles are shown, and the boxes of the recomputed score stay
  // empty.
  if (log.Stage < Reached::Score) return;
  Put(ui_->doppi_rilevati, block.DoublesDetected);
  Put(ui_->qsoerr, block.ErrorQsoCount);
  Put(ui_->sommaqrb, block.RecomputedScore);
  Put(ui_->finale, block.RecomputedScore);
  const ScoreDifference difference = CompareScores(LeadingInteger(log.Header.Value(Key::CQSOP)), block.RecomputedScore);
  ui_->Label64->setText("Diff " + difference.Sign);
  Put(ui_->differenza, difference.Sign + QString::number(difference.Points));
  Put(ui_->percentuale, difference.Percentage);
}

void LogHeaderPanel::MarkFaults(const Reading& log) {
  // Paints white when there is no fault, so a colour left by the previous log goes away too.
  const auto mark = [this](QLineEdit* box, bool atFault, QColor color) { Paint(box, atFault ? color : kWhite); };
  // An empty reason equals none of the values it is compared with, so a log that was not refused
  // gets no mark from these tests.
  const std::optional<Refusal> reason = log.Judgement.Reason;
  // Without this guard, the checks of locator and height would judge a header that was never read.
  const bool headerIsRead = log.Stage >= Reached::Header;
  mark(ui_->Nomedelfile, reason == Refusal::NameWithoutDigit, kLightRed);
  mark(ui_->Callusato, reason == Refusal::CallWithoutDigit || reason == Refusal::UnfitCall, kLightRed);
  mark(ui_->locusato, headerIsRead && !LocatorIsValid(log.Header.LogLocator()), kRed);
  mark(ui_->asl, headerIsRead && LeadingNumber(log.Header.AntennaAsl().value_or("0")) == 0, kRed);
  // The box of a count that is not a whole number, as "14,1", points at the line that refused the log.
  const auto isWhole = [](const QString& text) {
    bool whole = false;
    text.toInt(&whole);
    return whole;
  };
  const bool badCount = reason == Refusal::Header && headerIsRead;
  // This box is painted only when it is at fault and does not go through mark, which would turn it
  // white: its normal colour is the button face that ClearLogHeaderPanel gives it.
  if (reason == Refusal::ValidCount || (badCount && !isWhole(log.Header.DeclaredValid()))) {
    Paint(ui_->qsovalidi, kRed);
  }
  mark(ui_->squares, badCount && !isWhole(log.Header.DeclaredSquares()), kRed);
  // Takes away the green that ShowCorrection may have left for an earlier log.
  for (QLineEdit* box : {ui_->categoria, ui_->frequenza}) SetBackColor(box, kWhite);
}

void LogHeaderPanel::ShowCorrection(const QString& category) {
  Put(ui_->categoria, category);
  // For an unknown code the frequency keeps its text, yet both boxes turn green.
  if (const auto known = CategoryOfCode(category)) Put(ui_->frequenza, Info(*known).BandCode);
  for (QLineEdit* box : {ui_->categoria, ui_->frequenza}) SetBackColor(box, kGreen);
}

void LogHeaderPanel::ClearLogHeaderPanel() {
  // These boxes outlast the clearing, so the file name and the score can still be read once the
  // rest of the log is gone. The last three go with ClearScore.
  const QList<QLineEdit*> kept{ui_->Nomedelfile, ui_->ultimo_call, ui_->Qso_ft8_validi, ui_->Locatori_FT8,
                               ui_->PunteggioFT8};
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    if (!kept.contains(box)) box->clear();
  }
  ui_->Rem1->clear();
  // Undoes the red of a bad count, together with its white text.
  Paint(ui_->qsovalidi, kButtonFace);
}

void LogHeaderPanel::Paint(QLineEdit* box, QColor back) {
  SetBackColor(box, back);
  // Blue on red cannot be read, just when the box is to be read.
  SetTextColor(box, back == kRed ? kWhite : designedText_.value(box));
}

void LogHeaderPanel::ClearScore() {
  for (QLineEdit* box : {ui_->Qso_ft8_validi, ui_->Locatori_FT8, ui_->PunteggioFT8}) box->clear();
}

}  // namespace lumbo::logs
