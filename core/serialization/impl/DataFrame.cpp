#include "core/serialization/DataFrame.h"

#include <QByteArrayView>
#include <QDebug>

#include <array>
#include <cstring>

#include "core/serialization/impl/LittleEndian.h"

using serialization_impl::loadLittleEndian;
using serialization_impl::storeLittleEndian;

namespace {

constexpr char kSignature[] = "XPDEVDF:";
constexpr qsizetype kSignatureSize = sizeof(kSignature) - 1;
constexpr qsizetype kLengthOffset = kSignatureSize;
constexpr qsizetype kChecksumOffset = kLengthOffset + 4;
static_assert(kChecksumOffset + 4 == DataFrame::HeaderSize);

QByteArrayView signatureView() { return QByteArrayView(kSignature, kSignatureSize); }

// The checksum folds eight bytes per step, h * 31^8 + b0 * 31^7 + ... + b7, which equals eight
// single steps modulo 2^32 but lets the multiplications run in parallel.
constexpr std::array<quint32, 9> powersOf31() {
  std::array<quint32, 9> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < powers.size(); ++i) {
    powers[i] = powers[i - 1] * 31u;
  }
  return powers;
}
constexpr std::array<quint32, 9> kPowers = powersOf31();

inline quint32 signedByte(char byte) { return quint32(qint32(static_cast<signed char>(byte))); }

// Drops all but the longest tail that is a beginning of the signature: those bytes may still start
// a frame once the rest arrives, nothing before them can.
void dropBytesWithoutSignature(QByteArray* buffer) {
  qsizetype keep = qMin(buffer->size(), kSignatureSize - 1);
  while (keep > 0 && !buffer->endsWith(QByteArrayView(kSignature, keep))) {
    --keep;
  }
  const qsizetype dropped = buffer->size() - keep;
  if (dropped > 0) {
    qCritical() << "Data frame signature not found;" << dropped << "bytes ignored.";
    buffer->remove(0, dropped);
  }
}

}  // namespace

const QByteArray DataFrameSignature = QByteArray(kSignature, kSignatureSize);

int DataFrame::checksum(const QByteArray& data) {
  const char* bytes = data.constData();
  const qsizetype size = data.size();
  quint32 h = 0;
  qsizetype i = 0;
  for (; i + 8 <= size; i += 8) {
    h = h * kPowers[8] + signedByte(bytes[i]) * kPowers[7] + signedByte(bytes[i + 1]) * kPowers[6] +
        signedByte(bytes[i + 2]) * kPowers[5] + signedByte(bytes[i + 3]) * kPowers[4] +
        signedByte(bytes[i + 4]) * kPowers[3] + signedByte(bytes[i + 5]) * kPowers[2] +
        signedByte(bytes[i + 6]) * kPowers[1] + signedByte(bytes[i + 7]);
  }
  for (; i < size; ++i) {
    h = h * 31u + signedByte(bytes[i]);
  }
  return int(h);
}

QByteArray DataFrame::toByteArray() const {
  QByteArray frame(HeaderSize + m_data.size(), Qt::Uninitialized);
  char* out = frame.data();
  std::memcpy(out, kSignature, kSignatureSize);
  storeLittleEndian(qint32(m_data.size()), out + kLengthOffset);
  storeLittleEndian(qint32(checksum(m_data)), out + kChecksumOffset);
  if (!m_data.isEmpty()) {
    std::memcpy(out + HeaderSize, m_data.constData(), size_t(m_data.size()));
  }
  return frame;
}

QString DataFrame::toString() const {
  if (m_isNull) {
    return QStringLiteral("DataFrame[Null]");
  }
  return QLatin1String("DataFrame[m_data.length()=") + QString::number(m_data.size()) +
         QLatin1String(", checksum(m_data)=") + QString::number(checksum(m_data), 16) + QLatin1Char(']');
}

DataFrame DataFrame::readFrom(QByteArray* buffer, int maxDataLength) { return readFrom(buffer, maxDataLength, nullptr); }

DataFrame DataFrame::readFrom(QByteArray* buffer, int maxDataLength, QList<Oversized>* oversized) {
  // Every pass either returns or removes at least eight bytes, so the loop ends; it is a loop
  // rather than a recursion so that a long run of bad headers costs no stack.
  for (;;) {
    if (buffer->isEmpty()) {
      return DataFrame();
    }
    const qsizetype signatureAt = buffer->indexOf(signatureView());
    if (signatureAt < 0) {
      dropBytesWithoutSignature(buffer);
      return DataFrame();
    }
    if (signatureAt > 0) {
      qCritical() << "Data frame signature" << DataFrameSignature << "found at index" << signatureAt
                  << "while expected at zero index. All previous data will be ignored.";
      buffer->remove(0, signatureAt);
    }
    if (buffer->size() < HeaderSize) {
      return DataFrame();
    }
    const qint32 dataLength = loadLittleEndian<qint32>(buffer->constData() + kLengthOffset);
    if (dataLength < 0 || dataLength > maxDataLength) {
      qCritical() << "Invalid dataLength:" << dataLength;
      if (oversized && dataLength > maxDataLength)
        oversized->append(Oversized{dataLength, buffer->mid(HeaderSize, Oversized::DataStartSize)});
      buffer->remove(0, kSignatureSize);
      continue;
    }
    if (buffer->size() < HeaderSize + qint64(dataLength)) {
      return DataFrame();
    }
    const qint32 expectedChecksum = loadLittleEndian<qint32>(buffer->constData() + kChecksumOffset);
    QByteArray data(buffer->constData() + HeaderSize, dataLength);
    buffer->remove(0, HeaderSize + dataLength);
    const int actualChecksum = checksum(data);
    if (actualChecksum == expectedChecksum) {
      return DataFrame(data);
    }
    // Frames already complete behind the damaged one are read now, not when more bytes arrive.
    qCritical() << "Wrong checksum:" << actualChecksum << ", while" << expectedChecksum << "expected";
  }
}
