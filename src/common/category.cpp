/*
 * Holds the fixed table of the categories and looks up their codes.
 */
#include "common/category.h"

namespace lumbo {

const CategoryInfo& Info(Category category) {
  // The rows must stand in the order of the enum, whose number is the index. Being static, the
  // table keeps the returned references valid.
  static const PerCategory<CategoryInfo> kInfo{{{
      {.Code = "2EU", .Band = "144", .BandCode = "144M", .Megahertz = 144, .Hp = "2HP", .Lp = "2LP"},
      {.Code = "3EU", .Band = "432", .BandCode = "432M", .Megahertz = 432, .Hp = "3HP", .Lp = "3LP"},
      {.Code = "4EU", .Band = "1K3", .BandCode = "1296", .Megahertz = 1296, .Hp = "4HP", .Lp = "4LP"},
  }}};
  return kInfo[category];
}

const QString& RankingCode(Category category, RankingKind kind) {
  const CategoryInfo& info = Info(category);
  if (kind == RankingKind::General) return info.Code;
  return kind == RankingKind::Hp ? info.Hp : info.Lp;
}

std::optional<Category> CategoryOfCode(QStringView code) {
  for (const Category category : kCategories) {
    // Compared exactly: neither "2eu" nor the ranking code "2HP" finds a category.
    if (Info(category).Code == code) return category;
  }
  return std::nullopt;
}

}  // namespace lumbo
