#include "common/ui/row_list.h"

#include <QSignalSpy>
#include <QStyledItemDelegate>

#include "support/testing.h"

namespace lumbo::test {
namespace {

// A save gives the list the same number of rows again, which it takes in place; any other number starts it afresh.
TEST(RowList, NewRowsOfEitherLengthReplaceTheOldAndSelectNone) {
  RowList list;
  list.SetRows({"header", "Q1AAA 10", "Q2BBB 20"});
  for (const QStringList& rows : {QStringList{"header", "Q2BBB 25", "Q1AAA 10"}, QStringList{"header", "Q3CCC 5"}}) {
    list.Select(1);
    QSignalSpy chosen(&list, &RowList::RowChosen);
    list.SetRows(rows);
    EXPECT_EQ(list.Rows(), rows);
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_EQ(list.currentIndex().row(), -1);
    EXPECT_EQ(chosen.count(), 0);
  }
  list.SetRow(1, "Q3CCC 50");
  list.Select(1);
  EXPECT_EQ(list.Rows().at(1), "Q3CCC 50");
  EXPECT_EQ(list.SelectedRow(), 1);
}

// The list lays its rows out once, but must look as the style's own painting of them: plain, chosen and with the focus.
TEST(RowList, PaintsItsRowsAsTheStyleDoes) {
  RowList list;
  list.resize(260, 120);
  list.SetRows({"  1 IZ1ABC     JN45   1234", "  2 IK2XYZ     JN55    987", "  3 I3QQQ      JN65     12"});
  list.Select(1);
  list.show();
  list.setFocus();
  const QImage ours = list.grab().toImage();
  list.setItemDelegate(new QStyledItemDelegate(&list));
  const QImage styles = list.grab().toImage();
  EXPECT_EQ(ours, styles);
}

}  // namespace
}  // namespace lumbo::test
