// Formats, conversions and the catalogue as tables of cases against the linked FFmpeg.
#include <gtest/gtest.h>

#include <QDebug>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

#include "media/media_recorder/MediaCatalogue.h"
#include "media/media_recorder/MediaFormats.h"
#include "media/media_recorder/StreamConfig.h"
#include "media/media_recorder/impl/utils/Utils.h"

namespace media_formats_test {

using namespace media_recorder;
namespace impl = media_recorder::media_recorder_impl;

// Walks one value below the first real format (0) and one past the last (13) so that both ends of
// the range are covered. Between them the FFmpeg number is the enum value minus one, for example 1
// gives 0 and 12 gives 11, so reordering the enum breaks the conversion.
TEST(MediaFormatsTest, SampleFormatPropertiesFollowFfmpeg) {
  for (int value = 0; value <= 13; ++value) {
    const SampleFormat format(value);
    const int av = format.toAvSampleFormat();
    SCOPED_TRACE(value);
    // Both out-of-range ends must behave as empty formats: no FFmpeg counterpart, zero bytes and
    // no property set. The continue keeps -1 away from the FFmpeg queries below.
    if (value == 0 || value == 13) {
      EXPECT_EQ(av, -1);
      EXPECT_EQ(format.bytesPerSample(), 0);
      EXPECT_FALSE(format.isPlanar());
      EXPECT_FALSE(format.isIntegral() || format.isFloat() || format.isSigned());
      continue;
    }
    EXPECT_EQ(av, value - 1);
    EXPECT_EQ(format.bytesPerSample(), av_get_bytes_per_sample(AVSampleFormat(av)));
    EXPECT_EQ(format.isPlanar(), av_sample_fmt_is_planar(AVSampleFormat(av)) == 1);
    // Inequality of two booleans means that exactly one holds: a real format is either integral or
    // floating, not both and not neither.
    EXPECT_NE(format.isIntegral(), format.isFloat());
    EXPECT_EQ(SampleFormat::fromAvSampleFormat(av), format);
  }
  EXPECT_EQ(SampleFormat(13).toString(), "Unknown");
  EXPECT_EQ(SampleFormat(-5).toAvSampleFormat(), -1);
  EXPECT_EQ(SampleFormat(SampleFormat::None).toString(), "SampleFormat::None");
  EXPECT_TRUE(SampleFormat(SampleFormat::SignedInt64Planar).isSigned());
  // Signedness is reported for signed integers only, so a floating format answers false although
  // it can hold negative values.
  EXPECT_FALSE(SampleFormat(SampleFormat::Double).isSigned());
  EXPECT_FALSE(SampleFormat(SampleFormat::UnsignedInt8).isSigned());
  EXPECT_EQ(SampleFormat::all().size(), 12);
}

// Pins the complete preference order, not just the first choice, because a codec's format is
// picked by walking such a list until something supported turns up.
TEST(MediaFormatsTest, SampleFormatFallbackOrders) {
  // Joins the names into a std::string so that the comparison with the const char* column is by
  // content and a failure prints both lists in readable form.
  const auto text = [](const QList<SampleFormat>& list) {
    QStringList names;
    for (SampleFormat f : list) names.append(f.name());
    return names.join(QLatin1Char(' ')).toStdString();
  };
  // Integer formats try wider types first and narrower ones last, so SignedInt16 reaches
  // UnsignedInt8 only after Double. Planar requests put the planar variant before the packed one
  // at each other width, and their own packed twin comes after the wider types. The unknown value
  // 13 gets the same order as Double, while None gets an empty list.
  const struct {
    int format;
    const char* expected;
  } cases[] = {
      {SampleFormat::None, ""},
      {SampleFormat::UnsignedInt8, "UnsignedInt8 UnsignedInt8Planar SignedInt16 SignedInt16Planar SignedInt32 "
                                   "SignedInt32Planar SignedInt64 SignedInt64Planar Float FloatPlanar Double DoublePlanar"},
      {SampleFormat::SignedInt16, "SignedInt16 SignedInt16Planar SignedInt32 SignedInt32Planar SignedInt64 "
                                  "SignedInt64Planar Float FloatPlanar Double DoublePlanar UnsignedInt8 UnsignedInt8Planar"},
      {SampleFormat::Double, "Double DoublePlanar Float FloatPlanar SignedInt64 SignedInt64Planar SignedInt32 "
                             "SignedInt32Planar SignedInt16 SignedInt16Planar UnsignedInt8 UnsignedInt8Planar"},
      {SampleFormat::UnsignedInt8Planar, "UnsignedInt8Planar SignedInt16Planar SignedInt16 SignedInt32Planar SignedInt32 "
                                         "SignedInt64Planar SignedInt64 FloatPlanar Float DoublePlanar Double UnsignedInt8"},
      {SampleFormat::SignedInt16Planar, "SignedInt16Planar SignedInt32Planar SignedInt32 SignedInt64Planar SignedInt64 "
                                        "FloatPlanar Float DoublePlanar Double SignedInt16 UnsignedInt8Planar UnsignedInt8"},
      {SampleFormat::FloatPlanar, "FloatPlanar DoublePlanar Double Float SignedInt64Planar SignedInt64 SignedInt32Planar "
                                  "SignedInt32 SignedInt16Planar SignedInt16 UnsignedInt8Planar UnsignedInt8"},
      {13, "Double DoublePlanar Float FloatPlanar SignedInt64 SignedInt64Planar SignedInt32 SignedInt32Planar "
           "SignedInt16 SignedInt16Planar UnsignedInt8 UnsignedInt8Planar"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text(SampleFormat(c.format).prioritizedFallbackFormats()), c.expected) << c.format;
}

TEST(MediaFormatsTest, ChannelLayoutsMatchFfmpegLayouts) {
  // Round trip for each listed layout: to FFmpeg, compare the channel count, and back to the same
  // value. A new layout that has no working conversion in either direction fails here.
  for (const ChannelLayout layout : ChannelLayout::all()) {
    AVChannelLayout av{};
    ASSERT_TRUE(impl::toMChannelLayout(layout, &av)) << layout.name().toStdString();
    EXPECT_EQ(av.nb_channels, layout.channelCount()) << layout.name().toStdString();
    EXPECT_EQ(impl::fromAVChannelLayout(av), layout) << layout.name().toStdString();
    // An AVChannelLayout may own a heap-allocated channel map, so FFmpeg expects each one to be
    // released with this call before it is dropped.
    av_channel_layout_uninit(&av);
  }
  // The FFmpeg macros expand to brace initialisers, so they are turned into named constants here.
  // These checks do not depend on toMChannelLayout, so an error made the same way in both
  // directions would still show up.
  const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  const AVChannelLayout fivePointOneBack = AV_CHANNEL_LAYOUT_5POINT1_BACK;
  const AVChannelLayout octagonal = AV_CHANNEL_LAYOUT_OCTAGONAL;
  EXPECT_EQ(impl::fromAVChannelLayout(stereo), ChannelLayout::Stereo);
  EXPECT_EQ(impl::fromAVChannelLayout(fivePointOneBack), ChannelLayout::FivePointOneBack);
  EXPECT_EQ(impl::fromAVChannelLayout(octagonal), ChannelLayout::Octagonal);
  EXPECT_EQ(ChannelLayout(32).channelCount(), 0);
  EXPECT_EQ(ChannelLayout(32).toString(), "Unknown");
  EXPECT_EQ(ChannelLayout(-1).name(), "Unknown");
  EXPECT_EQ(ChannelLayout::all().size(), 31);
}

TEST(MediaFormatsTest, ChannelLayoutConversionsRefuseWhatHasNoRow) {
  AVChannelLayout unspecified{};
  // Starts from the default two-channel layout and then removes the order and the mask, leaving a
  // layout that knows it has two channels but not which ones. A count alone must not be taken for
  // stereo.
  av_channel_layout_default(&unspecified, 2);
  unspecified.order = AV_CHANNEL_ORDER_UNSPEC;
  unspecified.u.mask = 0;
  EXPECT_EQ(impl::fromAVChannelLayout(unspecified), ChannelLayout::None);
  AVChannelLayout frontLeft{};
  // Mask 0x1 is a single front left speaker. FFmpeg's mono is the front centre speaker, so this
  // one-channel layout has no equivalent and must not become Mono.
  av_channel_layout_from_mask(&frontLeft, 0x1);
  EXPECT_EQ(impl::fromAVChannelLayout(frontLeft), ChannelLayout::None);

  // The target begins as valid stereo (0x3 is front left plus front right) so that a refused
  // conversion can be seen to clear it. A caller that ignores the false result then holds an empty
  // layout, not a stale one.
  impl::MChannelLayout target = impl::MChannelLayout::fromMask(0x3);
  EXPECT_TRUE(target.isStereo());
  EXPECT_FALSE(impl::toMChannelLayout(ChannelLayout(32), &target));
  EXPECT_EQ(target.nb_channels, 0);
  EXPECT_FALSE(impl::toMChannelLayout(ChannelLayout::None, &target));
  EXPECT_FALSE(target.isValid());

  EXPECT_FALSE(impl::MChannelLayout::fromMask(0).isValid());
  EXPECT_FALSE(impl::MChannelLayout(unspecified).isStereo());
  EXPECT_TRUE(impl::MChannelLayout::fromChannelCount(1).isMono());
  impl::MChannelLayout copied = impl::MChannelLayout::fromMask(0x3F);
  // av_channel_layout_copy releases its destination before reading the source, so copying an
  // object onto itself needs separate handling. The six channels of mask 0x3F must survive it.
  EXPECT_TRUE(copied.copy(&copied));
  EXPECT_EQ(copied.nb_channels, 6);
  impl::MChannelLayout moved(std::move(copied));
  EXPECT_EQ(moved.nb_channels, 6);
  // Moving must leave the source empty, otherwise two objects could release the same channel map.
  EXPECT_EQ(copied.nb_channels, 0);
}

// Compares names rather than numbers, so an enum entry that slipped by one position is caught even
// though its value still converts. Case and underscores are ignored on both sides.
TEST(MediaFormatsTest, PixelFormatNamesConvertToTheFfmpegFormatOfThatName) {
  int named = 0;
  for (int value = 1; value < PixelFormat::EndOfConvertibleValues; ++value) {
    const PixelFormat format(value);
    const char* avName = av_get_pix_fmt_name(AVPixelFormat(format.toAvPixelFormat()));
    // Values without a name on either side are skipped, so the check covers only formats that both
    // the enum and the linked FFmpeg know.
    if (format.name() == "Unknown" || !avName) continue;
    ++named;
    QString expected = format.name().toLower().remove(QLatin1Char('_'));
    const QString actual = QString::fromLatin1(avName).remove(QLatin1Char('_'));
    // These five formats are spelled differently in FFmpeg. The last one is videotoolbox_vld
    // there, which becomes videotoolboxvld once the underscore is removed.
    if (expected == "palette8") expected = "pal8";
    if (expected == "gray8") expected = "gray";
    if (expected == "monowhite") expected = "monow";
    if (expected == "monoblack") expected = "monob";
    if (expected == "videotoolbox") expected = "videotoolboxvld";
    EXPECT_EQ(actual, expected) << value;
  }
  // Since unnamed values are skipped silently, this lower bound stops the loop from passing with
  // little or nothing compared.
  EXPECT_GE(named, 200);
  // Conversion subtracts one, so 0 gives -1 and YUV420P gives 0. The value 267 still converts to
  // 266 but has no name and no planes, whereas 268 and negative values convert to -1. Plane counts
  // cover planar (3), packed (1) and semi-planar (2) layouts.
  const struct {
    int value;
    int av;
    int planes;
    const char* text;
  } cases[] = {
      {0, -1, 0, "PixelFormat::Format_None"},
      {PixelFormat::Format_YUV420P, 0, 3, "PixelFormat::Format_YUV420P"},
      {PixelFormat::Format_BGRA, AV_PIX_FMT_BGRA, 1, "PixelFormat::Format_BGRA"},
      {PixelFormat::Format_NV12, AV_PIX_FMT_NV12, 2, "PixelFormat::Format_NV12"},
      {267, 266, 0, "Unknown"},
      {268, -1, 0, "Unknown"},
      {-3, -1, 0, "Unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PixelFormat(c.value).toAvPixelFormat(), c.av) << c.value;
    EXPECT_EQ(PixelFormat(c.value).planesCount(), c.planes) << c.value;
    EXPECT_EQ(PixelFormat(c.value).toString(), c.text) << c.value;
  }
  EXPECT_EQ(PixelFormat::fromAvPixelFormat(AV_PIX_FMT_NONE), PixelFormat::Format_None);
}

TEST(MediaFormatsTest, QtPictureFormats) {
  // QImage's 32-bit formats are defined as whole 0xAARRGGBB words, which lie in memory as B, G, R,
  // A on a little-endian machine. RGB888 is defined byte by byte and therefore keeps its order.
  EXPECT_EQ(PixelFormat::fromQImageFormat(QImage::Format_ARGB32), PixelFormat::Format_BGRA);
  EXPECT_EQ(PixelFormat::fromQImageFormat(QImage::Format_RGB32), PixelFormat::Format_BGR0);
  EXPECT_EQ(PixelFormat::fromQImageFormat(QImage::Format_RGB888), PixelFormat::Format_RGB24);
  // Premultiplied and indexed images have no counterpart, so None is returned instead of a format
  // that would misread the pixels.
  EXPECT_EQ(PixelFormat::fromQImageFormat(QImage::Format_ARGB32_Premultiplied), PixelFormat::Format_None);
  EXPECT_EQ(PixelFormat::fromQImageFormat(QImage::Format_Indexed8), PixelFormat::Format_None);
  EXPECT_EQ(PixelFormat::fromQVideoFrameFormat(QVideoFrameFormat::Format_Jpeg), PixelFormat::Format_YUV420P);
  EXPECT_EQ(PixelFormat::fromQVideoFrameFormat(QVideoFrameFormat::Format_NV12), PixelFormat::Format_NV12);
  EXPECT_EQ(PixelFormat::fromQVideoFrameFormat(QVideoFrameFormat::Format_YV12), PixelFormat::Format_None);
}

TEST(MediaFormatsTest, RationalOrder) {
  // Ordering goes by value: 1/-2 counts as minus one half and sorts below 0/1, and 2/4 is not less
  // than 1/2. A zero denominator acts as infinity with the sign of the numerator, so 1/1 is below
  // 1/0 and -1/0 is below 1/0.
  const struct {
    Rational a;
    Rational b;
    bool less;
  } cases[] = {
      {{1, 2}, {2, 3}, true},  {{2, 3}, {1, 2}, false}, {{1, -2}, {0, 1}, true}, {{1, 1}, {1, 0}, true},
      {{1, 0}, {1, 1}, false}, {{0, 0}, {0, 1}, true},  {{0, 1}, {0, 0}, true},  {{0, 1}, {0, 1}, false},
      {{-1, 0}, {1, 0}, true}, {{2, 4}, {1, 2}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a < c.b, c.less) << c.a.numerator << "/" << c.a.denominator << " " << c.b.numerator << "/"
                                 << c.b.denominator;
    EXPECT_EQ(c.b > c.a, c.less);
    EXPECT_EQ(c.a >= c.b, !c.less);
  }
  EXPECT_TRUE(Rational(2, 4) <= Rational(1, 2));
  // The sum comes back in lowest terms: 1/3 + 1/6 is 1/2, not 9/18.
  const Rational sum = Rational(1, 3) + Rational(1, 6);
  EXPECT_EQ(sum.numerator, 1);
  EXPECT_EQ(sum.denominator, 2);
  EXPECT_EQ(Rational(50, 2).reduced().numerator, 25);
  // 29.97 is exactly 2997/100, so the search must stop at that denominator although up to 100000
  // is allowed.
  EXPECT_EQ(Rational::fromRatioF(29.97, 100000).denominator, 100);
  // The result is the largest step that divides both fractions: 1/25 is 6/150 and 1/30 is 5/150,
  // which leaves 1/150.
  const Rational gcd = Rational::greaterCommonDivisor(Rational(1, 25), Rational(1, 30));
  EXPECT_EQ(gcd.numerator, 1);
  EXPECT_EQ(gcd.denominator, 150);
}

TEST(MediaFormatsTest, AudioFormatByteAndSampleCounts) {
  const AudioFormat s16Stereo(SampleFormat::SignedInt16, ChannelLayout::Stereo, 48000);
  const AudioFormat fltpStereo(SampleFormat::FloatPlanar, ChannelLayout::Stereo, 48000);
  const AudioFormat noRate(SampleFormat::SignedInt16, ChannelLayout::Stereo, 0);
  // Samples are counted per channel. A packed 16-bit stereo sample takes 2 x 2 = 4 bytes, so 1920
  // bytes hold 480 and 1919 round down to 479. For planar float the bytes are those of one plane,
  // so 4 bytes per sample also give 480, not 240. Without a sample rate the format is invalid and
  // both conversions return 0.
  const struct {
    AudioFormat format;
    int bytes;
    int samples;
    int samplesForBytes;
    int bytesForSamples;
  } cases[] = {
      {s16Stereo, 1920, 480, 480, 1920}, {s16Stereo, 1919, 480, 479, 1920}, {fltpStereo, 1920, 480, 480, 1920},
      {noRate, 1920, 480, 0, 0},         {s16Stereo, 0, 0, 0, 0},           {s16Stereo, 3, 1, 0, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.format.samplesInBytes(c.bytes), c.samplesForBytes) << c.bytes;
    EXPECT_EQ(c.format.bytesPerSamples(c.samples), c.bytesForSamples) << c.samples;
  }
  EXPECT_TRUE(s16Stereo.isValid());
  EXPECT_FALSE(noRate.isValid());
  EXPECT_FALSE(AudioFormat(SampleFormat::None, ChannelLayout::Stereo, 48000).isValid());
  QString text;
  // QDebug adds a space after each streamed item by default, which is why the expected text ends
  // in one. The video format test turns this off with nospace().
  QDebug(&text) << s16Stereo;
  EXPECT_EQ(text, "AudioFormat{isValid=true, sampleFormat=SampleFormat::SignedInt16, bytesPerSample=2, "
                  "isPlanar=false, channelLayout=ChannelLayout::Stereo, channelCount=2, sampleRate=48000, } ");
}

TEST(MediaFormatsTest, VideoFormatValidityAndEquality) {
  // Each invalid row breaks one thing only: a rate of 1/2, a zero width, no pixel format, or a
  // zero denominator. The fractional rate 30000/1001 must stay valid.
  const struct {
    VideoFormat format;
    bool valid;
  } cases[] = {
      {{PixelFormat::Format_YUV420P, {1280, 720}, {25, 1}}, true},
      {{PixelFormat::Format_YUV420P, {1280, 720}, {30000, 1001}}, true},
      {{PixelFormat::Format_YUV420P, {1280, 720}, {1, 2}}, false},
      {{PixelFormat::Format_YUV420P, {0, 720}, {25, 1}}, false},
      {{PixelFormat::Format_None, {1280, 720}, {25, 1}}, false},
      {{PixelFormat::Format_YUV420P, {1280, 720}, {25, 0}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.format.isValid(), c.valid);
  // 50/2 and 25/1 are the same rate, yet the formats differ, because equality looks at the stored
  // terms. Reduce rates first where equal speed should mean equal format.
  EXPECT_NE(VideoFormat(PixelFormat::Format_YUV420P, {8, 8}, {50, 2}),
            VideoFormat(PixelFormat::Format_YUV420P, {8, 8}, {25, 1}));
  QString text;
  QDebug(&text).nospace() << VideoFormat(PixelFormat::Format_YUV420P, {8, 6}, {25, 1});
  EXPECT_EQ(text, "VideoFormat{isValid=true, pixelFormat=PixelFormat::Format_YUV420P, planesCount=3, frameSize=8x6, "
                  "frameRate=Rational{25/1}, }");
}

TEST(MediaFormatsTest, StreamConfigValidity) {
  const AudioFormat s16(SampleFormat::SignedInt16, ChannelLayout::Stereo, 48000);
  // One valid configuration, then the same with a single argument spoiled each time: codec id 0, a
  // default-constructed second format, and bit rate 0.
  EXPECT_TRUE(AudioStreamConfig(86018, s16, s16, 96).isValid());
  EXPECT_FALSE(AudioStreamConfig(0, s16, s16, 96).isValid());
  EXPECT_FALSE(AudioStreamConfig(86018, s16, AudioFormat(), 96).isValid());
  EXPECT_FALSE(AudioStreamConfig(86018, s16, s16, 0).isValid());
  // The lowest accepted rate here is 1/1, while 1/2 is refused. The bit rate must not be zero, but
  // gop values of 0 and -4 leave the configuration valid.
  const struct {
    Rational rate;
    int bitRate;
    int gop;
    bool valid;
  } cases[] = {{{1, 1}, 1500, 100, true}, {{30000, 1001}, 1500, 0, true}, {{1, 2}, 1500, 100, false},
               {{25, 1}, 0, 100, false},  {{25, 1}, 1500, -4, true}};
  for (const auto& c : cases)
    EXPECT_EQ(VideoStreamConfig(27, PixelFormat::Format_YUV420P, {64, 64}, c.rate, c.bitRate, c.gop).isValid(), c.valid);
  const VideoStreamConfig video(27, PixelFormat::Format_YUV420P, {64, 48}, {25, 1}, 1500, 100);
  // Cloning through the base reference checks that the copy keeps its derived type and its fields.
  // The caller owns the returned object, hence the unique_ptr.
  std::unique_ptr<StreamConfig> copy(static_cast<const StreamConfig&>(video).clone());
  auto* videoCopy = dynamic_cast<VideoStreamConfig*>(copy.get());
  ASSERT_NE(videoCopy, nullptr);
  EXPECT_EQ(videoCopy->pictureSize(), QSize(64, 48));
  EXPECT_EQ(videoCopy->gopSize(), 100);
}

TEST(MediaFormatsTest, ConversionsAndErrorTexts) {
  EXPECT_EQ(impl::toAvSampleFormat(SampleFormat(12)), AV_SAMPLE_FMT_S64P);
  EXPECT_EQ(impl::toAvSampleFormat(SampleFormat(13)), AV_SAMPLE_FMT_NONE);
  EXPECT_EQ(impl::fromAvSampleFormat(AV_SAMPLE_FMT_FLTP), SampleFormat::FloatPlanar);
  EXPECT_EQ(impl::toAvPixelFormat(PixelFormat(1)), AV_PIX_FMT_YUV420P);
  EXPECT_FALSE(impl::avErrorStr(AVERROR(ENOMEM)).isEmpty());
  // A number that is no known error code must still give some text. The limit matches FFmpeg's
  // AV_ERROR_MAX_STRING_SIZE of 64, which includes the terminating zero.
  EXPECT_LT(impl::avErrorStr(-123456).size(), 64);
  EXPECT_FALSE(impl::avErrorStr(-123456).isEmpty());
}

// --- The catalogue on this FFmpeg

TEST(MediaCatalogueTest, TheRecorderContainersAndTheirDefaultCodecs) {
  const MuxerInfo mp4(MuxerId::MP4);
  const MuxerInfo adts(MuxerId::ADTS);
  ASSERT_FALSE(mp4.isNull());
  ASSERT_FALSE(adts.isNull());
  EXPECT_EQ(mp4.name(), "mp4");
  // value(0) returns an empty string when the list is empty, so a missing extension is reported as
  // a failed comparison instead of an out-of-range access.
  EXPECT_EQ(mp4.extensions().value(0), "mp4");
  EXPECT_EQ(adts.extensions(), QStringList({"aac", "adts"}));
  EXPECT_EQ(mp4.defaultAudioCodec().name(), "aac");
  // This depends on how FFmpeg was built: the linked library must include the libx264 encoder.
  EXPECT_EQ(mp4.defaultVideoCodec().name(), "libx264");
  EXPECT_EQ(adts.defaultAudioCodec().id(), AV_CODEC_ID_AAC);
  EXPECT_FALSE(adts.hasVideoCodecs());
  EXPECT_TRUE(MuxerInfo::defaultVideoMuxer().name() == "mp4");
  EXPECT_TRUE(MuxerInfo::defaultAudioMuxer().name() == "adts");
  EXPECT_TRUE(mp4.hasAudioCodec(AV_CODEC_ID_MP3));
  EXPECT_TRUE(adts.audioCodec(AV_CODEC_ID_MP3).isNull());
  // Shows that the null result for ADTS comes from the container's own codec list, since the MP3
  // codec itself is available.
  EXPECT_FALSE(AudioCodecInfo(AV_CODEC_ID_MP3).isNull());

  QList<int> ids;
  for (const MuxerInfo& muxer : MuxerInfo::availableMuxers()) {
    ids.append(muxer.id());
    EXPECT_FALSE(muxer.extensions().isEmpty()) << muxer.name().toStdString();
    // A container that can hold neither audio nor video must not be offered to the user at all.
    EXPECT_TRUE(muxer.hasAudioCodecs() || muxer.hasVideoCodecs()) << muxer.name().toStdString();
  }
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  // Only a lower bound, because the number of available muxers varies with the FFmpeg build,
  // unlike the fixed list of ids.
  EXPECT_GE(ids.size(), 10);
}

TEST(MediaCatalogueTest, NullEntries) {
  EXPECT_TRUE(MuxerInfo().isNull());
  EXPECT_TRUE(MuxerInfo(MuxerId::None).isNull());
  EXPECT_EQ(MuxerInfo().toString(), "MuxerInfo{}");
  EXPECT_TRUE(MuxerInfo().extensions().isEmpty());
  EXPECT_TRUE(MuxerInfo().defaultAudioCodec().isNull());
  // An empty list of supported values is printed as "any" and means no restriction, which is why
  // the rate 12345 is accepted next.
  EXPECT_EQ(AudioCodecInfo().toString(),
            "AudioCodecInfo{id: 0, name: \"\", description: \"\", supportedSampleFormats: [any], "
            "supportedChannelLayouts: [any], supportedSampleRates: [any]}");
  EXPECT_TRUE(AudioCodecInfo().isSampleRateSupported(12345));
  EXPECT_EQ(MuxerId(99).toString(), "Unknown");
  EXPECT_EQ(MuxerId(MuxerId::WEBM).toString(), "MuxerId::WEBM");
  EXPECT_EQ(MuxerId::allMuxerIds().size(), 17);
}

TEST(MediaCatalogueTest, ClosestSupportedFormat) {
  const AudioCodecInfo aac(AV_CODEC_ID_AAC);
  const AudioFormat request(SampleFormat::SignedInt16, ChannelLayout::Stereo, 48000);
  const AudioFormat chosen = aac.closestSupportedFormat(request);
  // FFmpeg's AAC encoder takes planar float only, so the SignedInt16 request moves along its
  // fallback order until it reaches FloatPlanar.
  EXPECT_EQ(chosen.sampleFormat(), SampleFormat::FloatPlanar);
  EXPECT_EQ(chosen.channelLayout(), ChannelLayout::Stereo);
  EXPECT_EQ(chosen.sampleRate(), 48000);
  // 47000 is not an AAC rate. 48000 is 1000 away and 44100 is 2900 away, so the nearer one is
  // chosen.
  EXPECT_EQ(aac.closestSupportedFormat(AudioFormat(SampleFormat::SignedInt16, ChannelLayout::Stereo, 47000))
                .sampleRate(),
            48000);
  // Although a null codec reports every rate as supported, it offers no format to choose. A
  // request without a sample rate is refused as well, not filled in with a default.
  EXPECT_FALSE(AudioCodecInfo().closestSupportedFormat(request).isValid());
  EXPECT_FALSE(aac.closestSupportedFormat(AudioFormat(SampleFormat::SignedInt16, ChannelLayout::Stereo, 0)).isValid());
  // The PCM codec takes only its own sample format.
  const AudioCodecInfo pcmS16(AV_CODEC_ID_PCM_S16LE);
  // Here the fallback runs from a floating format down to a narrower integer one, the opposite
  // direction to the AAC case.
  EXPECT_EQ(pcmS16.closestSupportedFormat(AudioFormat(SampleFormat::Float, ChannelLayout::Stereo, 44100)).sampleFormat(),
            SampleFormat::SignedInt16);
  EXPECT_TRUE(VideoCodecInfo(AV_CODEC_ID_H264).isPixelFormatSupported(PixelFormat::Format_YUV420P));
  EXPECT_TRUE(VideoCodecInfo(AV_CODEC_ID_H264).isFrameRateSupported(Rational(60, 2)));
}

}  // namespace media_formats_test
