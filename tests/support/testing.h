#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include <ostream>

// What every test includes: GoogleTest, taught to print and match Qt's values.

inline void PrintTo(const QString& text, std::ostream* out) { *out << testing::PrintToString(text.toStdString()); }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << testing::PrintToString(bytes.toStdString()); }
inline void PrintTo(const QColor& color, std::ostream* out) { *out << color.name().toStdString(); }

namespace lumbo::test {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A QString that holds this text.
MATCHER_P(HasText, part, "") { return arg.contains(part); }

}  // namespace lumbo::test
