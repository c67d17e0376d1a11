#pragma once
// The debug text of something that holds a secret tells nothing of it: what differs only in that
// secret prints the same text, whether the secrets are of the same length or not, and no text holds
// one, as it is or as the hex of its bytes. Where the text names a secret by its length, it shows
// that length and still nothing of the secret itself.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace test_support {

// Two of equal length, a shorter and a longer one, and none.
inline const QString kSecrets[] = {QStringLiteral("Secret-Alpha-1"), QStringLiteral("Secret-Omega-2"),
                                   QStringLiteral("S3"), QStringLiteral("A-much-longer-secret-of-forty-characters"),
                                   QString()};

// A secret that goes as bytes.
inline QByteArray secretBytes(const QString& secret) { return secret.toUtf8(); }

struct SecretTextCase {
  const char* holder;
  std::function<QString(const QString& secret)> textWith;
};

template <typename Cases>
void expectTheSameTextWhateverTheSecret(const Cases& cases) {
  for (const SecretTextCase& c : cases) {
    SCOPED_TRACE(c.holder);
    const QString first = c.textWith(kSecrets[0]);
    for (const QString& secret : kSecrets) {
      const QString text = c.textWith(secret);
      EXPECT_EQ(text, first) << "secret of length " << secret.length();
      if (!secret.isEmpty()) {
        EXPECT_FALSE(text.contains(secret)) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(secretBytes(secret).toHex()))) << text.toStdString();
      }
    }
  }
}

// A text that shows the secret's length: expectedFor gives the whole text for a secret of that many
// characters (the secrets are ASCII, so as many bytes).
struct SecretLengthCase {
  const char* holder;
  std::function<QString(const QString& secret)> textWith;
  std::function<QString(qsizetype length)> expectedFor;
};

template <typename Cases>
void expectOnlyTheLengthOfTheSecret(const Cases& cases) {
  for (const SecretLengthCase& c : cases) {
    SCOPED_TRACE(c.holder);
    for (const QString& secret : kSecrets) {
      const QString text = c.textWith(secret);
      EXPECT_EQ(text, c.expectedFor(secret.length())) << "secret of length " << secret.length();
      if (!secret.isEmpty()) {
        EXPECT_FALSE(text.contains(secret)) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(secretBytes(secret).toHex()))) << text.toStdString();
      }
    }
  }
}

}  // namespace test_support
