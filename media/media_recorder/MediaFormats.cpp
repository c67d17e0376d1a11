/*
 * Backs the format value types with name tables, conversions and fraction arithmetic. Sample
 * formats and channel layouts use their stored number as an index into constant arrays, while
 * pixel formats look theirs up in a hash, and a number that finds no entry yields a neutral answer
 * such as "Unknown", 0 or false. Fractions are passed to libavutil for arithmetic, but comparison
 * is done here. AudioFormat and VideoFormat combine these pieces, so their validity checks, size
 * calculations and debug texts rest on the tables and the ordering of fractions. The tables are
 * the only shared state and do not change once built.
 */
#include "media/media_recorder/MediaFormats.h"

#include <QDebug>
#include <QHash>

extern "C" {
#include <libavutil/pixdesc.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
}

#include <climits>
#include <utility>

#include "media/media_recorder/impl/utils/Utils.h"

namespace media_recorder {

namespace {

// One row of facts per sample format. The integral and isFloat flags are both false for None, and
// isSigned describes integers only: the Float and Double rows carry false there although they hold
// negative values.
struct SampleFormatRow {
  const char* name;
  int bytes;
  bool planar;
  bool integral;
  bool isFloat;
  bool isSigned;
};

// Indexed by the enumerator value.
constexpr SampleFormatRow kSampleFormatRows[] = {
    {"None", 0, false, false, false, false},
    {"UnsignedInt8", 1, false, true, false, false},
    {"SignedInt16", 2, false, true, false, true},
    {"SignedInt32", 4, false, true, false, true},
    {"Float", 4, false, false, true, false},
    {"Double", 8, false, false, true, false},
    {"UnsignedInt8Planar", 1, true, true, false, false},
    {"SignedInt16Planar", 2, true, true, false, true},
    {"SignedInt32Planar", 4, true, true, false, true},
    {"FloatPlanar", 4, true, false, true, false},
    {"DoublePlanar", 8, true, false, true, false},
    {"SignedInt64", 8, false, true, false, true},
    {"SignedInt64Planar", 8, true, true, false, true},
};
// Taken from the table itself, so adding a row widens the accepted range. With 13 rows the valid
// values are 0 to 12, and a new row must stand at the position of its enumerator.
constexpr int kSampleFormatCount = int(std::size(kSampleFormatRows));

// Returns null for a value outside the table, and callers must test for that. The cast to unsigned
// lets one comparison reject both ends: -1 becomes 4294967295, which is not below 13.
const SampleFormatRow* sampleFormatRow(int value) {
  return unsigned(value) < unsigned(kSampleFormatCount) ? &kSampleFormatRows[value] : nullptr;
}

// Also indexed by the enumerator value, so the order of the names is part of the contract:
// inserting one in the middle would rename every layout after it.
constexpr const char* kChannelLayoutNames[] = {
    "None",           "Mono",           "Stereo",          "TwoPointOne",       "TwoOne",
    "Surround",       "ThreePointOne",  "FourPointZero",   "FourPointOne",      "TwoTwo",
    "Quad",           "FivePointZero",  "FivePointOne",    "FivePointZeroBack", "FivePointOneBack",
    "SixPointZero",   "SixPointZeroFront", "Hexagonal",    "SixPointOne",       "SixPointOneBack",
    "SixPointOneFront", "SevenPointZero", "SevenPointZeroFront", "SevenPointOne", "SevenPointOneWide",
    "SevenPointOneWideBack", "SevenPointOneTopBack", "Octagonal", "Cube",       "Hexadecagonal",
    "StereoDownmix",  "TwentyTwoPointTwo",
};
// There are 32 names, so 0 to 31 are known values.
constexpr int kChannelLayoutCount = int(std::size(kChannelLayoutNames));

// Names without the "Format_" prefix, keyed by enumerator value. A hash suits this better than an
// array because the numbering has a hole: 151 is followed by 153, so 152 has no entry and is
// reported as "Unknown". The table is built on the first call, which C++ guarantees happens once
// even with several threads, and the returned reference stays valid while the program runs.
const QHash<int, QString>& pixelFormatNames() {
  static const QHash<int, QString> names = [] {
    QHash<int, QString> result;
    const std::pair<int, const char*> rows[] = {
      {0, "None"},
      {1, "YUV420P"},
      {2, "YUYV422"},
      {3, "RGB24"},
      {4, "BGR24"},
      {5, "YUV422P"},
      {6, "YUV444P"},
      {7, "YUV410P"},
      {8, "YUV411P"},
      {9, "Gray8"},
      {10, "MonoWhite"},
      {11, "MonoBlack"},
      {12, "Palette8"},
      {13, "YUVJ420P"},
      {14, "YUVJ422P"},
      {15, "YUVJ444P"},
      {16, "UYVY422"},
      {17, "UYYVYY411"},
      {18, "BGR8"},
      {19, "BGR4"},
      {20, "BGR4_Byte"},
      {21, "RGB8"},
      {22, "RGB4"},
      {23, "RGB4_Byte"},
      {24, "NV12"},
      {25, "NV21"},
      {26, "ARGB"},
      {27, "RGBA"},
      {28, "ABGR"},
      {29, "BGRA"},
      {30, "Gray16BE"},
      {31, "Gray16LE"},
      {32, "YUV440P"},
      {33, "YUVJ440P"},
      {34, "YUVA420P"},
      {35, "RGB48BE"},
      {36, "RGB48LE"},
      {37, "RGB565BE"},
      {38, "RGB565LE"},
      {39, "RGB555BE"},
      {40, "RGB555LE"},
      {41, "BGR565BE"},
      {42, "BGR565LE"},
      {43, "BGR555BE"},
      {44, "BGR555LE"},
      {45, "VAAPI"},
      {46, "YUV420P16LE"},
      {47, "YUV420P16BE"},
      {48, "YUV422P16LE"},
      {49, "YUV422P16BE"},
      {50, "YUV444P16LE"},
      {51, "YUV444P16BE"},
      {52, "DXVA2_VLD"},
      {53, "RGB444LE"},
      {54, "RGB444BE"},
      {55, "BGR444LE"},
      {56, "BGR444BE"},
      {57, "YA8"},
      {58, "BGR48BE"},
      {59, "BGR48LE"},
      {60, "YUV420P9BE"},
      {61, "YUV420P9LE"},
      {62, "YUV420P10BE"},
      {63, "YUV420P10LE"},
      {64, "YUV422P10BE"},
      {65, "YUV422P10LE"},
      {66, "YUV444P9BE"},
      {67, "YUV444P9LE"},
      {68, "YUV444P10BE"},
      {69, "YUV444P10LE"},
      {70, "YUV422P9BE"},
      {71, "YUV422P9LE"},
      {72, "GBRP"},
      {73, "GBRP9BE"},
      {74, "GBRP9LE"},
      {75, "GBRP10BE"},
      {76, "GBRP10LE"},
      {77, "GBRP16BE"},
      {78, "GBRP16LE"},
      {79, "YUVA422P"},
      {80, "YUVA444P"},
      {81, "YUVA420P9BE"},
      {82, "YUVA420P9LE"},
      {83, "YUVA422P9BE"},
      {84, "YUVA422P9LE"},
      {85, "YUVA444P9BE"},
      {86, "YUVA444P9LE"},
      {87, "YUVA420P10BE"},
      {88, "YUVA420P10LE"},
      {89, "YUVA422P10BE"},
      {90, "YUVA422P10LE"},
      {91, "YUVA444P10BE"},
      {92, "YUVA444P10LE"},
      {93, "YUVA420P16BE"},
      {94, "YUVA420P16LE"},
      {95, "YUVA422P16BE"},
      {96, "YUVA422P16LE"},
      {97, "YUVA444P16BE"},
      {98, "YUVA444P16LE"},
      {99, "VDPAU"},
      {100, "XYZ12LE"},
      {101, "XYZ12BE"},
      {102, "NV16"},
      {103, "NV20LE"},
      {104, "NV20BE"},
      {105, "RGBA64BE"},
      {106, "RGBA64LE"},
      {107, "BGRA64BE"},
      {108, "BGRA64LE"},
      {109, "YVYU422"},
      {110, "YA16BE"},
      {111, "YA16LE"},
      {112, "GBRAP"},
      {113, "GBRAP16BE"},
      {114, "GBRAP16LE"},
      {115, "QSV"},
      {116, "MMAL"},
      {117, "D3D11VA_VLD"},
      {118, "CUDA"},
      {119, "0RGB"},
      {120, "RGB0"},
      {121, "0BGR"},
      {122, "BGR0"},
      {123, "YUV420P12BE"},
      {124, "YUV420P12LE"},
      {125, "YUV420P14BE"},
      {126, "YUV420P14LE"},
      {127, "YUV422P12BE"},
      {128, "YUV422P12LE"},
      {129, "YUV422P14BE"},
      {130, "YUV422P14LE"},
      {131, "YUV444P12BE"},
      {132, "YUV444P12LE"},
      {133, "YUV444P14BE"},
      {134, "YUV444P14LE"},
      {135, "GBRP12BE"},
      {136, "GBRP12LE"},
      {137, "GBRP14BE"},
      {138, "GBRP14LE"},
      {139, "YUVJ411P"},
      {140, "Bayer_BGGR8"},
      {141, "Bayer_RGGB8"},
      {142, "Bayer_GBRG8"},
      {143, "Bayer_GRBG8"},
      {144, "Bayer_BGGR16LE"},
      {145, "Bayer_BGGR16BE"},
      {146, "Bayer_RGGB16LE"},
      {147, "Bayer_RGGB16BE"},
      {148, "Bayer_GBRG16LE"},
      {149, "Bayer_GBRG16BE"},
      {150, "Bayer_GRBG16LE"},
      {151, "Bayer_GRBG16BE"},
      {153, "YUV440P10LE"},
      {154, "YUV440P10BE"},
      {155, "YUV440P12LE"},
      {156, "YUV440P12BE"},
      {157, "AYUV64LE"},
      {158, "AYUV64BE"},
      {159, "Videotoolbox"},
      {160, "P010LE"},
      {161, "P010BE"},
      {162, "GBRAP12BE"},
      {163, "GBRAP12LE"},
      {164, "GBRAP10BE"},
      {165, "GBRAP10LE"},
      {166, "MediaCodec"},
      {167, "Gray12BE"},
      {168, "Gray12LE"},
      {169, "Gray10BE"},
      {170, "Gray10LE"},
      {171, "P016LE"},
      {172, "P016BE"},
      {173, "D3D11"},
      {174, "Gray9BE"},
      {175, "Gray9LE"},
      {176, "GBRPF32BE"},
      {177, "GBRPF32LE"},
      {178, "GBRAPF32BE"},
      {179, "GBRAPF32LE"},
      {180, "DRM_Prime"},
      {181, "OpenCL"},
      {182, "Gray14BE"},
      {183, "Gray14LE"},
      {184, "GrayF32BE"},
      {185, "GrayF32LE"},
      {186, "YUVA422P12BE"},
      {187, "YUVA422P12LE"},
      {188, "YUVA444P12BE"},
      {189, "YUVA444P12LE"},
      {190, "NV24"},
      {191, "NV42"},
      {192, "Vulkan"},
      {193, "Y210BE"},
      {194, "Y210LE"},
      {195, "X2RGB10LE"},
      {196, "X2RGB10BE"},
      {197, "X2BGR10LE"},
      {198, "X2BGR10BE"},
      {199, "P210BE"},
      {200, "P210LE"},
      {201, "P410BE"},
      {202, "P410LE"},
      {203, "P216BE"},
      {204, "P216LE"},
      {205, "P416BE"},
      {206, "P416LE"},
      {207, "VUYA"},
      {208, "RGBAF16BE"},
      {209, "RGBAF16LE"},
      {210, "VUYX"},
      {211, "P012LE"},
      {212, "P012BE"},
      {213, "Y212BE"},
      {214, "Y212LE"},
      {215, "XV30BE"},
      {216, "XV30LE"},
      {217, "XV36BE"},
      {218, "XV36LE"},
      {219, "RGBF32BE"},
      {220, "RGBF32LE"},
      {221, "RGBAF32BE"},
      {222, "RGBAF32LE"},
    };
    for (const auto& [value, name] : rows) result.insert(value, QString::fromLatin1(name));
    return result;
  }();
  return names;
}

// The caller's stream settings stay as they were; the text goes in without spaces or quotes.
template <typename Write>
QDebug writeDebug(QDebug debug, Write write) {
  // Must come before the next line: it records the settings that line changes and puts them back
  // when the function is left.
  const QDebugStateSaver saver(debug);
  debug.nospace().noquote();
  write(debug);
  return debug;
}

const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

// --- SampleFormat

int SampleFormat::bytesPerSample() const {
  // The row pointer is null for an unknown value, so both None and an unknown value give 0.
  // Callers that divide by this result have to check it first.
  const SampleFormatRow* row = sampleFormatRow(m_value);
  return row ? row->bytes : 0;
}

bool SampleFormat::isPlanar() const {
  // An unknown value counts as packed, which decides the branch taken in
  // prioritizedFallbackFormats and in the size calculations of AudioFormat.
  const SampleFormatRow* row = sampleFormatRow(m_value);
  return row && row->planar;
}

bool SampleFormat::isIntegral() const {
  const SampleFormatRow* row = sampleFormatRow(m_value);
  return row && row->integral;
}

bool SampleFormat::isFloat() const {
  const SampleFormatRow* row = sampleFormatRow(m_value);
  return row && row->isFloat;
}

bool SampleFormat::isSigned() const {
  // False for the floating-point formats too, so this alone does not tell whether negative samples
  // are possible; combine it with isFloat.
  const SampleFormatRow* row = sampleFormatRow(m_value);
  return row && row->isSigned;
}

QString SampleFormat::name() const {
  // None is a known row and gives "None"; only values outside the table give "Unknown".
  const SampleFormatRow* row = sampleFormatRow(m_value);
  return row ? QString::fromLatin1(row->name) : QStringLiteral("Unknown");
}

QString SampleFormat::toString() const {
  const SampleFormatRow* row = sampleFormatRow(m_value);
  // The prefix is added to known names only, so an unknown value reads "Unknown" and not
  // "SampleFormat::Unknown".
  return row ? QStringLiteral("SampleFormat::") + QString::fromLatin1(row->name) : QStringLiteral("Unknown");
}

// The qualified name is needed: inside the class, the bare name would find this member and hide
// the free function.
int SampleFormat::toAvSampleFormat() const { return media_recorder_impl::toAvSampleFormat(*this); }

QList<SampleFormat> SampleFormat::all() {
  // None is left out. The order is packed formats first, then planar ones, and differs from the
  // enumerator order, where the two 64-bit formats come last.
  return {UnsignedInt8,       SignedInt16,       SignedInt32,       SignedInt64, Float,       Double,
          UnsignedInt8Planar, SignedInt16Planar, SignedInt32Planar, SignedInt64Planar, FloatPlanar, DoublePlanar};
}

// Lists the formats to try in place of this one, best first. The format itself leads, followed by
// its packed or planar twin when that stands later in the base list, then the later pairs going
// up, then everything earlier going down. Within the other pairs the member with the same layout
// comes first. SignedInt16 gives SignedInt16, SignedInt16Planar, SignedInt32 and so on up to
// DoublePlanar, then UnsignedInt8, UnsignedInt8Planar. None gives an empty list.
QList<SampleFormat> SampleFormat::prioritizedFallbackFormats() const {
  if (m_value == None) return {};
  // Packed and planar twins sit side by side, packed at the even index. The swaps below depend on
  // this pairing, so a new format has to be added as a pair.
  QList<SampleFormat> base{UnsignedInt8, UnsignedInt8Planar, SignedInt16, SignedInt16Planar, SignedInt32,
                           SignedInt32Planar, SignedInt64, SignedInt64Planar, Float, FloatPlanar, Double,
                           DoublePlanar};
  qsizetype position = base.indexOf(*this);
  // An unknown value is placed past the end, so the whole list counts as earlier and comes back
  // reversed: Double, DoublePlanar, Float, down to UnsignedInt8Planar.
  if (position < 0) position = base.size();
  // Pairs start at even positions; a pair lies wholly after the format when it starts after it.
  if (isPlanar()) {
    // Puts the planar twin first in the later pairs. For SignedInt16Planar, at position 3, the
    // pairs at 4, 6, 8 and 10 are swapped. Its own pair starts at 2 and stays put, so position
    // remains correct. Earlier pairs need no swap, since reversing them below already brings the
    // planar twin forward.
    for (qsizetype pair = 0; pair + 1 < base.size(); pair += 2) {
      if (pair > position) base.swapItemsAt(pair, pair + 1);
    }
  } else if (m_value != UnsignedInt8) {
    // Only the earlier pairs are swapped, because they are reversed below: for SignedInt16, at
    // position 2, the first pair becomes planar, packed, and the reversal turns it back to packed,
    // planar. Later pairs already have the packed twin first.
    for (qsizetype pair = 0; pair + 1 < base.size(); pair += 2) {
      if (pair + 1 < position) base.swapItemsAt(pair, pair + 1);
    }
  }
  QList<SampleFormat> before = base.mid(0, position);
  // Turns the earlier formats round so that the nearest one comes first. SignedInt16Planar has
  // UnsignedInt8, UnsignedInt8Planar, SignedInt16 before it, which become SignedInt16,
  // UnsignedInt8Planar, UnsignedInt8 at the end of the result.
  if (m_value != UnsignedInt8) std::reverse(before.begin(), before.end());
  return base.mid(position) + before;
}

// --- ChannelLayout

int ChannelLayout::channelCount() const { return media_recorder_impl::channelLayoutChannelCount(*this); }

QString ChannelLayout::name() const {
  // The same unsigned comparison as for sample formats guards the array access against negative
  // and too large values.
  return unsigned(m_value) < unsigned(kChannelLayoutCount) ? QString::fromLatin1(kChannelLayoutNames[m_value])
                                                           : QStringLiteral("Unknown");
}

QString ChannelLayout::toString() const {
  return unsigned(m_value) < unsigned(kChannelLayoutCount)
             ? QStringLiteral("ChannelLayout::") + QString::fromLatin1(kChannelLayoutNames[m_value])
             : QStringLiteral("Unknown");
}

QList<ChannelLayout> ChannelLayout::all() {
  QList<ChannelLayout> result;
  // Starts at 1 to leave out None, and yields the layouts in enumerator order up to 31.
  for (int value = 1; value < kChannelLayoutCount; ++value) result.append(ChannelLayout(value));
  return result;
}

// --- PixelFormat

int PixelFormat::planesCount() const {
  // libavutil answers with a negative error code for a pixel format it does not know; that is
  // turned into 0, so callers never see a negative count.
  const int count = av_pix_fmt_count_planes(AVPixelFormat(toAvPixelFormat()));
  return count < 0 ? 0 : count;
}

QString PixelFormat::name() const { return pixelFormatNames().value(m_value, QStringLiteral("Unknown")); }

QString PixelFormat::toString() const {
  // Searches with constFind instead of calling name(), because the prefix may only be added when
  // an entry exists. Value 1 gives "PixelFormat::Format_YUV420P", value 152 gives "Unknown".
  const auto found = pixelFormatNames().constFind(m_value);
  return found == pixelFormatNames().cend() ? QStringLiteral("Unknown") : QStringLiteral("PixelFormat::Format_") + *found;
}

int PixelFormat::toAvPixelFormat() const { return media_recorder_impl::toAvPixelFormat(*this); }

// Maps by the byte order in memory on a little-endian machine. Formats not listed, among them the
// premultiplied 32-bit ones and Indexed8, give Format_None, so callers must be ready for that
// result.
PixelFormat PixelFormat::fromQImageFormat(QImage::Format format) {
  switch (format) {
    case QImage::Format_Mono: return Format_MonoWhite;
    // QImage defines this format as a 32-bit word 0xffRRGGBB, whose bytes lie in memory as blue,
    // green, red, filler on little-endian machines. That is why the names look reversed here and
    // for ARGB32.
    case QImage::Format_RGB32: return Format_BGR0;
    case QImage::Format_ARGB32: return Format_BGRA;
    case QImage::Format_RGB16: return Format_RGB565LE;
    case QImage::Format_RGB555: return Format_RGB555LE;
    case QImage::Format_RGB888: return Format_RGB24;
    case QImage::Format_RGB444: return Format_RGB444LE;
    case QImage::Format_RGBX8888: return Format_RGB0;
    case QImage::Format_RGBA8888: return Format_RGBA;
    case QImage::Format_BGR30: return Format_X2BGR10LE;
    case QImage::Format_RGB30: return Format_X2RGB10LE;
    case QImage::Format_Grayscale8: return Format_Gray8;
    // The variants with X have the same memory layout as those with alpha, with the fourth channel
    // kept opaque, so both can share one target.
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64: return Format_RGBA64LE;
    case QImage::Format_Grayscale16: return Format_Gray16LE;
    case QImage::Format_BGR888: return Format_BGR24;
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4: return Format_RGBAF16LE;
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4: return Format_RGBAF32LE;
    default: return Format_None;
  }
}

// Unlike the QImage names, the 8888 names here already give the order of the bytes in memory, so
// ARGB8888 maps straight to ARGB. An X stands for an unused byte and maps to the formats written
// with 0. Formats not listed give Format_None.
PixelFormat PixelFormat::fromQVideoFrameFormat(QVideoFrameFormat::PixelFormat format) {
  switch (format) {
    case QVideoFrameFormat::Format_ARGB8888: return Format_ARGB;
    case QVideoFrameFormat::Format_XRGB8888: return Format_0RGB;
    case QVideoFrameFormat::Format_BGRA8888: return Format_BGRA;
    case QVideoFrameFormat::Format_BGRX8888: return Format_BGR0;
    case QVideoFrameFormat::Format_ABGR8888: return Format_ABGR;
    case QVideoFrameFormat::Format_XBGR8888: return Format_0BGR;
    case QVideoFrameFormat::Format_RGBA8888: return Format_RGBA;
    case QVideoFrameFormat::Format_RGBX8888: return Format_RGB0;
    case QVideoFrameFormat::Format_YUV420P: return Format_YUV420P;
    case QVideoFrameFormat::Format_YUV422P: return Format_YUV422P;
    case QVideoFrameFormat::Format_UYVY: return Format_UYVY422;
    case QVideoFrameFormat::Format_YUYV: return Format_YUYV422;
    case QVideoFrameFormat::Format_NV12: return Format_NV12;
    case QVideoFrameFormat::Format_NV21: return Format_NV21;
    case QVideoFrameFormat::Format_Y8: return Format_Gray8;
    case QVideoFrameFormat::Format_Y16: return Format_Gray16LE;
    case QVideoFrameFormat::Format_P010: return Format_P010LE;
    case QVideoFrameFormat::Format_P016: return Format_P016LE;
    case QVideoFrameFormat::Format_Jpeg: return Format_YUV420P;
    case QVideoFrameFormat::Format_YUV420P10: return Format_YUV420P10LE;
    default: return Format_None;
  }
}

// --- Rational

namespace {

AVRational toAv(const Rational& value) { return AVRational{value.numerator, value.denominator}; }
Rational fromAv(const AVRational& value) { return Rational(value.num, value.den); }

// FFmpeg's order, extended to the undefined fractions so that two different ones are never equal.
bool precedes(const Rational& x, const Rational& y) {
  // Cross-multiplication avoids rounding. The operands are widened to 64 bits first, because a
  // product of two ints can overflow an int, while the difference of two such products still fits
  // in qint64.
  const qint64 d = qint64(x.numerator) * y.denominator - qint64(y.numerator) * x.denominator;
  // A negative denominator flips the comparison, so the signs are counted: an odd number of
  // negatives means x is smaller. For 1/2 and 2/3, d is 3 - 4 = -1, one negative, so true. For
  // 1/-2 and 1/3, d is 3 + 2 = 5, and the one negative denominator again gives true.
  if (d != 0) return ((d < 0) + (x.denominator < 0) + (y.denominator < 0)) % 2 == 1;
  // Equal values in different terms, such as 1/2 and 2/4, do not precede each other. From here on
  // at least one denominator is zero.
  if (x.denominator != 0 && y.denominator != 0) return false;
  // With d at 0 and both numerators nonzero, both denominators must be zero. Only the sign then
  // counts: -1/0 precedes 1/0, while 1/0 and 2/0 tie.
  if (x.numerator != 0 && y.numerator != 0) return x.numerator < 0 && y.numerator >= 0;
  // Reached when 0/0 takes part. It precedes 1/2 because its numerator is zero, but 1/2 does not
  // precede it, having no zero field. Compared with itself it gives false.
  const bool differ = x.numerator != y.numerator || x.denominator != y.denominator;
  return differ && (x.numerator == 0 || x.denominator == 0);
}

}  // namespace

Rational Rational::greaterCommonDivisor(const Rational& a, const Rational& b) {
  // The result is the largest fraction that divides both a whole number of times: 1/4 and 1/6 give
  // 1/12, the common divisor of the numerators over the least common multiple of the denominators.
  // If that denominator is too large for the INT_MAX limit, the fallback 0/1 is returned, so check
  // for zero before dividing by the result.
  return fromAv(av_gcd_q(toAv(a), toAv(b), INT_MAX, AVRational{0, 1}));
}

// Works on a copy and leaves this object unchanged, whereas reduce() changes it in place.
Rational Rational::reduced() const {
  Rational copy = *this;
  return copy.reduce();
}

Rational& Rational::reduce() {
  int num = 0;
  int den = 0;
  // Brings the fraction to lowest terms and moves any minus sign to the numerator: 60/2 becomes
  // 30/1 and 1/-2 becomes -1/2. This matters before field-by-field comparisons, which treat 60/2
  // and 30/1 as different.
  av_reduce(&num, &den, numerator, denominator, INT_MAX);
  numerator = num;
  denominator = den;
  return *this;
}

// Finds the closest fraction whose numerator and denominator stay within max, so the result may be
// an approximation; 0.5 gives 1/2. NaN gives 0/0 and infinity gives 1/0 or -1/0, so the
// denominator can be zero.
Rational Rational::fromRatioF(double value, int max) { return fromAv(av_d2q(value, max)); }

// libavutil returns the results of these four operators in lowest terms: 1/4 + 1/4 gives 1/2, not
// 2/4. A result whose terms do not fit in an int is approximated.
Rational& Rational::operator+=(const Rational& other) { return *this = fromAv(av_add_q(toAv(*this), toAv(other))); }
Rational& Rational::operator-=(const Rational& other) { return *this = fromAv(av_sub_q(toAv(*this), toAv(other))); }
Rational& Rational::operator*=(const Rational& other) { return *this = fromAv(av_mul_q(toAv(*this), toAv(other))); }
Rational& Rational::operator/=(const Rational& other) { return *this = fromAv(av_div_q(toAv(*this), toAv(other))); }

// The left operand is taken by value, so the compound operator can work on the copy without
// touching the caller's fraction.
Rational operator+(Rational a, const Rational& b) { return a += b; }
Rational operator-(Rational a, const Rational& b) { return a -= b; }
Rational operator*(Rational a, const Rational& b) { return a *= b; }
Rational operator/(Rational a, const Rational& b) { return a /= b; }
bool operator<(const Rational& a, const Rational& b) { return precedes(a, b); }
// Defined as "b does not precede a", so equal values in different terms satisfy it: 1/2 <= 2/4 and
// 2/4 <= 1/2 both hold.
bool operator<=(const Rational& a, const Rational& b) { return !precedes(b, a); }
bool operator>(const Rational& a, const Rational& b) { return precedes(b, a); }
bool operator>=(const Rational& a, const Rational& b) { return !precedes(a, b); }

// --- AudioFormat

bool AudioFormat::isValid() const {
  // Tests only against None, so a number outside the tables passes. The size calculations below
  // therefore do not rely on this check alone.
  return m_sampleFormat != SampleFormat::None && m_channelLayout != ChannelLayout::None && m_sampleRate > 0;
}

// Number of samples per channel held in the given bytes. For a planar format the bytes are those
// of one plane, for a packed one those of all channels together. 4096 bytes of SignedInt16 in
// Stereo are 2048 values, hence 1024 samples; 2048 bytes of SignedInt16Planar are 1024 too.
// Incomplete samples at the end are dropped.
int AudioFormat::samplesInBytes(int bytes) const {
  if (m_sampleFormat == SampleFormat::None || m_channelLayout == ChannelLayout::None || bytes <= 0 ||
      m_sampleRate <= 0)
    return 0;
  const int bytesPerSample = m_sampleFormat.bytesPerSample();
  // Guards the division below against a sample format that is not None but has no row in the
  // table. The channel count is checked for zero in the same way.
  if (bytesPerSample == 0) return 0;
  const int samples = bytes / bytesPerSample;
  if (m_sampleFormat.isPlanar()) return samples;
  const int channels = m_channelLayout.channelCount();
  return channels == 0 ? 0 : samples / channels;
}

// The reverse of samplesInBytes, with the same meaning of bytes: for planar formats it is the size
// of one plane, not of the whole buffer. 1024 samples in Stereo need 4096 bytes per plane as
// FloatPlanar and 8192 bytes in all as Float. The product is an int, so it has to stay below 2^31.
int AudioFormat::bytesPerSamples(int samples) const {
  if (m_sampleFormat == SampleFormat::None || m_channelLayout == ChannelLayout::None || samples <= 0 ||
      m_sampleRate <= 0)
    return 0;
  const int plane = samples * m_sampleFormat.bytesPerSample();
  return m_sampleFormat.isPlanar() ? plane : plane * m_channelLayout.channelCount();
}

bool AudioFormat::operator==(const AudioFormat& other) const {
  return m_sampleFormat == other.m_sampleFormat && m_channelLayout == other.m_channelLayout &&
         m_sampleRate == other.m_sampleRate;
}

// --- VideoFormat

bool VideoFormat::isValid() const {
  // The zero tests on the frame rate are needed beside the comparison, since 1/0 counts as greater
  // than 1/1 and would pass. Rates under one frame per second, such as 1/2, are refused.
  return m_pixelFormat != PixelFormat::Format_None && m_frameSize.width() > 0 && m_frameSize.height() > 0 &&
         m_frameRate.numerator != 0 && m_frameRate.denominator != 0 && m_frameRate >= Rational(1, 1);
}

bool VideoFormat::operator==(const VideoFormat& other) const {
  // Frame rates are compared field by field, so formats with 30/1 and 60/2 are unequal although
  // the ordering operators treat those rates as the same.
  return m_pixelFormat == other.m_pixelFormat && m_frameSize == other.m_frameSize &&
         m_frameRate.numerator == other.m_frameRate.numerator &&
         m_frameRate.denominator == other.m_frameRate.denominator;
}

// --- Debug texts

QDebug operator<<(QDebug debug, SampleFormat value) {
  return writeDebug(debug, [&](QDebug& d) { d << value.toString(); });
}

QDebug operator<<(QDebug debug, ChannelLayout value) {
  return writeDebug(debug, [&](QDebug& d) { d << value.toString(); });
}

QDebug operator<<(QDebug debug, PixelFormat value) {
  return writeDebug(debug, [&](QDebug& d) { d << value.toString(); });
}

QDebug operator<<(QDebug debug, const Rational& value) {
  // Prints the fields as stored, without reducing them, so 60/2 and 30/1 can be told apart in a
  // log.
  return writeDebug(debug,
                    [&](QDebug& d) { d << "Rational{" << value.numerator << "/" << value.denominator << "}"; });
}

QDebug operator<<(QDebug debug, const AudioFormat& value) {
  return writeDebug(debug, [&](QDebug& d) {
    // Derived values are printed beside the stored ones, so a log shows why isValid is false; an
    // unknown sample format appears as "Unknown" with 0 bytes per sample.
    d << "AudioFormat{" << "isValid=" << boolText(value.isValid()) << ", "
      << "sampleFormat=" << value.sampleFormat().toString() << ", "
      << "bytesPerSample=" << value.sampleFormat().bytesPerSample() << ", "
      << "isPlanar=" << boolText(value.sampleFormat().isPlanar()) << ", "
      << "channelLayout=" << value.channelLayout().toString() << ", "
      << "channelCount=" << value.channelLayout().channelCount() << ", "
      << "sampleRate=" << value.sampleRate() << ", " << "}";
  });
}

QDebug operator<<(QDebug debug, const VideoFormat& value) {
  return writeDebug(debug, [&](QDebug& d) {
    d << "VideoFormat{" << "isValid=" << boolText(value.isValid()) << ", "
      << "pixelFormat=" << value.pixelFormat().toString() << ", "
      << "planesCount=" << value.planesCount() << ", "
      << "frameSize=" << value.frameSize().width() << "x" << value.frameSize().height() << ", "
      << "frameRate=" << "Rational{" << value.frameRate().numerator << "/" << value.frameRate().denominator
      << "}" << ", " << "}";
  });
}

}  // namespace media_recorder
