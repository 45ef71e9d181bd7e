/*
 * Builds small ADIF and EDI logs as text, so that a test spells out just the value it is about.
 * AdifRecord joins its fields with AdifField; EdiLog puts EdiRecord lines between a header and an
 * end line, and WithLine then replaces one line of the result.
 */
#pragma once

#include <QStringList>

// Small hand-made logs.
namespace lumbo::test {

// The length in the tag is counted from the value, so AdifField("band", "2m") gives "<band:2>2m "
// and an empty value gives length 0.
inline QString AdifField(const QString& name, const QString& value) {
  return '<' + name + ':' + QString::number(value.size()) + '>' + value + ' ';
}

// One QSO of 6 March 2024.
inline QString AdifRecord(const QString& ownCall, const QString& call = "Q1BBB", const QString& square = "JN55",
                          const QString& band = "2m", const QString& ownLocator = "JN45FO") {
  return AdifField("call", call) + AdifField("gridsquare", square) +
         "<mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>+02 <qso_date:8>20240306 <time_on:6>181245 " +
         AdifField("band", band) + AdifField("station_callsign", ownCall) + AdifField("my_gridsquare", ownLocator) +
         "<eor>";
}

inline QString EdiRecord(const QString& call, const QString& locator, const QString& points = "7") {
  return "240306;1812;" + call + ";FT8;-10;;+02;;;" + locator + ';' + points + ";;;;";
}

// The header has just the lines that the preparation looks at; the records begin on line 13.
inline QStringList EdiLog(const QString& ownCall, const QStringList& records = {EdiRecord("Q1BBB", "JN55AB")},
                          const QString& band = "144") {
  return QStringList{"[REG1TEST;1]", "TName=x",       "TDate=20240306", "PCall=" + ownCall,
                     "PWWLo=JN45FO", "PExch=",        "PAdr1=",         "PAdr2=",
                     "PSect=",       "PBand=" + band, "CWWLs=9;0;1",    "[QSORecords;9]"} +
         records + QStringList{"[END;x]"};
}

// The number counts from 1 and must lie within the list.
inline QStringList WithLine(QStringList lines, qsizetype number, const QString& line) {
  lines[number - 1] = line;
  return lines;
}

}  // namespace lumbo::test
