/*
 * Implements the small controls that the pickers put around their device line. The meter only
 * stores and paints the level it is given, and the slider keeps its value as a whole percentage
 * and converts it to and from a factor. The banner reads the permission status on refresh() and,
 * if the user has not been asked yet, requests the permission and refreshes itself again with the
 * answer.
 */
#include "views/media_device_view_kit/impl/PickerControls.h"

#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

#include "core/application_permissions/ApplicationPermissions.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/SignalLevelBarDrawer.h"
#include "views/media_device_view_kit/impl/MediaDeviceViewKitMsg.h"

namespace media_device_view_kit_impl {

SignalLevelWidget::SignalLevelWidget(QWidget* parent) : QWidget(parent) {}

void SignalLevelWidget::setLevel(double level) {
  m_level = level;
  update();
}

QSize SignalLevelWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(200, 8)); }

QSize SignalLevelWidget::minimumSizeHint() const { return DpiInfo(this).dipToLogical(QSize(50, 8)); }

void SignalLevelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = sizeHint().height();
  const double ratio = painter.device()->devicePixelRatioF();
  SignalLevelBarDrawer drawer;
  drawer.setOrientation(Qt::Horizontal);
  // Drawn in device pixels to stay sharp on scaled screens: 200 by 8 at a ratio of 1.5 becomes an
  // image of 300 by 12.
  drawer.setImageSize(QSize(int(std::lround(w * ratio)), int(std::lround(h * ratio))));
  drawer.setNumberOfSegments(10);
  drawer.setSpacing(DpiInfo(this).dipToLogicalX(2));
  drawer.setDarkTheme(MPalette::instance(this)->isDark());
  drawer.setSignalLevel(m_level);
  QImage image = drawer.draw();
  image.setDevicePixelRatio(ratio);
  painter.drawImage(QRect(0, (height() - h) / 2, w, h), image);
}

VolumeSlider::VolumeSlider(QWidget* parent) : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)) {
  m_slider->setRange(0, 200);
  // Set before the connection below, so the initial 100 % sends no volumeChanged().
  m_slider->setValue(100);
  connect(m_slider, &QSlider::valueChanged, this, &VolumeSlider::volumeChanged);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_slider);
}

double VolumeSlider::volume() const { return m_slider->value() / 100.0; }

void VolumeSlider::setVolume(double volume) {
  // Rounds because 0.29 * 100 is slightly below 29 in floating point and a plain cast would give
  // 28. Out-of-range values are clamped: 2.5 becomes 250, then 200. An unchanged percentage emits
  // nothing.
  const long percent = std::lround(volume * 100);
  m_slider->setValue(int(qBound(0L, percent, 200L)));
}

QString VolumeSlider::volumeInFormattedPercent() const { return QString::number(m_slider->value()) + QLatin1Char('%'); }

ApplicationPermissionErrorBanner::ApplicationPermissionErrorBanner(ApplicationPermissionTarget target, QWidget* parent)
    : ErrorBanner(parent), m_target(target) {}

void ApplicationPermissionErrorBanner::refresh() {
  const ApplicationPermissionStatus status = ApplicationPermissions::permissionStatusOf(m_target);
  if (status == ApplicationPermissionStatus::Denied) {
    setText(accessDeniedErrorText());
  } else if (status == ApplicationPermissionStatus::NotDetermined) {
    // The answer can arrive after the banner is destroyed; QPointer is null by then and the
    // callback does nothing.
    QPointer<ApplicationPermissionErrorBanner> self(this);
    ApplicationPermissions::requestPermissionFor(m_target, this, [self](ApplicationPermissionStatus) {
      if (self) self->refresh();
    });
  }
}

QString ApplicationPermissionErrorBanner::accessDeniedErrorText() const {
  const QString name = m_target.name();
  return Msg::accessDeniedTemplate().arg(name, name.toLower(), name);
}

}  // namespace media_device_view_kit_impl

#include "views/media_device_view_kit/impl/moc_PickerControls.cpp"
