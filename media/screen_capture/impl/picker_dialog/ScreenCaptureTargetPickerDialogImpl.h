/*
 * Declares the dialog behind ScreenCaptureTargetPickerDialog::create, whose private handlers store
 * a target and close the window.
 */
#pragma once
#include <QPointer>

#include "media/screen_capture/ScreenCaptureTargetPickerDialog.h"

class MButton;
class MScrollArea;

namespace screen_capture_impl {

class ScreenCaptureTargetPickerDialogImpl : public ScreenCaptureTargetPickerDialog {
  Q_OBJECT

 public:
  explicit ScreenCaptureTargetPickerDialogImpl(QWidget* widget);
  ~ScreenCaptureTargetPickerDialogImpl() override;

  void popup() override;

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return false; }

  // Refers into the dialog, so copy it before the dialog closes and is deleted.
  const ScreenCaptureTarget& selectedTarget() const { return m_selectedTarget; }

 private:
  void onCaptureTargetSelected(const ScreenCaptureTarget& target);
  void onOkBtnClicked();
  void onCancelBtnClicked();

  // Becomes null by itself once the widget is destroyed, so it does not dangle.
  QPointer<QWidget> m_widget;
  MScrollArea* m_scrollArea = nullptr;
  MButton* m_okButton = nullptr;
  ScreenCaptureTarget m_selectedTarget;
};

}  // namespace screen_capture_impl
