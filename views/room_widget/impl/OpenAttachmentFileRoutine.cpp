/*
 * Answers requests to open an attachment of one room. Requests arrive on two paths, as a model
 * event and as a signal of the view context, and both end in onOpenAttachmentFileRequested, which
 * looks up the attachment, drops requests for other rooms and picks a way to open the file.
 * Executables go through a confirmation menu, files without a viewer go to the system, videos get
 * a window of their own and the rest a popup over the main window.
 */
#include "views/room_widget/impl/OpenAttachmentFileRoutine.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/file_viewer/FileViewer.h"
#include "views/room_widget/impl/Texts.h"
#include "widgets/maction/MAction.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace room_widget_impl {

OpenAttachmentFileRoutine::OpenAttachmentFileRoutine(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_roomId(roomId), m_viewContext(viewContext) {
  // Both senders outlive no connection made here: Qt drops the connections when either end is
  // destroyed.
  connect(viewContext->model(), &Model::modelEvent, this, &OpenAttachmentFileRoutine::onModelEvent);
  connect(viewContext, &ViewContext::openAttachmentFileRequested, this,
          &OpenAttachmentFileRoutine::onOpenAttachmentFileRequested);
}

void OpenAttachmentFileRoutine::onModelEvent(const ModelEvent& event) {
  // The type check has to come first, as it is what makes the static_cast below valid.
  if (event.type() != ModelEventType::OpenAttachmentFileRequested) return;
  onOpenAttachmentFileRequested(static_cast<const OpenAttachmentFileRequestedModelEvent&>(event).m_attachmentDownloadTask);
}

void OpenAttachmentFileRoutine::onOpenAttachmentFileRequested(const AttachmentDownloadTask& task) {
  const Attachment attachment =
      m_viewContext->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(task.attachmentId());
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(task.attachmentId());
    return;
  }
  // The signals are not tied to a room, so the routine of each room sees each request; without
  // this test one click would open the file once per living routine.
  if (attachment.roomId() != m_roomId) return;
  const QString path = task.filePathName();
  // Has to stay ahead of the viewer and of openUrl, since openUrl on an executable may start it.
  if (QFileInfo(path).isExecutable()) {
    (new RunExecutableConfirmationBox(path, WidgetUtil::findWindow(this)))->popup();
    return;
  }
  // A null viewer means that the file cannot be shown here, so the system's application for it
  // takes over.
  FileViewer* viewer = FileViewer::createInstance(path, nullptr);
  if (!viewer) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return;
  }
  viewer->setViewContext(m_viewContext);
  if (viewer->mediaType() == FileViewerMediaType::Video) {
    showVideo(viewer, path);
    return;
  }
  ToolWidgetPopup(m_viewContext, QStringLiteral("AttachmentViewer"))
      .withSubKey(task.attachmentId())
      .over(WidgetUtil::findWindow(parent()))
      .popUp(viewer, [](ToolWidget* tool) { tool->setMaximizedInOverlay(true); });
}

// The window takes the viewer's preferred size only if that is smaller than the screen both ways.
// On a 1920x1080 screen a hint of 1280x720 is used as it is, while 1920x800 is maximized, because
// the width is not below 1920. With no screen known the hint is used.
void OpenAttachmentFileRoutine::showVideo(FileViewer* viewer, const QString& path) {
  auto* dialog = new VideoViewDialog(viewer);
  dialog->setWindowTitle(path);
  const QSize hint = dialog->sizeHint();
  const QScreen* screen = dialog->screen();
  if (!screen || (hint.width() < screen->size().width() && hint.height() < screen->size().height())) {
    dialog->resize(hint);
    WidgetUtil::showRaiseActivate(dialog);
    WidgetUtil::alignToCenter(dialog);
  } else {
    dialog->showMaximized();
    WidgetUtil::showRaiseActivate(dialog);
  }
}

// --- RunExecutableConfirmationBox

RunExecutableConfirmationBox::RunExecutableConfirmationBox(const QString& filePathName, QWidget* parent)
    : MMenu(parent), m_yes(new MAction(TrCommon::yes(), this)), m_cancel(new MAction(TrCommon::cancel(), this)) {
  setCenterAligned(true);
  addTitle(texts::openFileSecurityWarning());
  // The name goes into rich text: markup in it is shown as written.
  addText(texts::fileIsExecutableQuestion().arg(QFileInfo(filePathName).fileName().toHtmlEscaped()));
  addActions({m_yes, m_cancel}, Qt::Horizontal);
  // The path is captured by value, because the click comes long after the constructor's reference
  // has ended. Cancel needs no handler: nothing is opened.
  connect(m_yes, &QAction::triggered, this,
          [filePathName] { QDesktopServices::openUrl(QUrl::fromLocalFile(filePathName)); });
}

// --- VideoViewDialog

VideoViewDialog::VideoViewDialog(FileViewer* viewer)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_viewer(viewer) {
  // The dialog has no parent that would delete it, so closing it must.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignCenter);
  // The layout makes the viewer a child of the dialog, which then deletes it.
  layout->addWidget(viewer);
}

// Blackens what the centred viewer leaves uncovered.
void VideoViewDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
}

void VideoViewDialog::keyReleaseEvent(QKeyEvent* event) {
  // Qt reports Android's back button as this key.
  if (event->key() == Qt::Key_Back) {
    event->accept();
    close();
  }
  QDialog::keyReleaseEvent(event);
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/moc_OpenAttachmentFileRoutine.cpp"
