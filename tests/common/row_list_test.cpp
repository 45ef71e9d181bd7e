#include "common/ui/row_list.h"

#include <QSignalSpy>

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

}  // namespace
}  // namespace lumbo::test
