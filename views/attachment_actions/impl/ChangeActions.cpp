/*
 * Renames, moves and deletes an attachment on the server. The three actions share the same kind of
 * permission watcher but gather their input differently: rename opens a form, move puts up a
 * banner and waits for a click on a message, and delete asks for confirmation. The form and the
 * banner keep the attachment id and look the attachment up when they need it, then send a request
 * through the network and delete themselves. Nothing here changes the local attachment directly.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "config/Profile.h"
#include "core/input_validators/FileNameInputValidator.h"
#include "core/prime/StringUtil.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/permission_watchers/RenameOrDeleteAttachmentPermissionWatcher.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/EntityType.h"
#include "network/Network.h"
#include "protocol/DeleteAttachmentRequest.h"
#include "protocol/MoveAttachmentToAnotherTextMessageRequest.h"
#include "protocol/RenameAttachmentRequest.h"
#include "protocol/Request.h"
#include "view_util/EntityAccents.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/attachment_actions/impl/AttachmentActionClasses.h"
#include "views/attachment_actions/impl/AttachmentActionTexts.h"
#include "views/attachment_actions/impl/AttachmentActionWidgets.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace attachment_actions_impl {

namespace {

// Looks the attachment up in the engine on each call, so a caller gets the state of that moment.
// The result can be null, as the move banner's check shows.
Attachment attachmentById(ViewContext* ctx, qint64 attachmentId) {
  return ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
}

}  // namespace

// --- rename --------------------------------------------------------------------------------------
RenameAttachmentAction::RenameAttachmentAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::edit(), RenameAttachmentWidget::titleText(), ctx, parent) {
  setPermissionWatcher(new RenameOrDeleteAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
}

void RenameAttachmentAction::onTriggered() {
  RenameAttachmentWidget::popup(attachmentId(), viewContext());
}

QString RenameAttachmentWidget::titleText() {
  return texts::renameAttachment();
}

void RenameAttachmentWidget::popup(qint64 attachmentId, ViewContext* ctx) {
  auto* form = new RenameAttachmentWidget(attachmentId, ctx);
  ToolWidgetPopup(ctx, QStringLiteral("static void attachment_actions_impl::RenameAttachmentWidget"))
      .withSubKey(attachmentId)
      .popUp(form);
}

RenameAttachmentWidget::RenameAttachmentWidget(qint64 attachmentId, ViewContext* ctx)
    : QWidget(nullptr),
      m_attachmentId(attachmentId),
      m_ctx(ctx),
      m_fileNameField(new MTextField(this)),
      m_renameButton(new MButton(texts::rename(), this)) {
  // Closing the form without renaming has to free it too; onOkButtonClicked() covers the other way
  // out.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(titleText());
  m_fileNameField->setLabelText(texts::fileName());
  m_fileNameField->setInputValidator(new FileNameInputValidator(m_fileNameField));
  m_fileNameField->setMaxLength(255);
  m_fileNameField->setFocusLater();

  const QString name = attachmentById(ctx, attachmentId).fileName().trimmed();
  m_fileNameField->setText(name);
  // Selects the name without its extension, so typing replaces just that part. For
  // "report.final.pdf" the last dot is at index 12 and "report.final" is selected; "README" has no
  // dot, so all 6 characters are; for ".gitignore" the dot is at 0 and nothing is selected.
  const int lastDot = int(name.lastIndexOf(QLatin1Char('.')));
  m_fileNameField->setSelection(0, lastDot < 0 ? int(name.size()) : lastDot);

  auto* layout = new FormLayout(this);
  layout->addWidget(m_fileNameField);
  layout->addButtonBar(m_renameButton);
  layout->addStretch();

  // This watcher is a child of the form and lives as long as it does, because its changed signal
  // must keep arriving. The one in adjust() is only asked once.
  auto* watcher = new RenameOrDeleteAttachmentPermissionWatcher(attachmentId, ctx->model()->myUserId(),
                                                                ctx->model()->engine(), this);
  connect(ctx->network(), &Network::loginStatusChanged, this, [this] { adjust(); });
  connect(m_fileNameField, &MTextField::textChanged, this, [this] { adjust(); });
  connect(watcher, &PermissionWatcher::changed, this, [this] { adjust(); });
  // click() does nothing on a disabled button, so the Return key obeys the same conditions as the
  // mouse.
  connect(m_fileNameField, &MTextField::returnPressed, m_renameButton, &QAbstractButton::click);
  connect(m_renameButton, &QAbstractButton::clicked, this, [this] { onOkButtonClicked(); });
  adjust();
  // The field still holds the existing name, so there is nothing to rename yet. This must stay
  // after adjust(), which could enable the button; the next text, login or permission change runs
  // adjust() again.
  m_renameButton->setEnabled(false);
}

// Recomputes the button state from scratch: valid text, a logged-in connection and a granted
// permission are all required. The temporary watcher has no parent because it lives on the stack
// and goes at the end of the call.
void RenameAttachmentWidget::adjust() {
  const RenameOrDeleteAttachmentPermissionWatcher watcher(m_attachmentId, m_ctx->model()->myUserId(),
                                                          m_ctx->model()->engine(), nullptr);
  m_renameButton->setEnabled(m_fileNameField->isTextValid() && m_ctx->network()->isLoggedIn() &&
                             watcher.permission().isGranted());
}

void RenameAttachmentWidget::onOkButtonClicked() {
  const Attachment attachment = attachmentById(m_ctx, m_attachmentId);
  const QString newName = m_fileNameField->text().trimmed();
  // adjust() does not compare names, so a login change can enable the button while the name is
  // unchanged. This check keeps an unchanged or blank name from being sent; the form closes either
  // way.
  if (!newName.isEmpty() && newName != attachment.fileName()) {
    m_ctx->network()->sendUserTriggeredRequest(RenameAttachmentRequest(Request::nextRequestId(), m_attachmentId, newName),
                                               this);
  }
  // The tool widget around the form goes with it.
  deleteLater();
}

// --- move ----------------------------------------------------------------------------------------
MoveAttachmentAction::MoveAttachmentAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::move(), texts::moveAttachment(), ctx, parent) {
  setPermissionWatcher(new RenameOrDeleteAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
}

void MoveAttachmentAction::onTriggered() {
  viewContext()->setBannerWidget(new MoveAttachmentBannerWidget(attachmentId(), viewContext()));
}

MoveAttachmentBannerWidget::MoveAttachmentBannerWidget(qint64 attachmentId, ViewContext* ctx)
    : QWidget(nullptr), m_attachmentId(attachmentId), m_ctx(ctx) {
  const Attachment attachment = attachmentById(ctx, attachmentId);
  // The attachment may be gone by now. Deletion is deferred because the caller still passes the
  // new banner to setBannerWidget(); until it happens the banner has no content and is not
  // connected to message clicks.
  if (attachment.isNull()) {
    deleteLater();
    return;
  }
  auto* layout = new QHBoxLayout(this);
  // The banner speaks English in every display language.
  const QString fileName =
      QStringLiteral("<b>") + StringUtil::displaySafe(attachment.fileName()).toHtmlEscaped() + QStringLiteral("</b>");
  // The bold tags make the label treat its text as rich text, which is why the file name is
  // escaped first: "a<b>.txt" goes in as "a&lt;b&gt;.txt" and shows as typed. The name is inserted
  // by a single arg() call, so a "%1" inside it is left alone.
  auto* label = new QLabel(
      QStringLiteral("To move the %1 attachment, click the message you want to move this attachment into.")
          .arg(fileName),
      this);
  label->setWordWrap(true);
  layout->addWidget(label);
  auto* closeButton = new MButton(Glyphs::circleCross(), this);
  closeButton->setObjectName(QStringLiteral("close_banner_btn"));
  closeButton->setStyle(MButtonStyleLight::global());
  layout->addWidget(closeButton, 0, Qt::AlignTop);
  connect(closeButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
  // With the banner as context object, the connection ends when the banner is destroyed, so later
  // clicks on messages no longer move anything.
  connect(ctx, &ViewContext::textMessageClicked, this, [this](qint64 textMessageId) {
    onTextMessageClicked(textMessageId);
  });
}

void MoveAttachmentBannerWidget::onTextMessageClicked(qint64 textMessageId) {
  m_ctx->network()->sendUserTriggeredRequest(
      MoveAttachmentToAnotherTextMessageRequest(Request::nextRequestId(), m_attachmentId, textMessageId), this);
  deleteLater();
}

void MoveAttachmentBannerWidget::paintEvent(QPaintEvent* /*event*/) {
  QColor yellow = MPalette::instance(this)->yellow();
  // Alpha runs from 0 to 255, so 32 gives a tint of about 13 percent that lets the background show
  // through.
  yellow.setAlpha(32);
  QPainter(this).fillRect(rect(), yellow);
}

// --- delete --------------------------------------------------------------------------------------
DeleteAttachmentAction::DeleteAttachmentAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::trashCan(), texts::deleteAttachment(), ctx, parent) {
  setPermissionWatcher(new RenameOrDeleteAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
}

void DeleteAttachmentAction::onTriggered() {
  // The box gets this action's own permission watcher, so both rely on the same permission source.
  auto* box = new InteractiveConfirmationBox(texts::deleteConfirmationTitle(), texts::deleteConfirmationText(),
                                             permissionWatcher(), viewContext());
  EntityAccents::instance(viewContext())->registerEntityAccenter(EntityType::Attachment, attachmentId(), box);
  box->setDestructive(true);
  // The request is handed to the box instead of being sent here, so triggering the action does not
  // delete anything by itself. Its id is drawn when the box is set up.
  box->setRequest(DeleteAttachmentRequest(Request::nextRequestId(), attachmentId()));
  viewContext()->popup(box);
}

}  // namespace attachment_actions_impl
