/*
 * Splits a picker entry in two: a base with the selected flag, the outline and the signals,
 * through which the list of previews handles it, and a concrete widget with the title, picture and
 * capturer.
 */
#pragma once
// One screen or window in the target picker: its title over a moving picture, outlined in the
// accent colour while selected.
#include <QWidget>

#include "views/screen_capture/ScreenCaptureTarget.h"

class MLabel;

namespace screen_capture_impl {

class FrameView;
class MultimediaScreenCapturer;

class PreviewWidgetBase : public QWidget {
  Q_OBJECT

 public:
  static PreviewWidgetBase* create(const ScreenCaptureTarget& target, QWidget* parent);

  virtual ScreenCaptureTarget captureTarget() const = 0;

  bool isSelected() const { return m_isSelected; }
  void setSelected(bool selected);

 signals:
  // Sent on a left click even if already selected; the preview does not select itself.
  void clicked(screen_capture_impl::PreviewWidgetBase* self);
  // Sent while the capturer is still handling its error and has yet to stop, so a receiver must
  // use deleteLater() and not delete the preview directly.
  void errorOccured(screen_capture_impl::PreviewWidgetBase* self);

 protected:
  explicit PreviewWidgetBase(QWidget* parent) : QWidget(parent) {}

  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_isSelected = false;
};

class PreviewWidget : public PreviewWidgetBase {
  Q_OBJECT

 public:
  PreviewWidget(const ScreenCaptureTarget& target, QWidget* parent);
  ~PreviewWidget() override;

  ScreenCaptureTarget captureTarget() const override;

  MLabel* titleLabel() const { return m_titleLabel; }
  FrameView* frameView() const { return m_frameView; }
  MultimediaScreenCapturer* capturer() const { return m_capturer; }

 private:
  void onErrorOccured(int error, const QString& errorMessage);

  // These are child widgets and objects of the preview, freed with it by Qt.
  MLabel* m_titleLabel;
  FrameView* m_frameView;
  MultimediaScreenCapturer* m_capturer;
};

}  // namespace screen_capture_impl
