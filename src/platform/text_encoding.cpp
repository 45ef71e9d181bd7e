/*
 * Converts between UTF-16 text and the one-byte code page, for whole texts and for lists of lines.
 * Both directions use the same table for the bytes that differ from Latin-1, so they stay each
 * other's inverse. One UTF-16 unit always matches one byte: the encoders size their buffers by
 * that before they write, and nothing checks the bounds afterwards.
 */
#include "platform/text_encoding.h"

#include <algorithm>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumbo {
namespace {

// Bytes 0x80 to 0x9F, where the code page differs from Latin-1. Its five gaps stand for themselves.
constexpr char16_t kFirstSpecial = 0x80;
// The place in the table is the byte less 0x80, so the order matters: "€" at 0 is byte 0x80, "™"
// at 0x19 is byte 0x99.
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

bool IsSpecial(char16_t code) { return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size(); }

char EncodeCharacter(char16_t code) {
  if (code <= 0xFF && !IsSpecial(code)) return static_cast<char>(code);
  const auto place = kSpecials.find(code);
  return place == std::u16string_view::npos ? '?' : static_cast<char>(kFirstSpecial + place);
}

char* EncodeSlowly(char* out, const char16_t* in, const char16_t* end) {
  for (; in != end; ++in) *out++ = *in < kFirstSpecial ? static_cast<char>(*in) : EncodeCharacter(*in);
  return out;
}

// Nearly every character of our files is ASCII, and a ranking is rewritten whole after every click, so runs of ASCII
// go sixteen at a time.
char* EncodeInto(char* out, QStringView text) {
  const char16_t* in = text.utf16();
  const char16_t* const end = in + text.size();
#if defined(__SSE2__)
  constexpr qsizetype kRun = 16;
  for (; end - in >= kRun; in += kRun, out += kRun) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + kRun / 2));
    // A bit left by this mask means that one of the sixteen units is 0x80 or more. Without any,
    // packing to bytes cannot saturate and loses nothing.
    const __m128i high = _mm_and_si128(_mm_or_si128(first, second), _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
    } else {
      // The returned end is not needed: exactly sixteen bytes are written, and the loop moves on
      // by as many.
      EncodeSlowly(out, in, in + kRun);
    }
  }
#endif
  // Takes the last units, fewer than sixteen, or the whole text without SSE2.
  return EncodeSlowly(out, in, end);
}

// Whether any byte is above 0x7F.
bool HasHighBytes(QByteArrayView bytes) {
  const char* in = bytes.data();
  const char* const end = in + bytes.size();
#if defined(__SSE2__)
  constexpr qsizetype kRun = 16;
  for (; end - in >= kRun; in += kRun) {
    // The mask gathers the top bit of each byte, so it is zero for pure ASCII.
    if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))) != 0) return true;
  }
#endif
  return std::any_of(in, end, [](char byte) { return static_cast<unsigned char>(byte) >= kFirstSpecial; });
}

}  // namespace

QString DecodeText(QByteArrayView bytes) {
  QString text = QString::fromLatin1(bytes);
  if (!HasHighBytes(bytes)) return text;
  qsizetype place = 0;
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    // Latin-1 decoding has put each byte at its own index, so only this range needs correcting:
    // 0x93 takes entry 0x13, "“".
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
    // CR LF is stepped over as one end, so "a\r\n\r\nb" gives "a", "" and "b". An end at the very
    // end of the bytes starts no further line, and empty input gives no lines.
    if (*next++ == '\r' && next != end && *next == '\n') ++next;
  }
  return lines;
}

QByteArray EncodeLines(const QStringList& lines) {
  qsizetype size = 0;
  // Two more for the CR LF that every line gets, the last one too.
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
