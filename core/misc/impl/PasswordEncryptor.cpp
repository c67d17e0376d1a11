#include "core/misc/PasswordEncryptor.h"

#include "core/misc/JavaRandom.h"
#include "core/prime/Scalars.h"
#include "core/prime/StringUtil.h"

namespace {

// Starting value of the key stream. Passwords already stored unscramble only under this value:
// never change it. It is not a secret (see the header).
constexpr qint32 kKeyStreamStart = 1540370237;

constexpr int kBase = 36;

// Offsets D(0), D(1), ... of the key stream; each depends only on its position.
class KeyStream {
 public:
  int nextOffset() {
    JavaRandom random(m_key);  // the 32-bit key widened with its sign
    m_key = random.nextInt32();
    const int remainder = m_key % 65536;  // truncating: takes the sign of the key
    return remainder < 0 ? -remainder : remainder;
  }

 private:
  qint32 m_key = kKeyStreamStart;
};

}  // namespace

QString PasswordEncryptor::encryptPassword(const QString& password) {
  KeyStream keys;
  QString out;
  for (const QChar unit : password) {
    const QString digits = QString::number(int(unit.unicode()) + keys.nextOffset(), kBase);
    out += QString::number(digits.size(), kBase) + digits;
  }
  return StringUtil::reversed(out);
}

QString PasswordEncryptor::decryptPassword(const QString& scrambled) {
  const QString text = StringUtil::reversed(scrambled);
  KeyStream keys;
  QString result;
  qsizetype position = 0;
  while (position < text.size()) {
    int count = 0;
    if (!Scalars::fromString(text.mid(position, 1), &count, kBase)) return QString();
    int value = 0;
    if (!Scalars::fromString(text.mid(position + 1, count), &value, kBase)) return QString();
    result += QChar(char16_t(quint32(value - keys.nextOffset()) & 0xFFFF));
    position += count + 1;
  }
  return result;
}
