#include "CameraDesktop.h"

#include "PrivatePipeWire.h"
#include "TestCamera.h"
#include "TestSessionManager.h"

namespace pipewire_test {

namespace {

constexpr int kCameraPublishMillis = 5000;

}  // namespace

CameraDesktop::CameraDesktop() = default;
CameraDesktop::~CameraDesktop() = default;

void CameraDesktop::SetUp() {
  m_daemon = std::make_unique<PrivatePipeWire>();
  if (!m_daemon->start(&missingReason)) return;
  m_daemon->exportToThisProcess();
  m_manager = std::make_unique<TestSessionManager>(m_daemon->connect());
  if (!m_manager->isConnected()) {
    missingReason = QStringLiteral("the test session manager cannot connect to the daemon");
    return;
  }
  m_manager->setDefaultTarget(QStringLiteral("Stream/Input/Video"), CameraNodeName);
  m_camera = std::make_unique<TestCamera>(m_daemon->connect(), CameraNodeName, CameraDescription,
                                          QList<QSize>{{640, 480}, {320, 240}}, CameraColour);
  if (!m_camera->waitUntilPublished(kCameraPublishMillis)) {
    missingReason = QStringLiteral("the test camera did not appear on the daemon");
    return;
  }
  s_desktop = this;
}

void CameraDesktop::TearDown() {
  s_desktop = nullptr;
  m_camera.reset();
  m_manager.reset();
  m_daemon.reset();
}

int CameraDesktop::picturesSent() { return s_desktop && s_desktop->m_camera ? s_desktop->m_camera->picturesSent() : 0; }

}  // namespace pipewire_test
