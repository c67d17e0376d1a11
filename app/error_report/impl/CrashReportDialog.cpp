/*
 * Turns the text of a fatal error into a full report, hands it to the crash reporter and then
 * shows it in a modal window. Whatever thread calls it, the work runs on the thread of the
 * application object when there is one. The report is passed on before any widget is built, so it
 * does not depend on the window.
 */
#include "app/error_report/CrashReportDialog.h"

#include <QApplication>
#include <QThread>
#include <QVBoxLayout>

#include "app/error_report/ErrorReport.h"
#include "app/error_report/impl/CrashReportDialogImpl.h"
#include "app/error_report/impl/ErrorReportEditWidget.h"
#include "app/error_report/impl/ErrorReportWriter.h"
#include "app/error_report/impl/Msg.h"
#include "core/execution_monitor/CoreCrashReporter.h"
#include "look/DpiInfo.h"
#include "widgets/event_watchers/MPaletteWatcher.h"

void CrashReportDialog::show(QString const& crashText) {
  // A blocking queued call to the caller's own thread would deadlock, so only other threads take
  // this way. They wait here until the dialog is closed, and the application's thread must be
  // running its event loop.
  QCoreApplication* application = QCoreApplication::instance();
  if (application && QThread::currentThread() != application->thread()) {
    QMetaObject::invokeMethod(application, [crashText] { show(crashText); }, Qt::BlockingQueuedConnection);
    return;
  }
  error_report_impl::ErrorReportWriter writer;
  writer.append(crashText);
  writer.endSection();
  writer.append(ErrorReport::text());
  CoreCrashReporter::onCrashReport(writer.text());
  // A failure before the application object exists leaves the stored report only.
  if (!qobject_cast<QApplication*>(application)) return;
  auto* dialog = new error_report_impl::CrashReportDialogImpl(writer.text(), nullptr);
  // With WA_DeleteOnClose set, exec() deletes the dialog on its return, so the pointer must not be
  // used afterwards.
  dialog->exec();
}

namespace error_report_impl {

CrashReportDialogImpl::CrashReportDialogImpl(const QString& text, QWidget* parent)
    : CrashReportDialog(parent), m_editWidget(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  // CustomizeWindowHint drops the default decorations, so only the listed ones remain, without
  // minimize or maximize buttons.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Msg::fatalError() + QStringLiteral(" - ") + QCoreApplication::applicationName());
  new MPaletteWatcher(this);
  m_editWidget = new ErrorReportEditWidget(text, this);
  m_editWidget->setHeaderVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_editWidget);
}

QSize CrashReportDialogImpl::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(550, 640)); }

QSize CrashReportDialogImpl::minimumSizeHint() const { return sizeHint(); }

}  // namespace error_report_impl
