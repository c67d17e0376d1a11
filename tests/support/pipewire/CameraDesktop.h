#pragma once
// A desktop with one camera for a whole test program: a PipeWire daemon of its own, a session
// manager that links every video reader to the camera, and the camera (YUY2 at 640 x 480 and
// 320 x 240, 30 pictures a second, all of one colour). Qt Multimedia finds it through GStreamer's
// PipeWire device provider. Its device monitor connects once, so register the desktop before
// any test runs:
//   const auto* const kDesktop = ::testing::AddGlobalTestEnvironment(new pipewire_test::CameraDesktop);
// and begin each test that needs it with
//   if (!CameraDesktop::isRunning()) {
//     if (PrivatePipeWire::isRequired()) FAIL() << CameraDesktop::missingReason.toStdString();
//     GTEST_SKIP() << CameraDesktop::missingReason.toStdString();
//   }
#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include <memory>

namespace pipewire_test {

class PrivatePipeWire;
class TestCamera;
class TestSessionManager;

class CameraDesktop : public ::testing::Environment {
 public:
  static inline const QString CameraNodeName = QStringLiteral("quelda-test-camera");
  static inline const QString CameraDescription = QStringLiteral("Test Camera");
  static inline const QColor CameraColour = QColor(200, 30, 30);
  static inline QString missingReason;

  CameraDesktop();
  ~CameraDesktop() override;

  void SetUp() override;
  void TearDown() override;

  static bool isRunning() { return s_desktop != nullptr; }
  // Pictures the camera handed to readers so far.
  static int picturesSent();

 private:
  static inline CameraDesktop* s_desktop = nullptr;
  std::unique_ptr<PrivatePipeWire> m_daemon;
  std::unique_ptr<TestSessionManager> m_manager;
  std::unique_ptr<TestCamera> m_camera;
};

}  // namespace pipewire_test
