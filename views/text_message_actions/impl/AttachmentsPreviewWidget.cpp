#include "views/text_message_actions/impl/AttachmentsPreviewWidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/StringUtil.h"
#include "look/DpiInfo.h"
#include "view_util/AttachmentPreviewListWidget.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/file_viewer/FileViewer.h"
#include "views/text_message_actions/impl/Msg.h"
#include "widgets/error_banner/ErrorBanner.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace text_message_actions_impl {

void AttachmentsPreviewWidget::popup(const TextMessageActionContext& context, const AttachmentSource& source) {
  auto* preview = new AttachmentsPreviewWidget(context, nullptr);
  if (const QImage* image = source.image()) {
    preview->addImage(*image);
  } else if (const MimeUtil::OfferedPicture* picture = source.offeredPicture()) {
    preview->addOfferedPicture(*picture);
  } else if (const QString* text = source.text()) {
    preview->addText(*text);
  } else if (const QList<QString>* paths = source.paths()) {
    preview->addFiles(*paths);
  }
  ViewContext* viewContext = context.viewContext();
  // The same for every preview: one preview per profile. What older builds cut out of the pop-up
  // function's signature text, cut inside its parameter list.
  const QString name = QStringLiteral(
      "static void text_message_actions_impl::AttachmentsPreviewWidget::popup(const "
      "text_message_actions_impl::TextMessageActionContext&, const text_message_actions_impl");
  ToolWidgetPopup(viewContext, name).popUp(preview, [](ToolWidget* toolWidget) {
    toolWidget->setUndockableIfOnDesktop(false);
  });
}

AttachmentsPreviewWidget::AttachmentsPreviewWidget(const TextMessageActionContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_listWidget(new AttachmentPreviewListWidget(context.viewContext(), this)),
      m_pictureProblemBanner(new ErrorBanner(this)),
      m_sendButton(new MButton(Msg::send(), this)),
      m_cancelButton(new MButton(TrCommon::cancel(), this)) {
  m_listWidget->viewport()->setBackgroundRole(QPalette::Window);
  m_listWidget->setLayoutMode(AttachmentPreviewListWidget::Flow);
  setWindowTitle(Msg::filesToAttach());

  connect(m_listWidget, &AttachmentPreviewListWidget::changed, this, [this] { onChanged(); });
  connect(m_listWidget, &AttachmentPreviewListWidget::pictureRefused, this,
          &AttachmentsPreviewWidget::showPictureProblem);
  connect(m_sendButton, &QAbstractButton::clicked, this, [this] { onSendButtonClicked(); });
  connect(m_cancelButton, &QAbstractButton::clicked, this, &QWidget::close);

  const DpiInfo dpiInfo(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpiInfo.dipToLogicalMargins(8));
  layout->setSpacing(dpiInfo.dipToLogicalY(8));
  layout->addWidget(m_listWidget, 1);
  layout->addWidget(m_pictureProblemBanner);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(m_sendButton);
  buttons->addWidget(m_cancelButton);
  layout->addLayout(buttons);
}

AttachmentsPreviewWidget::~AttachmentsPreviewWidget() {
  if (m_isSent) return;
  // Clipboard and snip content must not pile up on disk when nothing was sent.
  for (const AttachmentPreviewWidget* tile : m_listWidget->tiles()) {
    if (tile->isTemporaryFile()) QFile::remove(tile->attachmentFileName());
  }
}

// Pictures are written aside; the window answers meanwhile.
void AttachmentsPreviewWidget::addImage(const QImage& image) {
  if (!image.isNull()) m_listWidget->addPastedImage(image);
}

void AttachmentsPreviewWidget::addOfferedPicture(const MimeUtil::OfferedPicture& picture) {
  m_listWidget->addPastedPicture(picture.bytes, picture.formatHint);
}

void AttachmentsPreviewWidget::addText(const QString& text) {
  if (text.isEmpty()) return;
  const qsizetype before = m_listWidget->tiles().size();
  m_listWidget->addTextAttachment(text);
  // The text's file is ours as the image's is: it goes with its entry.
  if (m_listWidget->tiles().size() > before) m_listWidget->tiles().last()->setTemporaryFile(true);
}

void AttachmentsPreviewWidget::addFiles(const QList<QString>& paths) {
  if (!paths.isEmpty()) m_listWidget->addFilesToAttach(paths);
}

QSize AttachmentsPreviewWidget::minimumSizeHint() const { return DpiInfo(this).dipToLogicalSize(64, 24); }

// In the words an attached picture's file gets when it cannot be shown.
void AttachmentsPreviewWidget::showPictureProblem(ImageUtil::PictureProblem problem, const QSize& declaredSize) {
  m_pictureProblemBanner->setText(FileViewer::pictureProblemText(problem, declaredSize));
  if (m_isSendWaitingForPictures) m_isPictureRefusedWhileSendWaited = true;
}

void AttachmentsPreviewWidget::onChanged() {
  m_pictureProblemBanner->setText(QString());
  if (m_listWidget->isEmpty()) {
    deleteLater();
  } else if (parentWidget()) {
    // Without a parent yet it is on its way into its tool widget, which shows it.
    show();
  }
}

void AttachmentsPreviewWidget::onSendButtonClicked() {
  if (!m_listWidget->isPreparingPictures()) return send();
  // The picture is a part of what the user sends: it goes as if the user had waited for its tile.
  m_isSendWaitingForPictures = true;
  m_sendButton->setEnabled(false);
  m_listWidget->whenPicturesPrepared(this, [this](const QList<QString>&) {
    m_isSendWaitingForPictures = false;
    m_sendButton->setEnabled(true);
    send();
  });
}

void AttachmentsPreviewWidget::send() {
  if (!m_listWidget->isEmpty()) {
    // The upload reads the files after this window is gone.
    m_isSent = true;
    m_listWidget->submitAttachments(m_context.textMessageId());
  }
  if (!m_isPictureRefusedWhileSendWaited) {
    deleteLater();
    return;
  }
  // What was ready went; the words about the refused picture stay until the user closes the window.
  m_isPictureRefusedWhileSendWaited = false;
  const QSignalBlocker keepsTheWindow(m_listWidget);
  m_listWidget->clear();
}

}  // namespace text_message_actions_impl
