#pragma once

#include <QString>

#include <array>
#include <optional>

namespace lumbo {

// The three general categories: 144, 432 and 1296 MHz.
enum class Category { Eu2, Eu3, Eu4 };
inline constexpr std::array kCategories{Category::Eu2, Category::Eu3, Category::Eu4};

// The three rankings of a category.
enum class RankingKind { General, Hp, Lp };
inline constexpr std::array kRankingKinds{RankingKind::General, RankingKind::Hp, RankingKind::Lp};

struct CategoryInfo {
  QString Code;      // "4EU"
  QString Band;      // "1K3", as in file names
  QString BandCode;  // "1296", as in the stores
  int Megahertz;     // 1296
  QString Hp;        // "4HP"
  QString Lp;        // "4LP"
};

const CategoryInfo& Info(Category category);
// "2EU", "2HP" or "2LP".
const QString& RankingCode(Category category, RankingKind kind);
// The category with exactly this code.
std::optional<Category> CategoryOfCode(QStringView code);

// One value for each category.
template <class T>
struct PerCategory {
  T& operator[](Category category) { return Values[static_cast<size_t>(category)]; }
  const T& operator[](Category category) const { return Values[static_cast<size_t>(category)]; }

  std::array<T, kCategories.size()> Values{};
};

}  // namespace lumbo
