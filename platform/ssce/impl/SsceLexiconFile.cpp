/*
 * Reads and writes word lists as plain text or in a compressed form. The encoder sorts the words,
 * drops repeats and stores each as a difference from the one before; the decoder rebuilds them in
 * the same order and refuses data that breaks the encoder's rules. Both file writers build the
 * whole content in memory and share one routine that saves it.
 */
#include "platform/ssce/SsceLexiconFile.h"

#include <QSaveFile>

#include <algorithm>

namespace {

const QByteArray kCompressedMagic = QByteArrayLiteral("QCLX");
constexpr char kCompressedVersion = 1;
// Magic, version byte and word count; the deflated body starts right after.
constexpr int kCompressedHeaderSize = 4 + 1 + 4;
// Deflate cannot expand more than about 1,000 times; a larger claimed size is a broken file, and
// the claim must not make us allocate it.
constexpr qint64 kMaxInflationRatio = 1100;
constexpr qint64 kMaxBodySize = 512LL * 1024 * 1024;

// Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes 0xAC
// 0x02.
void appendVarint(QByteArray* out, quint32 value) {
  while (value >= 0x80) {
    out->append(char((value & 0x7f) | 0x80));
    value >>= 7;
  }
  out->append(char(value));
}

// Moves *pos past the bytes it reads. Fails when the data ends inside a number or a fifth byte
// still asks for more.
bool readVarint(const QByteArray& in, qsizetype* pos, quint32* value) {
  quint32 result = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    if (*pos >= in.size()) return false;
    const quint8 byte = quint8(in.at((*pos)++));
    result |= quint32(byte & 0x7f) << shift;
    if (!(byte & 0x80)) {
      *value = result;
      return true;
    }
  }
  return false;
}

void appendUInt32(QByteArray* out, quint32 value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->append(char((value >> shift) & 0xff));
}

quint32 readUInt32(const QByteArray& in, qsizetype pos) {
  quint32 value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | quint8(in.at(pos + i));
  return value;
}

// Units the two words share at their start, never ending inside a surrogate pair, so that the
// rest stays valid UTF-16 on its own.
qsizetype sharedPrefixUnits(const QString& a, const QString& b) {
  const qsizetype limit = std::min(a.size(), b.size());
  qsizetype n = 0;
  while (n < limit && a.at(n) == b.at(n)) ++n;
  // Two emoji can share a high surrogate and differ in the low one: one unit matches, and n goes
  // back to 0.
  if (n > 0 && a.at(n - 1).isHighSurrogate()) --n;
  return n;
}

bool writeFile(const QByteArray& data, const QString& path, QString* errorText) {
  QSaveFile file(path);
  // The data reaches the target path only at commit(), so a failed write leaves an existing file
  // untouched.
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    if (errorText) *errorText = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

QStringList SsceLexiconFile::parseWordList(const QByteArray& utf8) {
  QString text = QString::fromUtf8(utf8);
  if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);
  QStringList words;
  for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    // Trimming also removes the CR of a CR LF ending.
    const QStringView word = line.trimmed();
    if (!word.isEmpty()) words.append(word.toString());
  }
  return words;
}

QByteArray SsceLexiconFile::encodeCompressed(const QStringList& words) {
  QStringList sorted;
  for (const QString& word : words) {
    if (!word.isEmpty()) sorted.append(word);
  }
  // QString's own order, by UTF-16 units, is the one the decoder checks with the same operator; a
  // locale-aware sort would make files it refuses.
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

  QByteArray body;
  QString previous;
  for (const QString& word : sorted) {
    // After "care", "cart" shares 3 units and stores 3, 1 and "t". The shared length counts UTF-16
    // units, the rest counts UTF-8 bytes.
    const qsizetype shared = sharedPrefixUnits(previous, word);
    const QByteArray rest = word.mid(shared).toUtf8();
    appendVarint(&body, quint32(shared));
    appendVarint(&body, quint32(rest.size()));
    body.append(rest);
    previous = word;
  }
  QByteArray out = kCompressedMagic;
  out.append(kCompressedVersion);
  appendUInt32(&out, quint32(sorted.size()));
  // qCompress puts the unpacked size in front as four big-endian bytes, which the decoder reads
  // before unpacking.
  out.append(qCompress(body, 9));
  return out;
}

// Fills *words only once the whole file has passed; on false the caller's list is unchanged.
bool SsceLexiconFile::decodeCompressed(const QByteArray& data, QStringList* words) {
  if (data.size() < kCompressedHeaderSize + 4 || !data.startsWith(kCompressedMagic) ||
      data.at(4) != kCompressedVersion) {
    return false;
  }
  const quint32 count = readUInt32(data, 5);
  const QByteArray deflated = data.mid(kCompressedHeaderSize);
  const qint64 claimedSize = readUInt32(deflated, 0);
  // Checked before unpacking: 100 deflated bytes may claim at most 110,000.
  if (claimedSize > kMaxBodySize || claimedSize > qint64(deflated.size()) * kMaxInflationRatio) return false;
  const QByteArray body = qUncompress(deflated);
  if (body.size() != claimedSize) return false;
  // Every entry takes at least three bytes: two lengths and one byte of its own.
  if (qint64(count) * 3 > body.size()) return false;

  QStringList result;
  result.reserve(count);
  QString previous;
  qsizetype pos = 0;
  for (quint32 i = 0; i < count; ++i) {
    quint32 shared = 0;
    quint32 restSize = 0;
    if (!readVarint(body, &pos, &shared) || !readVarint(body, &pos, &restSize)) return false;
    // An empty rest would make the word a prefix of the one before, or equal to it, and so out of
    // order.
    if (shared > quint32(previous.size()) || restSize == 0 || restSize > quint32(body.size() - pos)) return false;
    const QByteArray restBytes = body.mid(pos, restSize);
    pos += restSize;
    const QString rest = QString::fromUtf8(restBytes);
    // Broken bytes decode to replacement characters, which do not encode back to the same bytes.
    if (rest.toUtf8() != restBytes) return false;  // not valid UTF-8
    QString word = previous.left(shared) + rest;
    if (!result.isEmpty() && !(previous < word)) return false;  // out of order or repeated
    result.append(word);
    previous = std::move(word);
  }
  // Bytes left after the last counted word mean that count and body disagree.
  if (pos != body.size()) return false;
  *words = std::move(result);
  return true;
}

bool SsceLexiconFile::writeCompressed(const QStringList& words, const QString& path, QString* errorText) {
  return writeFile(encodeCompressed(words), path, errorText);
}

// Keeps order and repeats, unlike the compressed form; an empty word becomes a blank line, which
// parseWordList() skips.
bool SsceLexiconFile::writeText(const QStringList& words, const QString& path, QString* errorText) {
  QByteArray data;
  for (const QString& word : words) {
    data.append(word.toUtf8());
    data.append('\n');
  }
  return writeFile(data, path, errorText);
}
