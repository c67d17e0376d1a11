#include "views/user_picture_kit/UserPictureDecoder.h"

#include <QImageReader>

#include "core/safe_picture/SafePicture.h"

namespace {

bool isSideAccepted(int side) { return side > 0 && side <= UserPictureDecoder::kMaxSide; }

QImage refusedPicture(UserPictureDecoder::Outcome reason, UserPictureDecoder::Outcome* outcome) {
  if (outcome) *outcome = reason;
  return QImage();
}

}  // namespace

QImage UserPictureDecoder::decode(const QByteArray& bytes, Outcome* outcome) {
  if (bytes.isEmpty()) return refusedPicture(Outcome::NoBytes, outcome);
  if (bytes.size() > kMaxBytes) return refusedPicture(Outcome::TooManyBytes, outcome);
  const SafePicture picture = SafePicture::fromData(bytes);
  if (picture.isNull()) return refusedPicture(Outcome::UnknownFormat, outcome);
  // An SVG is drawn by the renderer that told its cost: a reader over its text would read it
  // again, which costs as much as the first time.
  QImageReader reader;
  if (picture.isSvg()) {
    if (!picture.isValidSvg()) return refusedPicture(Outcome::Undecodable, outcome);
  } else {
    picture.setUpReader(&reader);
    if (!reader.canRead()) return refusedPicture(Outcome::UnknownFormat, outcome);
  }
  // Formats that declare no size up front (QSize()) are checked once decoded; Qt's allocation
  // limit bounds what that decoding may take.
  const QSize declared = picture.isSvg() ? picture.svgDefaultSize() : reader.size();
  if (declared != QSize() && (!isSideAccepted(declared.width()) || !isSideAccepted(declared.height())))
    return refusedPicture(Outcome::DeclaredSizeRefused, outcome);
  QImage image = picture.isSvg() ? picture.read() : reader.read();
  if (image.isNull()) return refusedPicture(Outcome::Undecodable, outcome);
  if (!isSideAccepted(image.width()) || !isSideAccepted(image.height()))
    return refusedPicture(Outcome::DeclaredSizeRefused, outcome);
  if (outcome) *outcome = Outcome::Decoded;
  return image;
}

const char* UserPictureDecoder::outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Decoded:
      return "Decoded";
    case Outcome::NoBytes:
      return "NoBytes";
    case Outcome::TooManyBytes:
      return "TooManyBytes";
    case Outcome::UnknownFormat:
      return "UnknownFormat";
    case Outcome::DeclaredSizeRefused:
      return "DeclaredSizeRefused";
    case Outcome::Undecodable:
      return "Undecodable";
  }
  return "Unknown";
}
