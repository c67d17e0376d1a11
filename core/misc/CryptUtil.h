#pragma once
#include <QByteArray>

#include <memory>

class CryptUtil {
 public:
  CryptUtil() = delete;

  // SHA-1 of the eight bytes of the number, least significant first.
  static QByteArray sha1Hash(long long value);
  static QByteArray sha1Hash(const QByteArray& data);
};

// The SHA-1 of bytes handed over a piece at a time, equal to sha1Hash of them all at once: bytes
// made only to be hashed need not be held whole.
class Sha1Digest {
 public:
  Sha1Digest();
  ~Sha1Digest();
  Sha1Digest(const Sha1Digest&) = delete;
  Sha1Digest& operator=(const Sha1Digest&) = delete;

  void add(const QByteArray& bytes);
  // Once: the digest of everything added.
  QByteArray result();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};
