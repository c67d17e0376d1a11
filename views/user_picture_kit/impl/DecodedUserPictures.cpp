/*
 * Connects the decoder with one store shared by the process. Bytes are turned into a key, the
 * store decodes what it does not know, and a watcher carries the finished picture to the
 * receiver's thread.
 */
#include "views/user_picture_kit/DecodedUserPictures.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QHashSeed>

#include "views/user_picture_kit/UserPictureDecoder.h"

namespace {

// Empty bytes give a null image without a warning.
QImage decodedUserPicture(const QByteArray& bytes) {
  UserPictureDecoder::Outcome outcome = UserPictureDecoder::Outcome::Decoded;
  QImage image = UserPictureDecoder::decode(bytes, &outcome);
  if (outcome != UserPictureDecoder::Outcome::Decoded && outcome != UserPictureDecoder::Outcome::NoBytes)
    qWarning() << "User picture refused:" << UserPictureDecoder::outcomeName(outcome);
  return image;
}

DecodedPictures& store() {
  static DecodedPictures shared(DecodedUserPictures::MaxKeptBytes, &decodedUserPicture);
  return shared;
}

QString keyOf(const QByteArray& bytes) {
  // 5120 bytes with hash 77 give "5120 77"; the space keeps the two numbers from running together.
  return QString::number(bytes.size()) + QLatin1Char(' ') +
         QString::number(qHash(bytes, size_t(QHashSeed::globalSeed())));
}

}  // namespace

DecodedUserPictures::Outcome DecodedUserPictures::decodeAside(const QByteArray& bytes) {
  if (bytes.isEmpty()) return Outcome();
  // The lambda holds its own reference to the bytes, so they stay alive after the caller's array
  // is gone.
  return store().decodeAside(keyOf(bytes), [bytes] { return bytes; });
}

void DecodedUserPictures::whenDecoded(const QFuture<QImage>& decoding, QObject* receiver,
                                      std::function<void(const QImage&)> done) {
  // A child: a receiver destroyed meanwhile takes it along.
  auto* watcher = new QFutureWatcher<QImage>(receiver);
  QObject::connect(watcher, &QFutureWatcherBase::finished, receiver, [watcher, done = std::move(done)] {
    const QFuture<QImage> future = watcher->future();
    // Deferred, because the watcher is still emitting the signal handled here.
    watcher->deleteLater();
    // A cancelled future can finish without a result, and result() must not be called then.
    done(future.resultCount() > 0 ? future.result() : QImage());
  });
  // Set after connecting, so that a decoding already finished is reported too.
  watcher->setFuture(decoding);
}

qsizetype DecodedUserPictures::keptBytes() { return store().keptBytes(); }
