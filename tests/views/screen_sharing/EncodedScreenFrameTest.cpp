// The byte form of screen frames, and a picture's road through the real VP9 encoder and decoder.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include <memory>

#include "LogCapture.h"
#include "core/serialization/ArgList.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamDecoder.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/video/VideoStreamEncoderConfig.h"
#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_sharer/impl/EncodedScreenFrame.h"
#include "views/screen_sharer/impl/ScreenSharingUtil.h"

namespace encoded_screen_frame_test {

using screen_sharer_impl::EncodedScreenFrame;
using screen_sharer_impl::ScreenMetadata;
using screen_sharer_impl::ScreenSharingUtil;

// A frame with sequence number 9 and one layer covering the whole size. The payload is just the
// text "layer": good enough for the byte form, but not for a decoder.
EncodedVideoFrame sampleEncodedFrame(const QSize& size = QSize(1920, 1080)) {
  return EncodedVideoFrame(VideoCodecType::VP9, 9, size, {EncodedVideoFrameSVCLayer(size, 500, QByteArray("layer"))}, true);
}

TEST(EncodedScreenFrameTest, ByteFormCarriesTheMetadataAndTheSeparateElementsWin) {
  EncodedVideoFrame frame = sampleEncodedFrame();
  // Negative coordinates are used on purpose here, as a screen left of the main one or a cursor
  // outside the area has them, so a form without a sign would fail.
  frame.setUserData(ScreenMetadata{2.0, 144, QRect(-100, 50, 960, 540), QPoint(-3, 700)}.toByteArray());
  const QByteArray bytes = ScreenSharingUtil::serializeEncodedScreenVideoFrame(frame);

  // The lambda lets the parsed frame be const while its reading is still checked. It uses EXPECT
  // and not ASSERT because a fatal assertion cannot stand in a function that returns a value.
  const EncodedScreenFrame parsed = EncodedScreenFrame::fromArgs([&] {
    ArgList args;
    EXPECT_TRUE(ArgList::fromByteArray(bytes, &args));
    return args;
  }());
  EXPECT_EQ(parsed.sequenceNumber(), 9u);
  EXPECT_EQ(parsed.devicePixelRatio(), 2.0);
  EXPECT_EQ(parsed.dpi(), 144);
  EXPECT_EQ(parsed.rect(), QRect(-100, 50, 960, 540));
  EXPECT_EQ(parsed.cursorPos(), QPoint(-3, 700));

  // The user data is rebuilt from the separate elements on reading, so equality also shows that
  // this gives back the same bytes.
  EXPECT_EQ(ScreenSharingUtil::deserializeEncodedScreenVideoFrame(bytes), frame);

  // The metadata elements after the encoded frame override the copy inside it.
  const EncodedScreenFrame overriding(9, frame.toByteArray(), 1.0, 96, QRect(0, 0, 10, 10), QPoint(1, 1));
  const EncodedVideoFrame rebuilt = ScreenSharingUtil::deserializeEncodedScreenVideoFrame(overriding.toArgs().data());
  EXPECT_EQ(rebuilt.userData(), (ScreenMetadata{1.0, 96, QRect(0, 0, 10, 10), QPoint(1, 1)}.toByteArray()));
}

TEST(EncodedScreenFrameTest, MissingOrImplausibleMetadataTakesTheDefaults) {
  struct Case {
    const char* name;
    QByteArray userData;
  };
  // One bad value discards the whole record. The row "dpi 0" holds a sound 10 x 10 area, yet the
  // result has the full frame's area, and "ratio 0" loses its dpi of 96 as well. In "vast area"
  // the product of the sides is 2 to the power 60, beyond 32 bits.
  const Case cases[] = {
      {"empty", QByteArray()},
      {"truncated", ScreenMetadata{2.0, 144, QRect(0, 0, 10, 10), QPoint()}.toByteArray().chopped(3)},
      {"dpi 0", ScreenMetadata{1.0, 0, QRect(0, 0, 10, 10), QPoint()}.toByteArray()},
      {"ratio 0", ScreenMetadata{0.0, 96, QRect(0, 0, 10, 10), QPoint()}.toByteArray()},
      {"ratio not a number", ScreenMetadata{std::nan(""), 96, QRect(0, 0, 10, 10), QPoint()}.toByteArray()},
      {"vast area", ScreenMetadata{1.0, 96, QRect(0, 0, 1 << 30, 1 << 30), QPoint()}.toByteArray()},
      {"empty area", ScreenMetadata{1.0, 96, QRect(0, 0, 0, 10), QPoint()}.toByteArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EncodedVideoFrame frame = sampleEncodedFrame();
    frame.setUserData(c.userData);
    const EncodedScreenFrame screenFrame = EncodedScreenFrame::fromEncodedVideoFrame(frame);
    EXPECT_EQ(screenFrame.devicePixelRatio(), 1.0);
    EXPECT_EQ(screenFrame.dpi(), 72);
    EXPECT_EQ(screenFrame.rect(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(screenFrame.cursorPos(), QPoint(-1, -1));

    // The same data on the decoded side, where the default area comes from the picture. Just the
    // image's size matters, so its pixels are left unset.
    QImage image(40, 30, QImage::Format_RGB32);
    const ScreenCaptureFrame captured = ScreenSharingUtil::fromVideoFrame(VideoFrame(5, image, c.userData));
    EXPECT_EQ(captured.frameNumber, 5u);
    EXPECT_EQ(captured.dpi, 72);
    EXPECT_EQ(captured.rect, QRect(0, 0, 40, 30));
    EXPECT_EQ(captured.cursorPos, QPoint(-1, -1));
    EXPECT_EQ(captured.image.devicePixelRatio(), 1.0);
  }
}

TEST(EncodedScreenFrameTest, BadByteFormsGiveTheNullFrameAndAreLogged) {
  LogCapture log;
  // The elements are read in order: number, frame bytes, then the ratio as a double at index 2,
  // which is where this list goes wrong.
  ArgList wrongType;
  wrongType.appendUInt32(3);
  wrongType.appendByteArray(sampleEncodedFrame().toByteArray());
  wrongType.appendInt32(2);  // should be the ratio as a double
  const EncodedScreenFrame defaulted = EncodedScreenFrame::fromArgs(wrongType);
  // The whole line, so that a reader's text set off in quotes shows.
  EXPECT_TRUE(log.messages(QtCriticalMsg).contains("Bad serialized EncodedScreenFrame: Cannot read double by index 2"))
      << log.messages().join("\n").toStdString();
  // The number 3 had been read without trouble but is dropped too, since a failed read gives a
  // default frame. Its dpi is 96, unlike the 72 that stands in for missing metadata.
  EXPECT_EQ(defaulted.sequenceNumber(), 0u);
  EXPECT_EQ(defaulted.dpi(), 96);
  EXPECT_TRUE(defaulted.rect().isNull());
  EXPECT_TRUE(ScreenSharingUtil::deserializeEncodedScreenVideoFrame(wrongType.data()).isNull());

  log.clear();
  EXPECT_TRUE(ScreenSharingUtil::deserializeEncodedScreenVideoFrame(QByteArray()).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Bad serialized EncodedScreenFrame:"));
  // An empty array fails while the elements are read, one stage after the list itself. The two
  // stages log different texts, and the next input fails in the earlier one.
  EXPECT_FALSE(log.contains("Bad serialized encoded screen video frame:"));

  log.clear();
  EXPECT_TRUE(ScreenSharingUtil::deserializeEncodedScreenVideoFrame(QByteArray("\x18\xff\xff\xff\x7f", 5)).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Bad serialized encoded screen video frame:"));
}

TEST(EncodedScreenFrameTest, CapturedPictureSurvivesEncoderWireAndDecoder) {
  // At ratio 2 these pixels make a 160 x 120 logical picture, matching the area given to the
  // captured frame below.
  const QSize pixels(320, 240);
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(QColor(30, 60, 200));
  // Painted before the ratio is set, so the rectangle counts in pixels and covers the top left
  // quarter. The temporary painter ends with the statement, which releases the image for the next
  // change.
  QPainter(&image).fillRect(QRect(0, 0, 160, 120), QColor(240, 200, 20));
  image.setDevicePixelRatio(2.0);
  const ScreenCaptureFrame captured(1, image, 144, QRect(100, 200, 160, 120), QPoint(-5, 130));

  std::unique_ptr<VideoStreamEncoder> encoder(VideoStreamEncoder::createImpl(nullptr));
  ASSERT_TRUE(encoder->setConfig(VideoStreamEncoderConfig(VideoCodecType::VP9, pixels, 20, 800, -1, false, true)));
  ASSERT_TRUE(encoder->start());
  QList<EncodedVideoFrame> encoded;
  // A queued connection runs the lambda in the receiver's thread from its event loop, whichever
  // thread emits. The list is therefore filled during the wait below and needs no lock.
  QObject::connect(encoder.get(), &VideoStreamEncoder::frameEncoded, encoder.get(),
                   [&](const EncodedVideoFrame& frame) { encoded.append(frame); }, Qt::QueuedConnection);
  ASSERT_TRUE(encoder->enqueueFrame(ScreenSharingUtil::toVideoFrame(captured)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !encoded.isEmpty(); }, 30'000));

  const QByteArray wire = ScreenSharingUtil::serializeEncodedScreenVideoFrame(encoded.first());
  const EncodedVideoFrame received = ScreenSharingUtil::deserializeEncodedScreenVideoFrame(wire);
  ASSERT_FALSE(received.isNull());

  std::unique_ptr<VideoStreamDecoder> decoder(VideoStreamDecoder::createImpl(nullptr));
  QList<VideoFrame> decoded;
  QObject::connect(decoder.get(), &VideoStreamDecoder::frameDecoded, decoder.get(),
                   [&](const VideoFrame& frame) { decoded.append(frame); }, Qt::QueuedConnection);
  ASSERT_TRUE(decoder->start());
  ASSERT_TRUE(decoder->enqueueEncodedData(received));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !decoded.isEmpty(); }, 30'000));

  const ScreenCaptureFrame shown = ScreenSharingUtil::fromVideoFrame(decoded.first());
  EXPECT_EQ(shown.frameNumber, 1u);
  EXPECT_EQ(shown.image.devicePixelRatio(), 2.0);
  EXPECT_EQ(shown.image.size(), pixels);
  EXPECT_EQ(shown.dpi, 144);
  EXPECT_EQ(shown.rect, QRect(100, 200, 160, 120));
  EXPECT_EQ(shown.cursorPos, QPoint(-5, 130));
  // Pixel (40, 30) lies well inside the yellow quarter, away from its edge at 160 and 120. VP9 is
  // lossy and the colours pass through YUV, so red may be anything from 216 up.
  const QColor topLeft(shown.image.pixel(40, 30));
  EXPECT_NEAR(topLeft.red(), 240, 24);
  EXPECT_NEAR(topLeft.blue(), 20, 24);
}

}  // namespace encoded_screen_frame_test
