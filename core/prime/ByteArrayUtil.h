#pragma once
#include <QByteArray>

class ByteArrayUtil {
 public:
  ByteArrayUtil() = delete;

  // Strict hex decoding (two digits per byte, either case). Logs and gives false, out untouched,
  // on odd length or a non-hex pair.
  static bool fromHex(const QByteArray& hexEncoded, QByteArray* out);
  // IEEE 802.3 CRC-32; 0 for empty input.
  static quint32 crc32(const void* data, unsigned int length);
  static quint32 crc32(const QByteArray& data);
  // hash = hash * 31 + (signed byte), wrapping.
  static qint64 int64HashCode(const QByteArray& data);
};
