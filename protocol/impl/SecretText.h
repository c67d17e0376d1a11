#pragma once
// What a debug text shows in place of a secret that its entry names by the field alone: the
// secret's length, never its contents.
#include <QByteArray>
#include <QString>

namespace protocol_impl {

class SecretText {
 public:
  SecretText() = delete;

  // "<masked, 16 bytes>".
  static QString maskedBytes(const QByteArray& secret);
  // "<masked, 64 characters>".
  static QString maskedCharacters(const QString& secret);
};

}  // namespace protocol_impl
