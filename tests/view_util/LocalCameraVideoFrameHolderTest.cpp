// The holder of the local camera's latest frame: one per view context, a frame expires 1000 ms
// after the last one and the holder then announces a null frame every second.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

#include "tests/network/ManualTime.h"
#include "view_util/LocalCameraVideoFrameHolder.h"
#include "view_util/ViewContext.h"

namespace local_camera_video_frame_holder_test {

class LocalCameraVideoFrameHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    viewContext = std::make_unique<ViewContext>(nullptr, nullptr, nullptr, nullptr, &mainWidget, nullptr);
    holder = LocalCameraVideoFrameHolder::instance(viewContext.get());
  }

  static QImage frame(const QColor& color) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    return image;
  }

  ManualTime time;
  QWidget mainWidget;
  std::unique_ptr<ViewContext> viewContext;
  LocalCameraVideoFrameHolder* holder = nullptr;
};

TEST_F(LocalCameraVideoFrameHolderTest, OneHolderPerViewContext) {
  EXPECT_EQ(LocalCameraVideoFrameHolder::instance(viewContext.get()), holder);
  EXPECT_EQ(holder->parent(), viewContext.get());
  EXPECT_EQ(holder->objectName(), QStringLiteral("LocalCameraVideoFrameHolder"));
  ViewContext other(nullptr, nullptr, nullptr, nullptr, &mainWidget, nullptr);
  EXPECT_NE(LocalCameraVideoFrameHolder::instance(&other), holder);
  EXPECT_TRUE(holder->videoFrame().isNull());
}

TEST_F(LocalCameraVideoFrameHolderTest, AFrameExpiresASecondAfterTheLastAndTheExpiryRepeats) {
  QSignalSpy changed(holder, &LocalCameraVideoFrameHolder::changed);
  holder->setVideoFrame(frame(Qt::red));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(holder->videoFrame().pixelColor(0, 0), QColor(Qt::red));
  time.advance(950);
  EXPECT_FALSE(holder->videoFrame().isNull());
  EXPECT_EQ(changed.count(), 1);
  time.advance(50);
  EXPECT_TRUE(holder->videoFrame().isNull());
  EXPECT_EQ(changed.count(), 2);
  time.advance(1000);
  EXPECT_EQ(changed.count(), 3);
  time.advance(3000);
  EXPECT_EQ(changed.count(), 6);
  EXPECT_TRUE(holder->videoFrame().isNull());
}

TEST_F(LocalCameraVideoFrameHolderTest, FramesEveryTenthOfASecondKeepTheFrameCurrent) {
  QSignalSpy changed(holder, &LocalCameraVideoFrameHolder::changed);
  for (int i = 0; i < 50; ++i) {
    holder->setVideoFrame(frame(i % 2 ? Qt::blue : Qt::green));
    time.advance(100);
    ASSERT_FALSE(holder->videoFrame().isNull()) << i;
  }
  EXPECT_EQ(changed.count(), 50);
  EXPECT_EQ(holder->videoFrame().pixelColor(0, 0), QColor(Qt::blue));
}

}  // namespace local_camera_video_frame_holder_test
