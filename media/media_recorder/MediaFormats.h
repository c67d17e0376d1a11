/*
 * Combines one-number wrappers for sample format, channel layout and pixel format with a fraction
 * type into AudioFormat and VideoFormat, which frame creation takes as its input. The wrappers
 * convert implicitly to and from their named values, but from a plain int only explicitly, so a
 * raw FFmpeg number has to pass through a named conversion or a visible cast. AudioFormat also
 * ties byte counts to sample counts, which is how the size of a plane becomes the length of a
 * frame. The constructors store what they are given without checking it, so isValid() has to be
 * asked before buffers are made from a format.
 */
#pragma once
// Value types that describe raw audio and pictures for the media recorder. Each enumeration holds
// FFmpeg's value plus one (0 is "none"), so converting to FFmpeg and back is arithmetic.
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVideoFrameFormat>

// The forward declaration is enough here, because the stream operators below are only declared.
class QDebug;

namespace media_recorder {

// Planar formats keep one buffer per channel; the others interleave the channels in a single
// buffer. The numbers follow FFmpeg's order, in which the 64-bit pair comes last, so comparing
// values tells nothing about size or planarity: SignedInt64 is 11 and packed, while
// UnsignedInt8Planar is 6.
class SampleFormat {
 public:
  enum Enum : qint32 {
    None = 0,
    UnsignedInt8 = 1,
    SignedInt16 = 2,
    SignedInt32 = 3,
    Float = 4,
    Double = 5,
    UnsignedInt8Planar = 6,
    SignedInt16Planar = 7,
    SignedInt32Planar = 8,
    FloatPlanar = 9,
    DoublePlanar = 10,
    SignedInt64 = 11,
    SignedInt64Planar = 12,
  };

  // Implicit both from and to Enum, so that SampleFormat::Float can be passed where a SampleFormat
  // is expected and so that == and switch work without further operators.
  constexpr SampleFormat(Enum value = None) : m_value(value) {}
  // The int is read in this class's numbering, not FFmpeg's: AV_SAMPLE_FMT_FLTP is 8, but
  // SampleFormat(8) is SignedInt32Planar and FloatPlanar is 9. The range is not checked; the fixed
  // qint32 base type can hold any int, so a number without a name is kept as it is.
  constexpr explicit SampleFormat(int value) : m_value(static_cast<Enum>(value)) {}
  constexpr operator Enum() const { return m_value; }

  int bytesPerSample() const;
  bool isPlanar() const;
  bool isIntegral() const;
  bool isFloat() const;
  bool isSigned() const;
  QString name() const;
  QString toString() const;
  int toAvSampleFormat() const;
  // FFmpeg's "none" is -1 and becomes 0, so a frame without a format reads as None. FFmpeg's 8
  // becomes 9, FloatPlanar.
  static SampleFormat fromAvSampleFormat(int avFormat) { return SampleFormat(avFormat + 1); }
  static QList<SampleFormat> all();
  QList<SampleFormat> prioritizedFallbackFormats() const;

 private:
  Enum m_value;
};

// The number is a position in the list and not a channel count: FivePointOne is 12 and has six
// channels. FFmpeg describes a frame's layout with a struct, AVChannelLayout, so frames translate
// it through conversion functions and not by adding one. A new name belongs at the end, since one
// inserted earlier would shift the numbers after it.
class ChannelLayout {
 public:
  enum Enum : qint32 {
    None = 0,
    Mono,
    Stereo,
    TwoPointOne,
    TwoOne,
    Surround,
    ThreePointOne,
    FourPointZero,
    FourPointOne,
    TwoTwo,
    Quad,
    FivePointZero,
    FivePointOne,
    FivePointZeroBack,
    // Has as many channels as FivePointOne but puts the surround pair at other speaker positions,
    // so equal channel counts do not mean equal layouts.
    FivePointOneBack,
    SixPointZero,
    SixPointZeroFront,
    Hexagonal,
    SixPointOne,
    SixPointOneBack,
    SixPointOneFront,
    SevenPointZero,
    SevenPointZeroFront,
    SevenPointOne,
    SevenPointOneWide,
    SevenPointOneWideBack,
    SevenPointOneTopBack,
    Octagonal,
    Cube,
    Hexadecagonal,
    StereoDownmix,
    TwentyTwoPointTwo,
  };

  constexpr ChannelLayout(Enum value = None) : m_value(value) {}
  constexpr explicit ChannelLayout(int value) : m_value(static_cast<Enum>(value)) {}
  constexpr operator Enum() const { return m_value; }

  int channelCount() const;
  QString name() const;
  QString toString() const;
  static QList<ChannelLayout> all();

 private:
  Enum m_value;
};

// The named values are bound to the linked FFmpeg's pixel formats (value = FFmpeg's + 1); names
// that this FFmpeg does not have yet come after its last format and convert to values it rejects.
class PixelFormat {
 public:
  // The numbers are written out because each conversion relies on them: FFmpeg's YUV420P is 0 and
  // 1 here, its NV12 is 23 and 24 here. A wrong number would not fail to compile; it would label
  // the pixels as another format.
  enum Enum : qint32 {
    Format_None = 0,
    Format_YUV420P = 1,
    Format_YUYV422 = 2,
    Format_RGB24 = 3,
    Format_BGR24 = 4,
    Format_YUV422P = 5,
    Format_YUV444P = 6,
    Format_YUV410P = 7,
    Format_YUV411P = 8,
    Format_Gray8 = 9,
    Format_MonoWhite = 10,
    Format_MonoBlack = 11,
    Format_Palette8 = 12,
    // The YUVJ formats have the plane layout of their YUV namesakes but use the full value range,
    // so relabelling one as the other changes brightness and contrast.
    Format_YUVJ420P = 13,
    Format_YUVJ422P = 14,
    Format_YUVJ444P = 15,
    Format_UYVY422 = 16,
    Format_UYYVYY411 = 17,
    Format_BGR8 = 18,
    Format_BGR4 = 19,
    Format_BGR4_Byte = 20,
    Format_RGB8 = 21,
    Format_RGB4 = 22,
    Format_RGB4_Byte = 23,
    Format_NV12 = 24,
    Format_NV21 = 25,
    Format_ARGB = 26,
    Format_RGBA = 27,
    Format_ABGR = 28,
    Format_BGRA = 29,
    Format_Gray16BE = 30,
    Format_Gray16LE = 31,
    Format_YUV440P = 32,
    Format_YUVJ440P = 33,
    Format_YUVA420P = 34,
    Format_RGB48BE = 35,
    Format_RGB48LE = 36,
    Format_RGB565BE = 37,
    Format_RGB565LE = 38,
    Format_RGB555BE = 39,
    Format_RGB555LE = 40,
    Format_BGR565BE = 41,
    Format_BGR565LE = 42,
    Format_BGR555BE = 43,
    Format_BGR555LE = 44,
    // A hardware format: the frame refers to a surface held by the device, not to pixels in
    // planes, so FFmpeg counts no planes for it.
    Format_VAAPI = 45,
    // The order within an endian pair varies: here LE comes before BE, while for Gray16 above BE
    // comes first. The other byte order can't be found by always adding one.
    Format_YUV420P16LE = 46,
    Format_YUV420P16BE = 47,
    Format_YUV422P16LE = 48,
    Format_YUV422P16BE = 49,
    Format_YUV444P16LE = 50,
    Format_YUV444P16BE = 51,
    Format_DXVA2_VLD = 52,
    Format_RGB444LE = 53,
    Format_RGB444BE = 54,
    Format_BGR444LE = 55,
    Format_BGR444BE = 56,
    Format_YA8 = 57,
    Format_BGR48BE = 58,
    Format_BGR48LE = 59,
    Format_YUV420P9BE = 60,
    Format_YUV420P9LE = 61,
    Format_YUV420P10BE = 62,
    Format_YUV420P10LE = 63,
    Format_YUV422P10BE = 64,
    Format_YUV422P10LE = 65,
    Format_YUV444P9BE = 66,
    Format_YUV444P9LE = 67,
    Format_YUV444P10BE = 68,
    Format_YUV444P10LE = 69,
    Format_YUV422P9BE = 70,
    Format_YUV422P9LE = 71,
    Format_GBRP = 72,
    Format_GBRP9BE = 73,
    Format_GBRP9LE = 74,
    Format_GBRP10BE = 75,
    Format_GBRP10LE = 76,
    Format_GBRP16BE = 77,
    Format_GBRP16LE = 78,
    Format_YUVA422P = 79,
    Format_YUVA444P = 80,
    Format_YUVA420P9BE = 81,
    Format_YUVA420P9LE = 82,
    Format_YUVA422P9BE = 83,
    Format_YUVA422P9LE = 84,
    Format_YUVA444P9BE = 85,
    Format_YUVA444P9LE = 86,
    Format_YUVA420P10BE = 87,
    Format_YUVA420P10LE = 88,
    Format_YUVA422P10BE = 89,
    Format_YUVA422P10LE = 90,
    Format_YUVA444P10BE = 91,
    Format_YUVA444P10LE = 92,
    Format_YUVA420P16BE = 93,
    Format_YUVA420P16LE = 94,
    Format_YUVA422P16BE = 95,
    Format_YUVA422P16LE = 96,
    Format_YUVA444P16BE = 97,
    Format_YUVA444P16LE = 98,
    Format_VDPAU = 99,
    Format_XYZ12LE = 100,
    Format_XYZ12BE = 101,
    Format_NV16 = 102,
    Format_NV20LE = 103,
    Format_NV20BE = 104,
    Format_RGBA64BE = 105,
    Format_RGBA64LE = 106,
    Format_BGRA64BE = 107,
    Format_BGRA64LE = 108,
    Format_YVYU422 = 109,
    Format_YA16BE = 110,
    Format_YA16LE = 111,
    Format_GBRAP = 112,
    Format_GBRAP16BE = 113,
    Format_GBRAP16LE = 114,
    Format_QSV = 115,
    Format_MMAL = 116,
    Format_D3D11VA_VLD = 117,
    Format_CUDA = 118,
    // The 0 marks an unused byte in the place where ARGB has alpha, so a pixel still takes four
    // bytes.
    Format_0RGB = 119,
    Format_RGB0 = 120,
    Format_0BGR = 121,
    Format_BGR0 = 122,
    Format_YUV420P12BE = 123,
    Format_YUV420P12LE = 124,
    Format_YUV420P14BE = 125,
    Format_YUV420P14LE = 126,
    Format_YUV422P12BE = 127,
    Format_YUV422P12LE = 128,
    Format_YUV422P14BE = 129,
    Format_YUV422P14LE = 130,
    Format_YUV444P12BE = 131,
    Format_YUV444P12LE = 132,
    Format_YUV444P14BE = 133,
    Format_YUV444P14LE = 134,
    Format_GBRP12BE = 135,
    Format_GBRP12LE = 136,
    Format_GBRP14BE = 137,
    Format_GBRP14LE = 138,
    Format_YUVJ411P = 139,
    Format_Bayer_BGGR8 = 140,
    Format_Bayer_RGGB8 = 141,
    Format_Bayer_GBRG8 = 142,
    Format_Bayer_GRBG8 = 143,
    Format_Bayer_BGGR16LE = 144,
    Format_Bayer_BGGR16BE = 145,
    Format_Bayer_RGGB16LE = 146,
    Format_Bayer_RGGB16BE = 147,
    Format_Bayer_GBRG16LE = 148,
    Format_Bayer_GBRG16BE = 149,
    Format_Bayer_GRBG16LE = 150,
    Format_Bayer_GRBG16BE = 151,
    // No name has the value 152; the gap keeps the entries from here on in step with FFmpeg's
    // numbers. fromAvPixelFormat(151) still produces that unnamed value.
    Format_YUV440P10LE = 153,
    Format_YUV440P10BE = 154,
    Format_YUV440P12LE = 155,
    Format_YUV440P12BE = 156,
    Format_AYUV64LE = 157,
    Format_AYUV64BE = 158,
    Format_Videotoolbox = 159,
    Format_P010LE = 160,
    Format_P010BE = 161,
    Format_GBRAP12BE = 162,
    Format_GBRAP12LE = 163,
    Format_GBRAP10BE = 164,
    Format_GBRAP10LE = 165,
    Format_MediaCodec = 166,
    Format_Gray12BE = 167,
    Format_Gray12LE = 168,
    Format_Gray10BE = 169,
    Format_Gray10LE = 170,
    Format_P016LE = 171,
    Format_P016BE = 172,
    Format_D3D11 = 173,
    Format_Gray9BE = 174,
    Format_Gray9LE = 175,
    Format_GBRPF32BE = 176,
    Format_GBRPF32LE = 177,
    Format_GBRAPF32BE = 178,
    Format_GBRAPF32LE = 179,
    Format_DRM_Prime = 180,
    Format_OpenCL = 181,
    Format_Gray14BE = 182,
    Format_Gray14LE = 183,
    Format_GrayF32BE = 184,
    Format_GrayF32LE = 185,
    Format_YUVA422P12BE = 186,
    Format_YUVA422P12LE = 187,
    Format_YUVA444P12BE = 188,
    Format_YUVA444P12LE = 189,
    Format_NV24 = 190,
    Format_NV42 = 191,
    Format_Vulkan = 192,
    Format_Y210BE = 193,
    Format_Y210LE = 194,
    Format_X2RGB10LE = 195,
    Format_X2RGB10BE = 196,
    Format_X2BGR10LE = 197,
    Format_X2BGR10BE = 198,
    Format_P210BE = 199,
    Format_P210LE = 200,
    Format_P410BE = 201,
    Format_P410LE = 202,
    Format_P216BE = 203,
    Format_P216LE = 204,
    Format_P416BE = 205,
    Format_P416LE = 206,
    Format_VUYA = 207,
    Format_RGBAF16BE = 208,
    Format_RGBAF16LE = 209,
    Format_VUYX = 210,
    Format_P012LE = 211,
    Format_P012BE = 212,
    Format_Y212BE = 213,
    Format_Y212LE = 214,
    Format_XV30BE = 215,
    Format_XV30LE = 216,
    Format_XV36BE = 217,
    Format_XV36LE = 218,
    Format_RGBF32BE = 219,
    Format_RGBF32LE = 220,
    Format_RGBAF32BE = 221,
    Format_RGBAF32LE = 222
  };
  // Values from here on convert to FFmpeg's none.
  static constexpr int EndOfConvertibleValues = 268;

  constexpr PixelFormat(Enum value = Format_None) : m_value(value) {}
  constexpr explicit PixelFormat(int value) : m_value(static_cast<Enum>(value)) {}
  constexpr operator Enum() const { return m_value; }

  int planesCount() const;
  // Looks at the number of planes alone, so NV12, with one plane of luma and one of interleaved
  // chroma, counts as planar.
  bool isPlanar() const { return planesCount() > 1; }
  QString name() const;
  QString toString() const;
  int toAvPixelFormat() const;
  // Does no lookup: -1 becomes Format_None, and an FFmpeg format without a name here still keeps
  // its number, which matters when it is compared or converted back.
  static PixelFormat fromAvPixelFormat(int avFormat) { return PixelFormat(avFormat + 1); }
  static PixelFormat fromQImageFormat(QImage::Format format);
  static PixelFormat fromQVideoFrameFormat(QVideoFrameFormat::PixelFormat format);

 private:
  Enum m_value;
};

// The layout of FFmpeg's AVRational, so that it passes to FFmpeg unchanged.
struct Rational {
  // Two 32-bit fields, numerator first, as in AVRational. Adding, widening or reordering a field,
  // or adding a virtual method, would break that match.
  qint32 numerator = 0;
  qint32 denominator = 0;

  constexpr Rational() = default;
  constexpr Rational(qint32 num, qint32 den) : numerator(num), denominator(den) {}

  static Rational greaterCommonDivisor(const Rational& a, const Rational& b);
  Rational reduced() const;
  Rational& reduce();
  static Rational fromRatioF(double value, int max);
  // Both parts are widened before the division, so 1/2 gives 0.5 and not 0. A zero denominator is
  // not caught: 1/0 gives infinity and the default 0/0 gives NaN.
  double toDouble() const { return double(numerator) / double(denominator); }

  Rational& operator+=(const Rational& other);
  Rational& operator-=(const Rational& other);
  Rational& operator*=(const Rational& other);
  Rational& operator/=(const Rational& other);
};

// The left operand is taken by value in these four operators, so the function has its own copy to
// work on and the caller's fraction stays unchanged.
Rational operator+(Rational a, const Rational& b);
Rational operator-(Rational a, const Rational& b);
Rational operator*(Rational a, const Rational& b);
Rational operator/(Rational a, const Rational& b);
bool operator<(const Rational& a, const Rational& b);
bool operator<=(const Rational& a, const Rational& b);
bool operator>(const Rational& a, const Rational& b);
bool operator>=(const Rational& a, const Rational& b);

// The byte and sample conversions count one plane at a time. For stereo SignedInt16, 1024 samples
// are 4096 bytes in the single packed buffer, but 2048 bytes in each of the two buffers of
// SignedInt16Planar.
class AudioFormat {
 public:
  AudioFormat() = default;
  AudioFormat(SampleFormat sampleFormat, ChannelLayout channelLayout, int sampleRate)
      : m_sampleFormat(sampleFormat), m_channelLayout(channelLayout), m_sampleRate(sampleRate) {}

  SampleFormat sampleFormat() const { return m_sampleFormat; }
  ChannelLayout channelLayout() const { return m_channelLayout; }
  int sampleRate() const { return m_sampleRate; }
  bool isValid() const;
  // Samples per channel in that many bytes (one plane for a planar format).
  int samplesInBytes(int bytes) const;
  // Bytes of that many samples per channel (one plane for a planar format).
  int bytesPerSamples(int samples) const;

  bool operator==(const AudioFormat& other) const;
  bool operator!=(const AudioFormat& other) const { return !(*this == other); }

 private:
  SampleFormat m_sampleFormat;
  ChannelLayout m_channelLayout;
  // Samples per second for each channel. It becomes the denominator of a new frame's time base, so
  // the default 0 must not get as far as frame creation.
  qint32 m_sampleRate = 0;
};

// The frame rate is in frames per second, not seconds per frame; a new frame's time base is its
// inverse, so a rate of 30000/1001 leads to a time base of 1001/30000.
class VideoFormat {
 public:
  VideoFormat() = default;
  VideoFormat(PixelFormat pixelFormat, const QSize& frameSize, const Rational& frameRate)
      : m_pixelFormat(pixelFormat), m_frameSize(frameSize), m_frameRate(frameRate) {}

  PixelFormat pixelFormat() const { return m_pixelFormat; }
  // This reference and the next one point into the object and last no longer than it does.
  // VideoFrame::videoFormat() returns a temporary, so copy the size or rate taken from it.
  const QSize& frameSize() const { return m_frameSize; }
  const Rational& frameRate() const { return m_frameRate; }
  bool isValid() const;
  int planesCount() const { return m_pixelFormat.planesCount(); }
  bool isPlanar() const { return planesCount() >= 2; }

  bool operator==(const VideoFormat& other) const;
  bool operator!=(const VideoFormat& other) const { return !(*this == other); }

 private:
  PixelFormat m_pixelFormat;
  // A default QSize is -1 by -1, so an unset format differs from one given an empty 0 by 0 size.
  QSize m_frameSize;
  Rational m_frameRate;
};

// Without their own operators, the three wrappers would be printed through their conversion to
// Enum, as bare numbers.
QDebug operator<<(QDebug debug, SampleFormat value);
QDebug operator<<(QDebug debug, ChannelLayout value);
QDebug operator<<(QDebug debug, PixelFormat value);
QDebug operator<<(QDebug debug, const Rational& value);
QDebug operator<<(QDebug debug, const AudioFormat& value);
QDebug operator<<(QDebug debug, const VideoFormat& value);

}  // namespace media_recorder
