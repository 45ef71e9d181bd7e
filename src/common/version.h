/*
 * Holds the program's title, contest name and version texts as constants shared by whatever
 * includes them.
 */
#pragma once

#include <QString>

namespace lumbo {

inline const QString ProgramTitle = QStringLiteral("L U M B O - FT8");
inline const QString ContestName = QStringLiteral("F T 8     Corvanta     ");
inline const QString VersionCode = QStringLiteral("24-044");
inline const QString VersionLabel = QStringLiteral(" Ver. 2024-044");
inline const QString ReleaseText = QStringLiteral("LUMBO FT8 - 28 Gennaio 2024 - Ver. 24-044");

// A version code as the operator reads it: "24-045" is "0.4.5".
inline QString VersionText(const QString& code) { return code.mid(3, 1) + '.' + code.mid(4, 1) + '.' + code.right(1); }

// Must stay below VersionCode, which has to be initialised first; "24-044" gives "0.4.4", since
// the two year digits and the dash are skipped.
inline const QString ProgramVersionText = VersionText(VersionCode);

}  // namespace lumbo
