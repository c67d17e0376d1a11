#pragma once
// Users' pictures and the user search's thumbnails as the server sends them, each decoded once for
// the whole process by UserPictureDecoder, aside on the pool of decoded pictures (DecodedPictures),
// and kept within MaxKeptBytes: the cache of plain pictures, the decorated pictures, the user
// search and the calls that ask for the same bytes share one decoding and one picture. A picture
// is known by its bytes' size and a hash of them seeded anew at each start of the program.
// A refusal is logged once, as a warning with UserPictureDecoder's outcome name.
#include <QByteArray>
#include <QFuture>
#include <QImage>

#include <functional>

#include "core/safe_picture/DecodedPictures.h"

class QObject;

class DecodedUserPictures {
 public:
  static constexpr qsizetype MaxKeptBytes = 64 * 1024 * 1024;

  using State = DecodedPictures::State;
  using Outcome = DecodedPictures::Outcome;

  // Known, or being decoded on the pool; no bytes are refused at once. Any thread.
  static Outcome decodeAside(const QByteArray& bytes);
  // Calls done with the picture (null when refused) on the receiver's thread once the decoding has
  // finished; never when the receiver is destroyed first.
  static void whenDecoded(const QFuture<QImage>& decoding, QObject* receiver,
                          std::function<void(const QImage&)> done);
  // What the store keeps now.
  static qsizetype keptBytes();
};
