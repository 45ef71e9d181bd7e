/*
 * A value type for a rectangle of cells with both ends included, built from numbers or, at compile
 * time, from a reference in letters and digits.
 */
#pragma once

namespace lumbo {

// A rectangle of cells. Rows and columns count from 1.
struct Range {
  constexpr Range(int top, int left, int bottom, int right) : Top(top), Left(left), Bottom(bottom), Right(right) {}
  constexpr Range(int row, int column) : Range(row, column, row, column) {}
  // "G3" or "A1:P4".
  consteval Range(const char* text) {  // NOLINT(google-explicit-constructor)
    ReadCell(text, Top, Left);
    if (*text == ':') {
      ReadCell(++text, Bottom, Right);
    } else {
      Bottom = Top;
      Right = Left;
    }
  }

  constexpr bool Overlaps(const Range& other) const {
    return Top <= other.Bottom && other.Top <= Bottom && Left <= other.Right && other.Left <= Right;
  }
  constexpr Range MovedDown(int rows) const { return {Top + rows, Left, Bottom + rows, Right}; }

  bool operator==(const Range&) const = default;

  int Top = 0;
  int Left = 0;
  int Bottom = 0;
  int Right = 0;

 private:
  // Adds onto `row` and `column`, so both must come in as 0, and leaves `text` at the first
  // character it did not take, which is how the caller finds the colon. Letters count in base 26
  // with A as 1: "AB" gives 1 * 26 + 2 = 28.
  static constexpr void ReadCell(const char*& text, int& row, int& column) {
    for (; *text >= 'A' && *text <= 'Z'; ++text) column = column * 26 + (*text - 'A' + 1);
    for (; *text >= '0' && *text <= '9'; ++text) row = row * 10 + (*text - '0');
  }
};

}  // namespace lumbo
