/*
 * Declares the fatal error window, which wraps the editable report and sets its own preferred
 * size.
 */
#pragma once
#include "app/error_report/CrashReportDialog.h"

namespace error_report_impl {

class ErrorReportEditWidget;

class CrashReportDialogImpl : public CrashReportDialog {
 public:
  CrashReportDialogImpl(const QString& text, QWidget* parent);

  ErrorReportEditWidget* editWidget() const { return m_editWidget; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  // A child of the dialog, so Qt deletes it together with the dialog.
  ErrorReportEditWidget* m_editWidget;
};

}  // namespace error_report_impl
