#pragma once
// The small controls of the pickers: the level meter, the volume slider (0 % to 200 %) and the red
// line that reports a camera or microphone permission the user denied.
#include <QWidget>

#include "core/application_permissions/ApplicationPermissionTarget.h"
#include "widgets/error_banner/ErrorBanner.h"

class QSlider;

namespace media_device_view_kit_impl {

class SignalLevelWidget : public QWidget {
 public:
  explicit SignalLevelWidget(QWidget* parent);

  double level() const { return m_level; }
  void setLevel(double level);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double m_level = 0;
};

class VolumeSlider : public QWidget {
  Q_OBJECT

 public:
  explicit VolumeSlider(QWidget* parent);

  QSlider* slider() const { return m_slider; }
  double volume() const;
  void setVolume(double volume);
  QString volumeInFormattedPercent() const;

 signals:
  void volumeChanged();

 private:
  QSlider* m_slider;
};

class ApplicationPermissionErrorBanner : public ErrorBanner {
 public:
  ApplicationPermissionErrorBanner(ApplicationPermissionTarget target, QWidget* parent);

  void refresh();
  QString accessDeniedErrorText() const;

 private:
  ApplicationPermissionTarget m_target;
};

}  // namespace media_device_view_kit_impl
