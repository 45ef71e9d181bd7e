/*
 * Turns a generated month into files: an ADIF text for each log, a binary archive of the stations,
 * and small text files with the month's label. AdifText and ArchiveBytes only build bytes, while
 * WriteInputs and WriteWorkFolder choose the paths and hand the bytes to Write. Write throws at
 * the first failure, and files written before it stay.
 */
#include <QDir>
#include <QFile>

#include <array>
#include <stdexcept>

#include "generator/month.h"

namespace lumbo::generator {
namespace {

struct BandTexts {
  const char* Megahertz;
  const char* AdifBand;
  const char* Frequency;
};

// TextsOf uses the value of Band as the index, so the rows must keep the order of that enum.
constexpr std::array kBandTexts{BandTexts{"144", "2m", "144.174"}, BandTexts{"432", "70cm", "432.174"},
                                BandTexts{"1296", "23cm", "1296.174"}};

// Counts the bytes after the two-byte length: 12 for the call, 4 for the square, 2 for MM and 16
// for the fixed tail.
constexpr char kArchiveRecordLength = 34;

const BandTexts& TextsOf(const BandMonth& band) { return kBandTexts[static_cast<size_t>(band.Frequency)]; }

// Keeps the sign and at least two digits: -7 gives -07, 5 gives +05.
QString Report(int decibels) { return QString::asprintf("%+03d", decibels); }

void Write(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  // Stops at the first step that fails. The flush brings out an error that buffering could hide
  // until the file closes.
  const bool written =
      folder.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
  if (!written) throw std::runtime_error("Cannot write " + file.fileName().toStdString());
}

}  // namespace

// The last letter of the owner's call picks the style, so the call must not be empty: H (72) gives
// capitals and a bare line feed, B (66) capitals with CR LF.
QByteArray AdifText(const BandMonth& band, const Log& log) {
  // Logging programs differ in letter case and line ends; a station always uses the same one.
  const bool capitals = log.Owner.Call.back().unicode() % 3 == 0;
  const char* const lineEnd = log.Owner.Call.back().unicode() % 4 == 0 ? "\n" : "\r\n";

  QString text = QString("ADIF export") + lineEnd;
  const auto tag = [&](const QString& name) { text += '<' + (capitals ? name.toUpper() : name) + '>'; };
  // The length counts characters, which equals bytes because toLatin1 writes one for each. The
  // space after the value is not counted.
  const auto field = [&](const QString& name, const QString& value) {
    tag(name + ':' + QString::number(value.size()));
    text += value + ' ';
  };
  field("adif_ver", "3.1.1");
  tag("eoh");
  text += lineEnd;

  const QString date = band.Day.toString("yyyyMMdd");
  for (const Qso& qso : log.Qsos) {
    field("call", qso.Call);
    field("gridsquare", qso.Square);
    field("mode", "FT8");
    field("rst_sent", Report(qso.ReportSent));
    field("rst_rcvd", Report(qso.ReportReceived));
    field("qso_date", date);
    field("time_on", qso.Time.toString(Qt::ISODate).remove(':'));
    field("band", TextsOf(band).AdifBand);
    field("freq", TextsOf(band).Frequency);
    field("station_callsign", log.Owner.Call);
    field("my_gridsquare", log.Owner.Locator);
    field("tx_pwr", QString::number(log.Owner.Watts));
    tag("eor");
    text += lineEnd;
  }
  return text.toLatin1();
}

QByteArray ArchiveBytes(const std::vector<Station>& stations) {
  QByteArray bytes;
  for (const Station& station : stations) {
    bytes.append(kArchiveRecordLength).append('\0');
    // leftJustified pads but does not cut, so a call must fit in 12 characters to keep the stated
    // length true.
    const QString record = station.Call.leftJustified(12) + station.Square() + "MM" + " 06/12/23 P  144";
    bytes.append(record.toLatin1());
  }
  return bytes;
}

void WriteInputs(const Month& month, const QString& programFolder) {
  const QDir folder(programFolder);
  const QDir logFolder(folder.absoluteFilePath("00 Log ADIF"));
  for (const BandMonth& band : month.Bands) {
    for (const Log& log : band.Logs) {
      Write(logFolder, log.Owner.Call + ' ' + TextsOf(band).Megahertz + ".adi", AdifText(band, log));
    }
  }
  Write(folder, "Lumbo_book.bin", ArchiveBytes(month.Archive));
}

void WriteWorkFolder(const Month& month, const QString& programFolder) {
  const QDir work(QDir(programFolder).absoluteFilePath("Velbo_FT8"));
  const QByteArray line = month.Label.toLatin1() + "\r\n";
  Write(work, "mese_verifica.dat", line);
  // The three folders are made even when the month has fewer bands.
  for (const char* category : {"2EU", "3EU", "4EU"}) Write(work.filePath(category), "mese.dat", line);
}

}  // namespace lumbo::generator
