/*
 * Builds a sharing control for each test on back ends that record or simulate the platform, and
 * takes it down again. Grants of remote control go from the control to ViewersStandIn, which logs
 * them and answers whether the viewer is known, while injected input ends up in m_injector for the
 * test to read. The back ends are global, so they are installed before the control is created and
 * removed only after it has been destroyed. Settings are cleared at both ends so that no test
 * inherits stored values.
 */
#pragma once
// A sharing control on the virtual capture and input back ends, with a host stand-in whose viewers
// the test can change while menus are open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMap>
#include <QSettings>
#include <QStringList>

#include <memory>

#include "config/ApplicationConfig.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "platform/remote_input/InputInjector.h"
#include "platform/screen_capture/VirtualScreenCaptureBackend.h"
#include "views/screen_sharing_gui/ScreenSharingControlNeeds.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"

namespace screen_sharing_control_fixture {

class ViewersStandIn : public ScreenSharingControlNeeds {
 public:
  ViewersStandIn() : ScreenSharingControlNeeds(nullptr) {}

  ScreenViewerUser screenViewerUser(qint64 userId) const override {
    return viewers.contains(userId) ? viewers.value(userId) : ScreenViewerUser();
  }
  QList<ScreenViewerUser> screenViewerUsers() const override { return viewers.values(); }
  bool setRemoteControlEnabledForScreenViewerUser(qint64 userId, bool enabled) override {
    // Logged before the answer is known, so a refused request shows up in calls too, as "99 on"
    // for a viewer who is not in the map.
    calls.append(QStringLiteral("%1 %2").arg(userId).arg(enabled ? "on" : "off"));
    return viewers.contains(userId);
  }

  void setViewer(qint64 id, const QString& name, const QImage& picture = QImage()) {
    // An existing id is overwritten, so this also renames a viewer. The map changes before the
    // signal, since a listener may read it back at once.
    viewers.insert(id, ScreenViewerUser(id, name, picture));
    emit screenViewerUserChanged(id);
  }
  void removeViewer(qint64 id) {
    viewers.remove(id);
    emit screenViewerUserChanged(id);
  }

  QMap<qint64, ScreenViewerUser> viewers;
  QStringList calls;
};

class ScreenSharingControlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    m_config = std::make_unique<ApplicationConfig>();
    m_permissions = std::make_shared<VirtualPermissionsBackend>();
    m_permissions->setPostEventAccess(true);
    PlatformPermissions::setBackend(m_permissions);
    m_injector = std::make_shared<platform_remote_input::RecordingInputInjector>();
    platform_remote_input::InputInjector::setInjector(m_injector);
    m_capture = std::make_shared<platform_screen_capture::VirtualScreenCaptureBackend>();
    platform_screen_capture::ScreenCaptureBackend::setBackend(m_capture);
    m_control = std::make_unique<screen_sharing_gui_impl::ScreenSharingControlImpl>(&m_needs, nullptr);
    m_control->setGeometry(100, 100, 640, 400);
  }
  void TearDown() override {
    m_control.reset();
    // Objects the control left to deleteLater() go now, while the back ends they may use are still
    // installed.
    flushDeletes();
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
    platform_remote_input::InputInjector::setInjector(nullptr);
    PlatformPermissions::setBackend(nullptr);
    m_config.reset();
    QSettings().clear();
  }

  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static void settle() {
    // Handling an event can post further ones, so a single pass might leave work behind.
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  std::unique_ptr<ApplicationConfig> m_config;
  std::shared_ptr<VirtualPermissionsBackend> m_permissions;
  std::shared_ptr<platform_remote_input::RecordingInputInjector> m_injector;
  std::shared_ptr<platform_screen_capture::VirtualScreenCaptureBackend> m_capture;
  // Declared before the control, which holds a pointer to it, so it is destroyed after the
  // control.
  ViewersStandIn m_needs;
  std::unique_ptr<screen_sharing_gui_impl::ScreenSharingControlImpl> m_control;
};

}  // namespace screen_sharing_control_fixture
