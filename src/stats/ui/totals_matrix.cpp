/*
 * Ties the labels of the three bands to the results of a run and to clicks. RowsOf collects the
 * form's labels once, and the other methods reach them by category. Clear and Show serve the run;
 * ShowList, CloseList and ShowDxOwner serve the clicks and share one list box. The flags in hasDx_
 * join the two sides: Show sets them and Clear resets them, so a click on a DX total has an effect
 * only for a band with activity.
 */
#include "stats/ui/totals_matrix.h"

#include "common/text.h"
#include "common/ui/controls.h"
#include "stats/details.h"
#include "ui_statistics_window.h"

namespace lumbo::stats {
namespace {

constexpr auto kTag = " (statistica)   ";

void ShowCount(QLabel* label, qint64 count) { label->setText(QString::number(count)); }

QMap<LocatorPart, QLabel*> ByPart(QLabel* fields, QLabel* squares, QLabel* locators) {
  return {{LocatorPart::Field, fields}, {LocatorPart::Square, squares}, {LocatorPart::Locator, locators}};
}

}  // namespace

// The rows must stand in the order of the categories, which index them. The first band has seven
// distance labels and the others six, so loops go by the size of the row's own list. The form
// keeps owning the labels.
PerCategory<TotalsMatrix::Row> TotalsMatrix::RowsOf(Ui::FT8_09_statistica& form) {
  // clang-format off
  return {{{
      {form.Label1, form.qso_144_tot, form.onair_144_tot, form.dx_144_tot, form.qrb_144_tot, form.paesi_144_tot,
       ByPart(form.field_onair_144_tot, form.sqr_onair_144_tot, form.loc_onair_144_tot),
       {form.menocento, form.centre, form.trecin, form.cinset, form.setnov, form.piunov, form.piu1200}},
      {form.Label2, form.qso_432_tot, form.onair_432_tot, form.dx_432_tot, form.qrb_432_tot, form.paesi_432_tot,
       ByPart(form.field_onair_432_tot, form.sqr_onair_432_tot, form.loc_onair_432_tot),
       {form.menocento432, form.centre432, form.trecin432, form.cinset432, form.setnov432, form.piunov432}},
      {form.Label3, form.qso_1k3_tot, form.onair_1k3_tot, form.dx_1k3_tot, form.qrb_1k3_tot, form.paesi_1k3_tot,
       ByPart(form.field_onair_1k3_tot, form.sqr_onair_1k3_tot, form.loc_onair_1k3_tot),
       {form.menocento1k3, form.centre1k3, form.trecin1k3, form.cinset1k3, form.setnov1k3, form.piunov1k3}},
  }}};
  // clang-format on
}

TotalsMatrix::TotalsMatrix(Platform& platform, const Contest& contest, Ui::FT8_09_statistica& form)
    : platform_(platform),
      contest_(contest),
      handlers_(platform, this),
      rows_(RowsOf(form)),
      list_(form.Lista_sqr_fld_loc) {
  for (const Category category : kCategories) {
    const Row& row = rows_[category];
    handlers_.On(row.Band, &ClickableLabel::Clicked, kTag, [this, category] { CloseList(category); });
    handlers_.On(row.Dx, &ClickableLabel::Clicked, kTag, [this, category] { ShowDxOwner(category); });
    for (const LocatorPart part : row.Worked.keys()) {
      // The form says which of these totals answer a click.
      if (auto* total = qobject_cast<ClickableLabel*>(row.Worked[part])) {
        // The cast gives null for a plain label, which then gets no handler. Category and part are
        // captured by value, since the loop variables are gone when the click comes.
        handlers_.On(total, &ClickableLabel::Clicked, kTag, [this, category, part] { ShowList(category, part); });
      }
    }
  }
  handlers_.On(list_, &RowList::RowChosen, kTag, [this] { CloseList(Category::Eu4); });
}

void TotalsMatrix::Clear() {
  hasDx_ = {};
  list_->Clear();
  for (const Category category : kCategories) {
    const Row& row = rows_[category];
    for (QLabel* total : QList<QLabel*>{row.Qsos, row.OnAir, row.Dx, row.Kilometres, row.Countries}) total->clear();
    for (QLabel* total : row.Worked) total->clear();
    for (QLabel* total : row.DistanceClasses) total->clear();
    // A DX total may still be yellow from a click, so its colour is reset along with its text.
    SetBackColor(row.Dx, kWhite);
    RemoveHighlight(category);
  }
}

void TotalsMatrix::Show(const BandStatistics& statistics) {
  const Row& row = rows_[statistics.Band];
  // Without a ranking the label stays as Clear left it, blank and not 0.
  if (statistics.BandQsoTotal) ShowCount(row.Qsos, *statistics.BandQsoTotal);
  if (!statistics.Activity) return;

  const BandActivity& activity = *statistics.Activity;
  // Set for any band with activity, even if its longest QSO has 0 points.
  hasDx_[statistics.Band] = true;
  ShowCount(row.OnAir, activity.OnAirCalls.size());
  ShowCount(row.Dx, activity.Dx.Points);
  // A sum of 0 is shown as a blank, unlike the counts around it, which show their 0.
  row.Kilometres->setText(activity.QrbTotal == 0 ? QString() : ItalianNumber(activity.QrbTotal));
  ShowCount(row.Countries, activity.Classes.CountryCount());
  ShowCount(row.Worked[LocatorPart::Field], activity.DistinctFields.size());
  ShowCount(row.Worked[LocatorPart::Square], activity.DistinctSquares.size());
  ShowCount(row.Worked[LocatorPart::Locator], activity.DistinctLocators.size());
  for (size_t index = 0; index < row.DistanceClasses.size(); ++index) {
    // The counts must reach at least as far as the labels, as at() demands. A band with six labels
    // shows the first six classes.
    ShowCount(row.DistanceClasses[index], activity.QrbClassCount.at(index));
  }
  // The box is filled but not shown; ShowList sets rows of its own before it makes the box
  // visible.
  list_->SetRows(activity.ForeignQsos);
}

void TotalsMatrix::ShowList(Category category, LocatorPart part) {
  // Read before the old list closes. If nothing comes back, the box ends up hidden and the row
  // without a highlight.
  const auto values = ListWorked(platform_.Disk, contest_, category, part);
  // Has to precede the new colours, because it turns the row's locator totals and its band label
  // white again.
  CloseList(category);
  if (!values) return;
  SetBackColor(rows_[category].Worked.value(part), kYellow);
  SetBackColor(rows_[category].Band, kRed);
  list_->SetRows(*values);
  list_->show();
}

void TotalsMatrix::CloseList(Category category) {
  list_->hide();
  RemoveHighlight(category);
}

void TotalsMatrix::RemoveHighlight(Category category) {
  // Leaves the DX total alone, whose yellow belongs to ShowDxOwner.
  const Row& row = rows_[category];
  for (QLabel* total : row.Worked) SetBackColor(total, kWhite);
  SetBackColor(row.Band, kWhite);
}

void TotalsMatrix::ShowDxOwner(Category category) {
  if (!hasDx_[category]) return;
  SetBackColor(rows_[category].Dx, kYellow);
  // The total is yellow while the owner is looked up and told. If that fails it stays yellow until
  // a later click succeeds or Clear runs.
  if (TellDxOwner(platform_, contest_, category)) SetBackColor(rows_[category].Dx, kWhite);
}

}  // namespace lumbo::stats
