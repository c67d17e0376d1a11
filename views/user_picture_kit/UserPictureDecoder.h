#pragma once
// The one way picture bytes from the server become an image (user pictures, thumbnails): the
// bytes are outside input, so the size the picture declares is checked before any pixel is
// decoded, and a picture that is refused or cannot be read is no picture at all. Qt's own
// allocation limit stays in force underneath. Stateless: safe on any thread.
#include <QByteArray>
#include <QImage>

class UserPictureDecoder {
 public:
  UserPictureDecoder() = delete;

  // Larger pictures are refused: no user picture or thumbnail needs more.
  static constexpr int kMaxSide = 4096;
  // The largest frame the connection accepts; more bytes cannot have come from the server.
  static constexpr qsizetype kMaxBytes = 8 * 1024 * 1024;

  enum class Outcome {
    Decoded,
    NoBytes,
    TooManyBytes,
    UnknownFormat,
    DeclaredSizeRefused,
    Undecodable,
  };

  // The decoded picture, or a null image for every outcome but Decoded.
  static QImage decode(const QByteArray& bytes, Outcome* outcome = nullptr);
  static const char* outcomeName(Outcome outcome);
};
