#include "platform/audio/WavFile.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
constexpr int kRiffHeaderSize = 12;
constexpr int kChunkHeaderSize = 8;
constexpr int kMinFmtSize = 16;
constexpr int kExtensibleFmtSize = 40;
// Far above any sound effect; keeps a hostile header from asking for absurd rates.
constexpr quint32 kMaxSampleRate = 384000;
constexpr quint16 kMaxChannels = 32;

quint16 readU16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 readU32(const char* p) { return qFromLittleEndian<quint32>(p); }

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

bool parseFmt(const char* p, quint32 size, PlatformAudioFormat* format, QString* error) {
  if (size < kMinFmtSize) return fail(error, QStringLiteral("The format chunk is too short."));
  quint16 tag = readU16(p);
  const quint16 channels = readU16(p + 2);
  const quint32 rate = readU32(p + 4);
  const quint16 blockAlign = readU16(p + 12);
  const quint16 bits = readU16(p + 14);
  if (tag == kFormatExtensible) {
    if (size < kExtensibleFmtSize) return fail(error, QStringLiteral("The extensible format chunk is too short."));
    // The sub-format GUID starts with the plain format tag.
    tag = readU16(p + 24);
  }
  PlatformAudioFormat::SampleType type = PlatformAudioFormat::SampleType::Unknown;
  if (tag == kFormatPcm && bits == 16) type = PlatformAudioFormat::SampleType::Int16;
  if (tag == kFormatFloat && bits == 32) type = PlatformAudioFormat::SampleType::Float32;
  if (type == PlatformAudioFormat::SampleType::Unknown) {
    return fail(error, QStringLiteral("Unsupported sample encoding %1 with %2 bits.").arg(tag).arg(bits));
  }
  if (channels == 0 || channels > kMaxChannels || rate == 0 || rate > kMaxSampleRate) {
    return fail(error, QStringLiteral("Unsupported layout: %1 channels at %2 Hz.").arg(channels).arg(rate));
  }
  const PlatformAudioFormat result(int(rate), channels, type);
  if (blockAlign != result.bytesPerFrame()) {
    return fail(error, QStringLiteral("The block size %1 does not match the format.").arg(blockAlign));
  }
  *format = result;
  return true;
}

}  // namespace

bool WavFile::decode(const QByteArray& bytes, WavSound* sound, QString* error) {
  const char* base = bytes.constData();
  const qint64 size = bytes.size();
  if (size < kRiffHeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
    return fail(error, QStringLiteral("Not a RIFF WAVE file."));
  }
  PlatformAudioFormat format;
  bool haveFormat = false;
  qint64 pos = kRiffHeaderSize;
  while (pos + kChunkHeaderSize <= size) {
    const QByteArray id(base + pos, 4);
    const quint32 chunkSize = readU32(base + pos + 4);
    const qint64 body = pos + kChunkHeaderSize;
    const qint64 available = size - body;
    if (id == "fmt ") {
      if (chunkSize > available) return fail(error, QStringLiteral("The format chunk is truncated."));
      if (!parseFmt(base + body, chunkSize, &format, error)) return false;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return fail(error, QStringLiteral("The data chunk comes before the format chunk."));
      // Writers that stream often leave the size open; take what the file holds.
      const qint64 dataSize = qMin<qint64>(chunkSize, available);
      const qint64 whole = dataSize - dataSize % format.bytesPerFrame();
      sound->format = format;
      sound->data = QByteArray(base + body, whole);
      return true;
    }
    // Chunks are padded to an even size.
    pos = body + qint64(chunkSize) + (chunkSize & 1);
  }
  return fail(error, haveFormat ? QStringLiteral("The file has no data chunk.")
                                : QStringLiteral("The file has no format chunk."));
}

bool WavFile::read(const QString& path, WavSound* sound, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return fail(error, QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
  }
  return decode(file.readAll(), sound, error);
}

QByteArray WavFile::encode(const WavSound& sound) {
  const bool isFloat = sound.format.sampleType == PlatformAudioFormat::SampleType::Float32;
  const quint32 dataSize = quint32(sound.data.size());
  QByteArray out;
  out.reserve(44 + sound.data.size());
  auto u16 = [&out](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  auto u32 = [&out](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  out.append("RIFF");
  u32(36 + dataSize);
  out.append("WAVEfmt ");
  u32(16);
  u16(isFloat ? kFormatFloat : kFormatPcm);
  u16(quint16(sound.format.channelCount));
  u32(quint32(sound.format.sampleRate));
  u32(quint32(sound.format.sampleRate * sound.format.bytesPerFrame()));
  u16(quint16(sound.format.bytesPerFrame()));
  u16(quint16(sound.format.bytesPerSample() * 8));
  out.append("data");
  u32(dataSize);
  out.append(sound.data);
  return out;
}
