// Picture bytes from the server: declared sizes are checked before decoding, and anything refused
// or unreadable is no picture.
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "views/user_picture_kit/UserPictureDecoder.h"

namespace user_picture_decoder_test {

using Outcome = UserPictureDecoder::Outcome;
using user_picture_kit_test::pngHeaderDeclaring;
using user_picture_kit_test::pngPicture;

QByteArray svgOf(int width, int height) {
  return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                        "<rect width='%1' height='%2' fill='red'/></svg>")
      .arg(width)
      .arg(height)
      .toLatin1();
}

TEST(UserPictureDecoderTest, RefusesWhatIsNotASmallEnoughPicture) {
  const QByteArray png = pngPicture(QSize(100, 50));
  const QByteArray widest = pngPicture(QSize(UserPictureDecoder::kMaxSide, 2));
  struct Case {
    const char* name;
    QByteArray bytes;
    Outcome expected;
    QSize size;
  };
  const QList<Case> cases{
      {"png", png, Outcome::Decoded, QSize(100, 50)},
      {"widest accepted", widest, Outcome::Decoded, QSize(UserPictureDecoder::kMaxSide, 2)},
      {"no bytes", QByteArray(), Outcome::NoBytes, QSize(0, 0)},
      {"beyond the frame limit", QByteArray(UserPictureDecoder::kMaxBytes + 1, 'x'), Outcome::TooManyBytes, QSize(0, 0)},
      {"text", QByteArray("this is no picture at all"), Outcome::UnknownFormat, QSize(0, 0)},
      {"one column too wide", pngPicture(QSize(UserPictureDecoder::kMaxSide + 1, 2)), Outcome::DeclaredSizeRefused,
       QSize(0, 0)},
      // A header alone may promise an enormous picture; nothing is decoded for it.
      {"huge declared png", pngHeaderDeclaring(100000, 100000), Outcome::DeclaredSizeRefused, QSize(0, 0)},
      {"tall declared png", pngHeaderDeclaring(1, 4097), Outcome::DeclaredSizeRefused, QSize(0, 0)},
      // A header that declares an accepted size but brings no pixels.
      {"header only", pngHeaderDeclaring(16, 16), Outcome::Undecodable, QSize(0, 0)},
      {"truncated png", png.left(png.size() / 2), Outcome::Undecodable, QSize(0, 0)},
      // An SVG at its own size, drawn by the renderer that told its cost.
      {"svg", svgOf(40, 30), Outcome::Decoded, QSize(40, 30)},
      {"svg one column too wide", svgOf(UserPictureDecoder::kMaxSide + 1, 2), Outcome::DeclaredSizeRefused,
       QSize(0, 0)},
  };
  for (const Case& c : cases) {
    Outcome outcome = Outcome::Decoded;
    const QImage image = UserPictureDecoder::decode(c.bytes, &outcome);
    EXPECT_EQ(UserPictureDecoder::outcomeName(outcome), std::string(UserPictureDecoder::outcomeName(c.expected)))
        << c.name;
    EXPECT_EQ(image.size(), c.size) << c.name;
    EXPECT_EQ(image.isNull(), c.expected != Outcome::Decoded) << c.name;
  }
}

}  // namespace user_picture_decoder_test
