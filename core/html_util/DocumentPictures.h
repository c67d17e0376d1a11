#pragma once
// The pictures from outside that documents show ("data:" URLs, web images), each decoded once for
// every document of the process (see DecodedPictures): a key names what its bytes hold (a "data:"
// URL holds its picture whole; a web address with the bytes fetched from it). What is known is
// kept within MaxKeptBytes.
//
// A picture from another user may take far more than a frame to decode, so a view asks for it to
// be decoded aside, on the pool of decoded pictures, and shows its placeholder until then.
// Everything here may run on any thread.
#include <QString>

#include "core/safe_picture/DecodedPictures.h"

class QUrl;

class DocumentPictures {
 public:
  static constexpr qsizetype MaxKeptBytes = 64 * 1024 * 1024;

  using Bytes = DecodedPictures::Bytes;
  using State = DecodedPictures::State;
  using Outcome = DecodedPictures::Outcome;

  // Known, or decoded on the calling thread now (null when refused); one being decoded aside is
  // waited for, and one decoded here is waited for by whoever asks meanwhile.
  static QImage decodeHere(const QString& key, const Bytes& bytes);
  // Known, or being decoded on the pool, by this call when nobody started it yet.
  static Outcome decodeAside(const QString& key, const Bytes& bytes);
  // What the store keeps now.
  static qsizetype keptBytes();

  // A web picture's key: its address and its bytes, which a later fetch of the address may change.
  static QString webPictureKey(const QUrl& url, const QByteArray& bytes);
};
