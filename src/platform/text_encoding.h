#pragma once

#include <QByteArray>
#include <QStringList>

// The text of our files: Windows-1252, one byte a column, lines ended by CR LF.
namespace lumbo {

// All 256 byte values survive a decoding and an encoding.
QString DecodeText(QByteArrayView bytes);
// A character that the code page lacks becomes "?".
QByteArray EncodeText(QStringView text);

// A line ends at CR LF, CR or LF. The last line needs no end.
QStringList DecodeLines(QByteArrayView bytes);
QByteArray EncodeLines(const QStringList& lines);

}  // namespace lumbo
