#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace lumbo::prep {

// The fields of an ADIF record that the contest uses, as logged. A missing field differs from an empty one.
struct AdifQso {
  using Value = std::optional<QString>;

  Value Call;
  Value Mode;
  Value ReportSent;
  Value ReportReceived;
  Value Date;
  Value Time;
  Value Band;
  Value Frequency;  // in MHz
  Value Submode;
  Value Locator;
  Value OwnCall;
  Value OwnLocator;
  Value Power;
};

// The records that hold a field of these, with a CALL or without one; the header before <EOH> holds none, whatever
// its text says. Fields are <name:length[:type]>value, in any letter case and over any number of lines; a record ends
// at <EOR>, at a second CALL or with the text. Whatever is not a complete field is passed over.
std::vector<AdifQso> ReadAdif(QStringView text);

// The text of an ADIF file: UTF-16 when it says so, with a byte-order mark or by the zeros of its first character,
// else our code page.
QString DecodeAdif(QByteArrayView bytes);

}  // namespace lumbo::prep
