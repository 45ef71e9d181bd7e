#include "platform/text_encoding.h"

#include <string_view>

namespace lumbo {
namespace {

// Bytes 0x80 to 0x9F, where the code page differs from Latin-1. Its five gaps stand for themselves.
constexpr char16_t kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

bool IsSpecial(char16_t code) { return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size(); }

char EncodeCharacter(char16_t code) {
  if (code <= 0xFF && !IsSpecial(code)) return static_cast<char>(code);
  const auto place = kSpecials.find(code);
  return place == std::u16string_view::npos ? '?' : static_cast<char>(kFirstSpecial + place);
}

char* EncodeInto(char* out, QStringView text) {
  const char16_t* const end = text.utf16() + text.size();
  for (const char16_t* in = text.utf16(); in != end; ++in) {
    *out++ = *in < kFirstSpecial ? static_cast<char>(*in) : EncodeCharacter(*in);
  }
  return out;
}

}  // namespace

QString DecodeText(QByteArrayView bytes) {
  QString text = QString::fromLatin1(bytes);
  qsizetype place = 0;
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= kFirstSpecial && IsSpecial(code)) text[place] = kSpecials[code - kFirstSpecial];
    ++place;
  }
  return text;
}

QByteArray EncodeText(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  EncodeInto(bytes.data(), text);
  return bytes;
}

QStringList DecodeLines(QByteArrayView bytes) {
  QStringList lines;
  const char* const end = bytes.end();
  for (const char* next = bytes.begin(); next != end;) {
    const char* const start = next;
    while (next != end && *next != '\r' && *next != '\n') ++next;
    lines.append(DecodeText({start, next}));
    if (next == end) break;
    if (*next++ == '\r' && next != end && *next == '\n') ++next;
  }
  return lines;
}

QByteArray EncodeLines(const QStringList& lines) {
  qsizetype size = 0;
  for (const QString& line : lines) size += line.size() + 2;
  QByteArray bytes(size, Qt::Uninitialized);
  char* out = bytes.data();
  for (const QString& line : lines) {
    out = EncodeInto(out, line);
    *out++ = '\r';
    *out++ = '\n';
  }
  return bytes;
}

}  // namespace lumbo
