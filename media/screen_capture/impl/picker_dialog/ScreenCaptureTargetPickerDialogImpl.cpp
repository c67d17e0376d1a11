/*
 * Shows a dialog for choosing what to capture and reports the choice by signal. A selection is
 * only stored; OK emits it if it is valid, and both OK and Cancel close the dialog. Closing also
 * deletes it, so it has to be created with new, as the factory does.
 */
#include "media/screen_capture/impl/picker_dialog/ScreenCaptureTargetPickerDialogImpl.h"

ScreenCaptureTargetPickerDialog* ScreenCaptureTargetPickerDialog::create(QWidget* widget) {
  return new screen_capture_impl::ScreenCaptureTargetPickerDialogImpl(widget);
}

namespace screen_capture_impl {

ScreenCaptureTargetPickerDialogImpl::ScreenCaptureTargetPickerDialogImpl(QWidget* widget) : m_widget(widget) {
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty("excludedFromCapturableWindowsList", true);
  if (widget) {
    // The dialog goes away with the widget it was opened for, though that widget is not passed on
    // as its parent.
    connect(widget, &QObject::destroyed, this, &QWidget::close);
  }
}

ScreenCaptureTargetPickerDialogImpl::~ScreenCaptureTargetPickerDialogImpl() = default;

void ScreenCaptureTargetPickerDialogImpl::popup() {
  show();
}

QSize ScreenCaptureTargetPickerDialogImpl::sizeHint() const {
  return QSize(800, 600);
}

void ScreenCaptureTargetPickerDialogImpl::onCaptureTargetSelected(const ScreenCaptureTarget& target) {
  m_selectedTarget = target;
}

void ScreenCaptureTargetPickerDialogImpl::onOkBtnClicked() {
  if (m_selectedTarget.isValid()) {
    emit screenCaptureTargetPicked(m_selectedTarget);
  }
  close();
}

void ScreenCaptureTargetPickerDialogImpl::onCancelBtnClicked() {
  close();
}

}  // namespace screen_capture_impl

#include "media/screen_capture/moc_ScreenCaptureTargetPickerDialog.cpp"
#include "media/screen_capture/impl/picker_dialog/moc_ScreenCaptureTargetPickerDialogImpl.cpp"
