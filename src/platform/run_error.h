#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace lumbo {

// The error numbers that the operator sees in a failure message.
enum ErrorNumber : int {
  kOverflow = 6,
  kOutOfRange = 9,
  kMalformedData = 13,
  kInternalError = 51,
  kReadOnlyDrive = 52,
  kFileNotFound = 53,
  kDiskFull = 61,
  kPermissionDenied = 70,
  kFileAccess = 75,
  kPathNotFound = 76,
};

// A failed file operation, or data that cannot be used.
struct RunError : std::exception {
  explicit RunError(int number, QString path = {}) : Number(number), Path(std::move(path)) {}
  const char* what() const noexcept override { return "lumbo::RunError"; }

  bool IsMissing() const { return Number == kFileNotFound || Number == kPathNotFound; }

  int Number;
  QString Path;
  int Line = 0;  // the label of the step that failed; see AtLine
};

// Thrown, after its message, by a condition that ends the program at once.
struct ProgramEnd {};

// Runs one step of an action and gives a failure inside it the step's label. The innermost label wins.
template <class Step>
decltype(auto) AtLine(int line, Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (RunError& error) {
    if (error.Line == 0) error.Line = line;
    throw;
  }
}

}  // namespace lumbo
