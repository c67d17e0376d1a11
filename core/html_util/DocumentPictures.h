#pragma once
// The pictures from outside that documents show ("data:" URLs, web images), each decoded once for
// every document of the process: a key names what its bytes hold (a "data:" URL holds its picture
// whole; a web address with the bytes fetched from it), and the same key gives the same picture,
// or the same refusal, wherever it is asked for. A picture being decoded is decoded once, however
// many ask meanwhile. What is known is kept within MaxKeptBytes (a refusal weighs its key), the
// least recently asked for going first.
//
// A picture from another user may take far more than a frame to decode, so a view asks for it to
// be decoded aside, on the global thread pool, and shows its placeholder until then.
// Everything here may run on any thread.
#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QString>

#include <functional>

class QUrl;

class DocumentPictures {
 public:
  static constexpr qsizetype MaxKeptBytes = 64 * 1024 * 1024;

  // The bytes to decode, made where the decoding runs: unpacking them may cost as much as
  // decoding them.
  using Bytes = std::function<QByteArray()>;

  enum class State {
    Decoded,   // image holds the picture
    Refused,   // no picture: the bytes decode to none, or are refused before any decoder
    Decoding,  // decoding holds the picture once decoded (null when refused)
  };
  struct Outcome {
    State state = State::Refused;
    QImage image;
    QFuture<QImage> decoding;
  };

  // Known, or decoded on the calling thread now (null when refused); one being decoded aside is
  // waited for.
  static QImage decodeHere(const QString& key, const Bytes& bytes);
  // Known, or being decoded on the global thread pool, by this call when nobody started it yet.
  static Outcome decodeAside(const QString& key, const Bytes& bytes);

  // A web picture's key: its address and its bytes, which a later fetch of the address may change.
  static QString webPictureKey(const QUrl& url, const QByteArray& bytes);
};
