/*
 * Decodes hexadecimal text and computes a table-driven CRC-32 and a 31-based hash over bytes. The
 * lookup table is built at compile time. The decoder fills a local buffer and hands it over only
 * once every digit has been accepted.
 */
#include "core/prime/ByteArrayUtil.h"

#include <QDebug>

#include <array>

namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Each entry is the result of eight shift steps on one byte value, so crc32() needs a single
// lookup per byte.
constexpr std::array<quint32, 256> makeCrc32Table() {
  std::array<quint32, 256> table{};
  for (quint32 i = 0; i < 256; ++i) {
    quint32 c = i;
    for (int bit = 0; bit < 8; ++bit)
      c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
    table[i] = c;
  }
  return table;
}

constexpr std::array<quint32, 256> kCrc32Table = makeCrc32Table();

}  // namespace

bool ByteArrayUtil::fromHex(const QByteArray& hexEncoded, QByteArray* out) {
  if (hexEncoded.size() % 2 != 0) {
    qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
    return false;
  }
  QByteArray decoded(hexEncoded.size() / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < decoded.size(); ++i) {
    const int high = hexDigitValue(hexEncoded.at(2 * i));
    const int low = hexDigitValue(hexEncoded.at(2 * i + 1));
    if (high < 0 || low < 0) {
      qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
      return false;
    }
    // The first digit is the upper half: "4f" gives 4 and 15, so (4 << 4) | 15 = 79.
    decoded[i] = char((high << 4) | low);
  }
  *out = decoded;
  return true;
}

quint32 ByteArrayUtil::crc32(const void* data, unsigned int length) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Starting from all ones makes leading zero bytes change the result. With length 0 the final
  // inversion gives 0.
  quint32 crc = 0xFFFFFFFFu;
  for (unsigned int i = 0; i < length; ++i)
    crc = kCrc32Table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

quint32 ByteArrayUtil::crc32(const QByteArray& data) {
  return crc32(data.constData(), static_cast<unsigned int>(data.size()));
}

qint64 ByteArrayUtil::int64HashCode(const QByteArray& data) {
  // Unsigned, so that overflow wraps with defined behaviour. Bytes count as signed on every
  // platform: 0x01, 0xFF gives 1 * 31 - 1 = 30.
  quint64 hash = 0;
  for (char c : data)
    hash = hash * 31u + static_cast<quint64>(static_cast<qint64>(static_cast<signed char>(c)));
  return static_cast<qint64>(hash);
}
