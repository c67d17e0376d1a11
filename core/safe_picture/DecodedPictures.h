#pragma once
// Pictures from outside decoded once for the whole process: a key names what its bytes hold, and
// the same key gives the same picture, or the same refusal, to every asker, however many ask while
// it is decoded. What is known is kept within the store's bound of bytes (a refusal weighs its
// key), the least recently asked for going first; a picture heavier than the whole bound is
// refused once decoded, and remembered as such, instead of being decoded again at each request.
//
// A picture just within SafePicture's bounds costs about half a second and a hundred megabytes
// while it is decoded, so every store decodes aside on one pool of its own, MaxDecodesAtOnce
// threads for the whole process: however many pictures arrive at once, only that many are being
// decoded (the others wait in the queue as their key and a way to make their bytes). A thread
// that needs a picture at once decodes it itself, or waits for the decoding under way.
// Everything here may run on any thread.
#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QThreadPool;

class DecodedPictures {
 public:
  static constexpr int MaxDecodesAtOnce = 2;

  // The bytes to decode, made where the decoding runs: unpacking them may cost as much as
  // decoding them.
  using Bytes = std::function<QByteArray()>;
  // Bytes to a picture, null when refused; run on any thread.
  using Decoder = std::function<QImage(const QByteArray&)>;

  enum class State {
    Decoded,   // image holds the picture
    Refused,   // no picture: the bytes decode to none, are refused before any decoder, or to more than the bound
    Decoding,  // decoding holds the picture once decoded (null when refused)
  };
  struct Outcome {
    State state = State::Refused;
    QImage image;
    QFuture<QImage> decoding;
  };

  DecodedPictures(qsizetype maxKeptBytes, Decoder decoder);
  ~DecodedPictures();
  DecodedPictures(const DecodedPictures&) = delete;
  DecodedPictures& operator=(const DecodedPictures&) = delete;

  // Known, or decoded on the calling thread now (null when refused), which every other asker
  // meanwhile waits for; one being decoded is waited for (one the pool has not started yet runs
  // here).
  QImage decodeHere(const QString& key, const Bytes& bytes);
  // Known, or being decoded on the pool, by this call when nobody started it yet.
  Outcome decodeAside(const QString& key, const Bytes& bytes);

  // What the store keeps now, in the bytes its bound counts.
  qsizetype keptBytes() const;

  // The pool that decodes aside for every store.
  static QThreadPool* pool();
  // How many decodes of every store ran at once at most, here and aside, since the last reset; and
  // how many have run since the program started.
  static int mostDecodesAtOnce();
  static void resetMostDecodesAtOnce();
  static qint64 decodeCount();

 private:
  struct Data;
  // Shared with the decodings it started, which may outlive it at the program's end.
  std::shared_ptr<Data> d;
};
