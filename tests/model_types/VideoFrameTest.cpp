#include <gtest/gtest.h>

#include "model_types/QueldaVideoFrame.h"
#include "model_types/SvcVideoFrame.h"
#include "model_types/VideoCodingFormat.h"
#include "support/LogCapture.h"

namespace {

using F = VideoCodingFormat;

TEST(VideoCodingFormatTest, NumbersNamesAndAll) {
  const QList<std::pair<int, const char*>> table = {{0, "Undefined"}, {1, "H264"}, {2, "H265"}, {3, "VP9"}, {4, "AV1"}};
  LogCapture log;
  for (const auto& [number, name] : table) {
    EXPECT_EQ(int(F::fromInt(number).value()), number);
    EXPECT_EQ(F::fromInt(number).name(), name);
  }
  EXPECT_EQ(log.count(), 0);
  const FlatSet<F>& all = F::all();
  ASSERT_EQ(all.size(), 5);
  EXPECT_EQ(all.first(), F(F::Undefined));
  EXPECT_EQ(all.last(), F(F::AV1));
  EXPECT_EQ(&F::all(), &all);
}

TEST(VideoCodingFormatTest, UnknownNumbers) {
  for (int n : {5, -1, 127}) {
    LogCapture log;
    EXPECT_EQ(F::fromInt(n), F(F::Undefined)) << n;
    EXPECT_EQ(log.count(), 1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected intValue: %1").arg(n)));
  }
  LogCapture log;
  EXPECT_EQ(F(static_cast<F::Value>(9)).name(), "9");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unhandled case: 9"));
}

TEST(QueldaVideoFrameTest, NullFrameHoldsItsDefaultsAndPrintsThem) {
  const QueldaVideoFrame null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.videoCodingFormat(), F(F::Undefined));
  EXPECT_TRUE(null.encodedData().isEmpty());
  EXPECT_EQ(null.streamIndex(), -1);
  EXPECT_FALSE(null.isKeyFrame());
  EXPECT_EQ(null.duration(), 0);
  EXPECT_EQ(null.presentationTimestamp(), -1);
  EXPECT_EQ(null.decompressionTimestamp(), -1);
  EXPECT_EQ(null.timestampsTimeBase(), QSize(-1, -1));
  EXPECT_TRUE(null.auxiliaryData().isEmpty());
  EXPECT_EQ(null.toString(),
            "QString QueldaVideoFrame[m_videoCodingFormat.name()=Undefined, m_encodedData.size()=0, "
            "m_streamIndex=-1, m_isKeyFrame=false, m_duration=0, m_presentationTimestamp=-1, "
            "m_decompressionTimestamp=-1, m_timestampsTimeBase=QSize[-1x-1], m_auxiliaryData.size()=0]");
}

TEST(QueldaVideoFrameTest, FieldsAndTextWithoutContents) {
  const QueldaVideoFrame frame(F::VP9, QByteArray("FRAMEDATA"), 0, true, 3000, 90000, 87000, QSize(1, 90000),
                               QByteArray("SIDE"));
  EXPECT_FALSE(frame.isNull());
  EXPECT_EQ(frame.videoCodingFormat(), F(F::VP9));
  EXPECT_EQ(frame.encodedData(), "FRAMEDATA");
  EXPECT_EQ(frame.streamIndex(), 0);
  EXPECT_TRUE(frame.isKeyFrame());
  EXPECT_EQ(frame.duration(), 3000);
  EXPECT_EQ(frame.presentationTimestamp(), 90000);
  EXPECT_EQ(frame.decompressionTimestamp(), 87000);
  EXPECT_EQ(frame.timestampsTimeBase().width(), 1);
  EXPECT_EQ(frame.timestampsTimeBase().height(), 90000);
  EXPECT_EQ(frame.auxiliaryData(), "SIDE");
  const QString text = frame.toString();
  EXPECT_EQ(text,
            "QString QueldaVideoFrame[m_videoCodingFormat.name()=VP9, m_encodedData.size()=9, "
            "m_streamIndex=0, m_isKeyFrame=true, m_duration=3000, m_presentationTimestamp=90000, "
            "m_decompressionTimestamp=87000, m_timestampsTimeBase=QSize[1x90000], m_auxiliaryData.size()=4]");
  EXPECT_FALSE(text.contains("FRAMEDATA"));
  EXPECT_FALSE(text.contains("m_isNull"));
}

TEST(SvcVideoFrameTest, NullFrameFieldsAndText) {
  const SvcVideoFrame null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.sequenceNumber(), 0);
  EXPECT_FALSE(null.isKeyFrame());
  EXPECT_TRUE(null.layers().isEmpty());
  EXPECT_EQ(null.originalSize(), QSize(-1, -1));
  EXPECT_EQ(null.toString(),
            "QString SvcVideoFrame[m_sequenceNumber=0, m_isKeyFrame=false, m_layers.size()=0, "
            "m_originalSize=QSize[-1x-1]]");

  const QList<SvcVideoFrameLayer> layers = {
      {QSize(320, 180), 150000, QByteArray("LAYER-ZERO")},
      {QSize(640, 360), 500000, QByteArray("LAYER-ONE")},
      {QSize(1280, 720), 1500000, QByteArray("LAYER-TWO")},
  };
  const SvcVideoFrame frame(41, true, layers, QSize(1280, 720));
  EXPECT_FALSE(frame.isNull());
  EXPECT_EQ(frame.sequenceNumber(), 41);
  ASSERT_EQ(frame.layers().size(), 3);
  EXPECT_EQ(frame.layers().at(1).resolution(), QSize(640, 360));
  EXPECT_EQ(frame.layers().at(1).bitrate(), 500000);
  EXPECT_EQ(frame.layers().at(1).data(), "LAYER-ONE");
  const QString text = frame.toString();
  EXPECT_EQ(text,
            "QString SvcVideoFrame[m_sequenceNumber=41, m_isKeyFrame=true, m_layers.size()=3, "
            "m_originalSize=QSize[1280x720]]");
  EXPECT_FALSE(text.contains("LAYER"));
  EXPECT_EQ(layers.at(0).toString(),
            "QString SvcVideoFrameLayer[m_resolution=QSize[320x180], m_bitrate=150000, m_data.size()=10]");
}

}  // namespace
