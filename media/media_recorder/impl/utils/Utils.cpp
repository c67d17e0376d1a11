#include "media/media_recorder/impl/utils/Utils.h"

#include <QDebug>

extern "C" {
#include <libavutil/error.h>
}

#include <cstring>

namespace media_recorder::media_recorder_impl {

namespace {

const AVCodec& nullCodec() {
  static const AVCodec codec = [] {
    AVCodec value;
    std::memset(&value, 0, sizeof value);
    value.name = "";
    value.long_name = "";
    value.type = AVMEDIA_TYPE_UNKNOWN;
    value.id = AV_CODEC_ID_NONE;
    return value;
  }();
  return codec;
}

struct ChannelLayoutRow {
  quint64 mask;
  int channels;
};

// Indexed by the ChannelLayout value; row 0 is none.
constexpr ChannelLayoutRow kChannelLayoutRows[] = {
    {0x0, 0},          {0x4, 1},          {0x3, 2},        {0xB, 3},           {0x103, 3},   {0x7, 3},
    {0xF, 4},          {0x107, 4},        {0x10F, 5},      {0x603, 4},         {0x33, 4},    {0x607, 5},
    {0x60F, 6},        {0x37, 5},         {0x3F, 6},       {0x707, 6},         {0x6C3, 6},   {0x137, 6},
    {0x70F, 7},        {0x13F, 7},        {0x6CB, 7},      {0x637, 7},         {0x6C7, 7},   {0x63F, 8},
    {0x6CF, 8},        {0xFF, 8},         {0x503F, 8},     {0x737, 8},         {0x2D033, 8}, {0x18003F737ULL, 16},
    {0x60000000, 2},   {0x1F80003FFFFULL, 24},
};
constexpr int kChannelLayoutRowCount = int(std::size(kChannelLayoutRows));

// FFmpeg lists end with a terminator; an absent list means any value.
template <typename T, typename Convert, typename Skip>
QList<std::invoke_result_t<Convert, T>> readList(const T* list, bool (*isEnd)(const T&), Convert convert,
                                                 Skip skipped) {
  QList<std::invoke_result_t<Convert, T>> result;
  if (!list) return result;
  for (const T* entry = list; !isEnd(*entry); ++entry) {
    const auto value = convert(*entry);
    if (skipped(value, *entry)) continue;
    result.append(value);
  }
  return result;
}

}  // namespace

// --- MAVCodec

MAVCodec::MAVCodec() : m_codec(&nullCodec()) {}
MAVCodec::MAVCodec(const AVCodec* codec) : m_codec(codec ? codec : &nullCodec()) {}

MAVCodec MAVCodec::findEncoder(AVCodecID id) { return MAVCodec(avcodec_find_encoder(id)); }
MAVCodec MAVCodec::findDecoder(AVCodecID id) { return MAVCodec(avcodec_find_decoder(id)); }

bool MAVCodec::isNull() const { return m_codec == &nullCodec(); }
bool MAVCodec::isEncoder() const { return !isNull() && av_codec_is_encoder(m_codec) != 0; }
bool MAVCodec::isDecoder() const { return !isNull() && av_codec_is_decoder(m_codec) != 0; }

QList<PixelFormat> MAVCodec::supportedPixelFormats() const {
  return readList<AVPixelFormat>(
      m_codec->pix_fmts, [](const AVPixelFormat& f) { return f == AV_PIX_FMT_NONE; },
      [](const AVPixelFormat& f) { return fromAvPixelFormat(f); },
      [](PixelFormat value, const AVPixelFormat& f) {
        if (value != PixelFormat::Format_None) return false;
        qDebug().noquote() << "Unknown pixel format:" << int(f);
        return true;
      });
}

QList<Rational> MAVCodec::supportedFrameRates() const {
  return readList<AVRational>(
      m_codec->supported_framerates, [](const AVRational& r) { return r.num == 0 && r.den == 0; },
      [](const AVRational& r) { return Rational(r.num, r.den); }, [](const Rational&, const AVRational&) { return false; });
}

QList<SampleFormat> MAVCodec::supportedSampleFormats() const {
  return readList<AVSampleFormat>(
      m_codec->sample_fmts, [](const AVSampleFormat& f) { return f == AV_SAMPLE_FMT_NONE; },
      [](const AVSampleFormat& f) { return fromAvSampleFormat(f); },
      [](SampleFormat value, const AVSampleFormat& f) {
        if (value != SampleFormat::None) return false;
        qDebug().noquote() << "Unknown sample format:" << int(f);
        return true;
      });
}

QList<int> MAVCodec::supportedSampleRates() const {
  return readList<int>(
      m_codec->supported_samplerates, [](const int& rate) { return rate == 0; }, [](const int& rate) { return rate; },
      [](int, const int&) { return false; });
}

QList<ChannelLayout> MAVCodec::supportedChannelLayouts() const {
  return readList<AVChannelLayout>(
      m_codec->ch_layouts,
      [](const AVChannelLayout& l) { return l.nb_channels == 0 && l.order == AV_CHANNEL_ORDER_UNSPEC; },
      [](const AVChannelLayout& l) { return fromAVChannelLayout(l); },
      [](ChannelLayout value, const AVChannelLayout& l) {
        if (value != ChannelLayout::None) return false;
        char description[1024] = {};
        av_channel_layout_describe(&l, description, sizeof description);
        qDebug().noquote() << "Unknown channel layout:" << QString::fromUtf8(description);
        return true;
      });
}

// --- AvailableCodecsIterator

AvailableCodecsIterator::AvailableCodecsIterator() : m_next(av_codec_iterate(&m_cursor)) {}

MAVCodec AvailableCodecsIterator::next() {
  const MAVCodec current = m_next;
  m_next = MAVCodec(av_codec_iterate(&m_cursor));
  return current;
}

// --- MChannelLayout

const AVChannelLayout MChannelLayout::NullChannelLayout = {};

MChannelLayout::MChannelLayout() : AVChannelLayout{} {}

MChannelLayout::MChannelLayout(const AVChannelLayout& other) : AVChannelLayout{} { av_channel_layout_copy(this, &other); }

MChannelLayout::MChannelLayout(AVChannelLayout&& other) : AVChannelLayout{} { takeOver(other); }

MChannelLayout::MChannelLayout(const MChannelLayout& other) : AVChannelLayout{} { av_channel_layout_copy(this, &other); }

MChannelLayout::MChannelLayout(MChannelLayout&& other) noexcept : AVChannelLayout{} { takeOver(other); }

MChannelLayout::~MChannelLayout() { av_channel_layout_uninit(this); }

MChannelLayout& MChannelLayout::operator=(const AVChannelLayout& other) {
  if (&other != this) {
    av_channel_layout_uninit(this);
    av_channel_layout_copy(this, &other);
  }
  return *this;
}

MChannelLayout& MChannelLayout::operator=(AVChannelLayout&& other) {
  if (&other != this) {
    av_channel_layout_uninit(this);
    takeOver(other);
  }
  return *this;
}

MChannelLayout& MChannelLayout::operator=(const MChannelLayout& other) {
  return *this = static_cast<const AVChannelLayout&>(other);
}

MChannelLayout& MChannelLayout::operator=(MChannelLayout&& other) noexcept {
  return *this = static_cast<AVChannelLayout&&>(other);
}

void MChannelLayout::takeOver(AVChannelLayout& other) {
  static_cast<AVChannelLayout&>(*this) = other;
  other = AVChannelLayout{};
}

bool MChannelLayout::isValid() const { return av_channel_layout_check(this) == 1; }

bool MChannelLayout::equalsMask(quint64 mask) const {
  AVChannelLayout reference{};
  if (av_channel_layout_from_mask(&reference, mask) != 0) reference = NullChannelLayout;
  const bool equal = av_channel_layout_compare(this, &reference) == 0;
  av_channel_layout_uninit(&reference);
  return equal;
}

bool MChannelLayout::isMono() const { return equalsMask(0x4); }
bool MChannelLayout::isStereo() const { return equalsMask(0x3); }

bool MChannelLayout::copy(AVChannelLayout* target) const {
  if (target == this) return true;
  av_channel_layout_uninit(target);
  return av_channel_layout_copy(target, this) == 0;
}

MChannelLayout MChannelLayout::fromMask(int mask) {
  MChannelLayout result;
  if (av_channel_layout_from_mask(&result, quint64(qint64(mask))) != 0) result = NullChannelLayout;
  return result;
}

MChannelLayout MChannelLayout::fromChannelCount(int count) {
  MChannelLayout result;
  av_channel_layout_default(&result, count);
  return result;
}

bool operator==(const AVChannelLayout& a, const AVChannelLayout& b) { return av_channel_layout_compare(&a, &b) == 0; }
bool operator!=(const AVChannelLayout& a, const AVChannelLayout& b) { return !(a == b); }

// --- Conversions

AVPixelFormat toAvPixelFormat(PixelFormat format) {
  const int value = format;
  return unsigned(value) < unsigned(PixelFormat::EndOfConvertibleValues) ? AVPixelFormat(value - 1) : AV_PIX_FMT_NONE;
}

PixelFormat fromAvPixelFormat(AVPixelFormat format) { return PixelFormat(int(format) + 1); }

AVSampleFormat toAvSampleFormat(SampleFormat format) {
  const int value = format;
  return unsigned(value) < 13u ? AVSampleFormat(value - 1) : AV_SAMPLE_FMT_NONE;
}

SampleFormat fromAvSampleFormat(AVSampleFormat format) { return SampleFormat(int(format) + 1); }

bool toMChannelLayout(ChannelLayout layout, AVChannelLayout* target) {
  av_channel_layout_uninit(target);
  const int value = layout;
  if (value < 1 || value >= kChannelLayoutRowCount) return false;
  av_channel_layout_from_mask(target, kChannelLayoutRows[value].mask);
  return true;
}

MChannelLayout toMChannelLayout(ChannelLayout layout) {
  MChannelLayout result;
  toMChannelLayout(layout, &result);
  return result;
}

ChannelLayout fromAVChannelLayout(const AVChannelLayout& layout) {
  if (av_channel_layout_check(&layout) != 1 || layout.order != AV_CHANNEL_ORDER_NATIVE) return ChannelLayout::None;
  for (int value = 1; value < kChannelLayoutRowCount; ++value) {
    if (kChannelLayoutRows[value].mask == layout.u.mask)
      return kChannelLayoutRows[value].channels == layout.nb_channels ? ChannelLayout(value) : ChannelLayout(ChannelLayout::None);
  }
  return ChannelLayout::None;
}

int channelLayoutChannelCount(ChannelLayout layout) {
  const int value = layout;
  return unsigned(value) < unsigned(kChannelLayoutRowCount) ? kChannelLayoutRows[value].channels : 0;
}

QString avErrorStr(int code) {
  char buffer[64] = {};
  av_strerror(code, buffer, sizeof buffer);
  return QString::fromLatin1(buffer, qsizetype(strnlen(buffer, sizeof buffer)));
}

}  // namespace media_recorder::media_recorder_impl
