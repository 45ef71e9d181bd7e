#pragma once

#include <QString>

// A portable call carries a prefix, a suffix or both: DL/Q1AAA, Q1AAA/P, DL/Q1AAA/P.
namespace lumbo {

// What a call's column holds.
inline constexpr qsizetype kLongestCall = 12;

// A call in a row that the operator reads: its column, and a blank after a call that fills it, so that the longest call
// never runs into the text that follows it while the others keep their columns. A narrower column still shows the
// whole call.
QString CallColumn(const QString& call, qsizetype width = kLongestCall);

// The station's own part of a call, told by the places of the "/" alone: of two parts the second if the first has at
// most three characters, else the first; of three parts the middle one. A call without "/" is its own; with three or
// more the result is empty.
QString MainPartOfCall(QStringView call);

// The call with "/" for each of the signs that entrants write in its place: ( | @ _ \ -
QString WithPlainStrokes(QString call);

// Whether the call has two parts of which one is a well-known prefix or suffix: IV3/, IT9/, /P, /QRP, /7 and the like;
// or three, with such a suffix in the middle: Q1AAA/5/P.
bool HasKnownAffix(QStringView call);

// The call that names a station's log: without its well-known prefix or suffix, or else its main part. The letter case
// stays. Empty if there is none.
QString BaseCall(QStringView call);

// Whether a worked call is the log's own station, as step 1 tells it: by their base calls, without regard to blanks
// or letter case, so that a QSO of Q1AAA with Q1AAA/P is one.
bool IsOwnStation(QStringView worked, QStringView own);

// A worked call as the log reader compares it with the others of its log: its column, without blanks at either end.
QString ComparedCall(QStringView written);

}  // namespace lumbo
