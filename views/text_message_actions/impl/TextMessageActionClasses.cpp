/*
 * Implements the actions offered for one message: reply, open its discussion, edit, copy its link,
 * change its type, delete it and attach files to it. Apart from copying the link, each constructor
 * installs a permission watcher for what the action does, and onTriggered() then does the work
 * through the ViewContext. Type changes and deletions go out as requests, mostly through a
 * confirmation box that carries the request. Attaching hands over to the controller or to the
 * preview window. Work that runs after onTriggered() has returned captures copies of what it needs
 * instead of the action.
 */
#include "views/text_message_actions/impl/TextMessageActionClasses.h"

#include <QClipboard>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "config/Profile.h"
#include "controller/Controller.h"
#include "core/internationalization/TrCommon.h"
#include "core/misc/MimeUtil.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/TextMessageEngine.h"
#include "engine/permission_watchers/CreateAttachmentForExistingTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/CreateTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/DeleteTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/OpenDiscussionPermissionWatcher.h"
#include "engine/permission_watchers/UpdateTextMessagePermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/DiscussionChart.h"
#include "network/Network.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "view_util/EntityAccents.h"
#include "view_util/FileChooser.h"
#include "view_util/FoldersConfig.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/EntityUrl.h"
#include "views/message_kit/Resources.h"
#include "views/text_message_actions/impl/AttachmentsPreviewWidget.h"
#include "views/text_message_actions/impl/Msg.h"
#include "widgets/screen_snipping/ScreenSnippingHelper.h"
#include "widgets/screen_snipping/ScreenSnippingTool.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_actions_impl {

namespace {

// The id is read when this is called, so a watcher gets the user who was current at its
// construction.
qint64 myUserIdOf(const TextMessageActionContext& context) { return context.viewContext()->model()->myUserId(); }

Engine* engineOf(const TextMessageActionContext& context) { return context.viewContext()->model()->engine(); }

// The message stays marked in every view while the box is open.
void accentWhileOpen(const TextMessageActionContext& context, QObject* box) {
  // The box serves as the token of the mark, so nothing has to be undone by hand when it closes.
  // AttachFileAction has no box of its own and registers a plain QObject that it deletes after the
  // dialog.
  EntityAccents::instance(context.viewContext())
      ->registerEntityAccenter(EntityType::TextMessage, context.textMessageId(), box);
}

// The second question before a message that heads a discussion goes, with its replies.
void confirmDiscussionDeletion(const TextMessageActionContext& context) {
  ViewContext* viewContext = context.viewContext();
  const DeleteTextMessagePermissionWatcher watcher(context.textMessageId(), myUserIdOf(context), engineOf(context),
                                                   nullptr);
  // This box carries the actual delete request. The first box, which led here, was given none, so
  // answering No at this point leaves both the message and its replies in place.
  auto* box = new InteractiveConfirmationBox(Msg::deleteDiscussionConfirmationTitle(),
                                             Msg::deleteDiscussionConfirmationQuestion(), &watcher, viewContext);
  accentWhileOpen(context, box);
  box->setDestructive(true);
  // Switched on without a condition here, since other people's replies may go too; the first box
  // does so only when the message has attachments.
  box->setPreConfirmationEnabled(true);
  box->setRequest(DeleteTextMessageRequest(Request::nextRequestId(), context.textMessageId()));
  viewContext->popup(box);
}

}  // namespace

// --- Reply, discussion, edit, link ---

ReplyToTextMessageAction::ReplyToTextMessageAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::reply(), Msg::reply(), context.viewContext(), context.parent()), m_context(context) {
  const TextMessage& textMessage = context.textMessage();
  // A reply is a new message, so the right to create one is asked for, not the right to change
  // this one. The room and the comment flag come from the message being answered, and the type is
  // Regular. The watcher is a child of the action and goes with it.
  setPermissionWatcher(new CreateTextMessagePermissionWatcher(textMessage.roomId(), textMessage.isComment(),
                                                              TextMessageType::Regular, myUserIdOf(context),
                                                              engineOf(context), this));
}

void ReplyToTextMessageAction::onTriggered() { viewContext()->startReplyToTextMessage(m_context.textMessageId()); }

OpenDiscussionAction::OpenDiscussionAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::chat(), Msg::discussion(), context.viewContext(), context.parent()),
      m_context(context) {
  setPermissionWatcher(
      new OpenDiscussionPermissionWatcher(context.textMessageId(), myUserIdOf(context), engineOf(context), this));
}

// Opens at the bottom end of the discussion, not at the message it belongs to.
void OpenDiscussionAction::onTriggered() {
  viewContext()->openDiscussion(m_context.textMessageId(), OpenDiscussionPosition::Bottom);
}

EditTextMessageTextAction::EditTextMessageTextAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::edit(), Msg::editTextMessage(), context.viewContext(), context.parent()),
      m_context(context) {
  // The form without a target type: it concerns editing the message as it is.
  // ChangeTextMessageTypeAction uses the overload that takes the new type as well.
  setPermissionWatcher(
      new UpdateTextMessagePermissionWatcher(context.textMessageId(), myUserIdOf(context), engineOf(context), this));
}

void EditTextMessageTextAction::onTriggered() { viewContext()->editTextMessage(m_context.textMessageId()); }

// Sets no permission watcher, as copying a link changes nothing on the message. Only the id is
// kept, since the link needs nothing else.
CopyTextMessageLinkAction::CopyTextMessageLinkAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::copyHyperlink(), Msg::copyMessageLink(), context.viewContext(), context.parent()),
      m_textMessageId(context.textMessageId()) {}

void CopyTextMessageLinkAction::onTriggered() {
  const text_message_view_kit::EntityUrl url(text_message_view_kit::EntityUrl::Message, m_textMessageId);
  // Replaces what was on the clipboard. The change also reaches AttachFilesFromClipboardAction
  // through dataChanged, which may then offer the link as text.
  QGuiApplication::clipboard()->setText(url.toUrlString(), QClipboard::Clipboard);
}

// --- Type changes ---

ChangeTextMessageTypeAction::ChangeTextMessageTypeAction(const TextMessageType& target,
                                                         const TextMessageActionContext& context)
    : InteractiveAction(text_message_view_kit::Resources::global()->textMessageTypeIcon(target),
                        Msg::turnInto().arg(target.displayName()), context.viewContext(), context.parent()),
      m_target(target),
      m_context(context) {
  // The target is passed on because the right in question is that of giving the message this very
  // type, not of editing it in general.
  setPermissionWatcher(new UpdateTextMessagePermissionWatcher(context.textMessageId(), target, myUserIdOf(context),
                                                              engineOf(context), this));
}

// Takes a new request id at each call, so call it once per change to be sent. onTriggered() does
// so on either of its two paths.
SetTextMessageTypeRequest ChangeTextMessageTypeAction::createRequest() const {
  return SetTextMessageTypeRequest(Request::nextRequestId(), m_context.textMessageId(), m_target);
}

void ChangeTextMessageTypeAction::onTriggered() {
  // The snapshot's type decides: what the user saw when the menu opened is what he is asked about.
  const TextMessageType current = m_context.textMessage().textMessageType();
  // A Regular message has no type-specific information to lose, so the change is sent without a
  // question. From another type, even back to Regular, the box comes first.
  if (current == TextMessageType::Regular) {
    viewContext()->network()->sendUserTriggeredRequest(createRequest(), this);
    return;
  }
  const QString currentName = current.displayName();
  const QString targetName = m_target.displayName();
  // The current name is passed twice, for %1 and %3. One arg() call with three values replaces
  // them in a single pass, so a name that contained "%2" would stay as it is.
  const QString question = Msg::convertConfirmationQuestion().arg(currentName, targetName, currentName);
  auto* box = new InteractiveConfirmationBox(Msg::convertConfirmationTitle().arg(targetName), question,
                                             permissionWatcher(), viewContext());
  box->setDestructive(true);
  // The request is made when the box opens, with the type chosen then. If the user declines, its
  // id is simply not used.
  box->setRequest(createRequest());
  viewContext()->popup(box);
  accentWhileOpen(m_context, box);
}

// --- Delete ---

DeleteTextMessageAction::DeleteTextMessageAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::trashCan(),
                        Msg::deleteWordAndTypeName().arg(Msg::deleteWord(),
                                                         context.textMessage().textMessageType().displayName()),
                        context.viewContext(), context.parent()),
      m_context(context) {
  setPermissionWatcher(
      new DeleteTextMessagePermissionWatcher(context.textMessageId(), myUserIdOf(context), engineOf(context), this));
}

// Leads to one box or two. Attachments add a paragraph and a pre-confirmation to the first box;
// replies take the request out of it and add a second box. With 2 attachments and no replies there
// is one box with the longer question; with no attachments and 3 replies there are two, the first
// with the short question.
void DeleteTextMessageAction::onTriggered() {
  const qsizetype attachmentCount = m_context.attachments().size();
  const qint64 roomId = m_context.textMessage().roomId();
  // The replies are looked up in the engine at the click, through the chart of the message's room,
  // while the attachments come from the context.
  const qsizetype discussionCount = engineOf(m_context)
                                        ->textMessageEngine()
                                        ->discussionChartByRoomId(roomId)
                                        .childrenTextMessageIds(m_context.textMessageId())
                                        .size();
  const QString typeName = m_context.textMessage().textMessageType().displayName();
  const QString paragraphBreak = QStringLiteral("<br/><br/>");
  // The text is put together from paragraphs. Without attachments it is the sentence, a break and
  // "Are you sure?"; with them, the paragraph on files and another break come in between.
  QString question = Msg::willBePermanentlyDeleted().arg(typeName) + paragraphBreak;
  if (attachmentCount > 0) question += Msg::attachedFilesWillBeDeleted() + paragraphBreak;
  question += TrCommon::areYouSure();

  QWidget* window = WidgetUtil::findWindow(this);
  auto* box = new InteractiveConfirmationBox(Msg::deleteConfirmationTitle().arg(typeName), question,
                                             permissionWatcher(), viewContext());
  accentWhileOpen(m_context, box);
  box->setDestructive(true);
  if (attachmentCount > 0) box->setPreConfirmationEnabled(true);
  // Nothing hangs on the message, so this box may carry the request itself and no second question
  // follows.
  if (discussionCount == 0) {
    box->setRequest(DeleteTextMessageRequest(Request::nextRequestId(), m_context.textMessageId()));
    viewContext()->popup(box);
    return;
  }
  // Yes of the first box only leads to the second one; the request goes from there.
  const TextMessageActionContext context = m_context;
  // The action may be gone with its menu by the time the user answers, so it is not the receiver,
  // and the lambda holds a copy of the context. If no window is found, the ViewContext stands in.
  // Qt drops the call if the receiver is destroyed first.
  QObject* receiver = window ? static_cast<QObject*>(window) : static_cast<QObject*>(viewContext());
  // Queued, so the second box opens from the event loop, after the first has finished handling the
  // click, and not from within its signal.
  connect(box, &MConfirmationBox::confirmed, receiver, [context] { confirmDiscussionDeletion(context); },
          Qt::QueuedConnection);
  box->popup();
}

// --- Attach a file from disk ---

AttachFileAction::AttachFileAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::paperClip(), Msg::attachFile(), context.viewContext(), context.parent()),
      m_context(context) {
  // Asks for the right to add an attachment to an existing message. The clipboard and snip actions
  // ask for the right to update the message instead.
  setPermissionWatcher(new CreateAttachmentForExistingTextMessagePermissionWatcher(
      context.textMessageId(), myUserIdOf(context), engineOf(context), this));
}

void AttachFileAction::onTriggered() {
  // The menu that triggered the action closes first; the dialog then runs its own event loop.
  const QPointer<ViewContext> guardedViewContext = viewContext();
  const qint64 textMessageId = m_context.textMessageId();
  // The ViewContext is the timer's context object, so the call is dropped if it goes first. The
  // lambda takes the id and not the action, which may not outlive its menu.
  QTimer::singleShot(0, viewContext(), [guardedViewContext, textMessageId] {
    ViewContext* viewContext = guardedViewContext.data();
    if (!viewContext) return;
    const TextMessage textMessage =
        viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
    // Looked up again because the message may have been deleted between the click and this call;
    // the snapshot in the context would not show that.
    if (textMessage.isNull()) {
      qCritical().noquote() << "Cannot attach file to text message (" << textMessageId << "): text message not found";
      return;
    }
    FoldersConfig folders = FoldersConfig::getFrom(viewContext->profile());
    auto* accenter = new QObject();
    EntityAccents::instance(viewContext)->registerEntityAccenter(EntityType::TextMessage, textMessageId, accenter);
    const QString path = FileChooser::getOpenFileName(nullptr, Msg::attachFileCaption(), folders.fileShareDirPath());
    // Removed right after the dialog returns and before the checks below, so none of the early
    // returns leaves the message marked.
    delete accenter;
    // An empty path means the user cancelled. The remembered folder stays as it was.
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    // Also false for a folder, or for a file that vanished after it was chosen.
    if (!info.isFile()) {
      qCritical().noquote() << "Is not a file:" << path;
      return;
    }
    // The dialog's own loop may have outlived the profile.
    if (!guardedViewContext) return;
    // path() is the folder without the file's name: for "/docs/a.txt" it is "/docs". The next
    // dialog starts there.
    folders.setFileShareDirPath(info.path());
    folders.saveTo(viewContext->profile());
    viewContext->controller()->startAttachFilesWorkflow(textMessageId, {path});
  });
}

// --- Attach from the clipboard ---

AttachFilesFromClipboardAction::AttachFilesFromClipboardAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::paperClip(), context.viewContext(), context.parent()), m_context(context) {
  setPermissionWatcher(
      new UpdateTextMessagePermissionWatcher(context.textMessageId(), myUserIdOf(context), engineOf(context), this));
  // Comes after the watcher is set, because refresh() asks for the permission. It also supplies
  // the label, which the constructor passes no text for.
  refresh();
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &AttachFilesFromClipboardAction::refresh);
}

// Uses the same conversion as refresh() and onTriggered(), so URLs that are not local files are
// left out here too.
QList<QString> AttachFilesFromClipboardAction::clipboardLocalFiles() {
  return MimeUtil::toLocalFilesPaths(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
}

// Chooses label and state by the first kind that fits: picture, then URLs, then text. Programs
// often offer several at once; an image copied together with its address is offered as an image.
// onTriggered() tests the kinds in the same order, so change both together, or the label will
// promise something else than what is attached.
void AttachFilesFromClipboardAction::refresh() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  const auto offerNothing = [this] {
    setEnabled(false);
    setVisible(false);
  };
  if (!data) return offerNothing();
  if (data->hasImage() || !MimeUtil::offeredPictureFormat(data).isEmpty()) {
    setSvgIcon(Resources::global());
    setText(Msg::attachImageFromClipboard());
  } else if (data->hasUrls()) {
    setText(Msg::attachFilesFromClipboard());
    // URLs that lead to no local file, such as a web address, end the search. Text lying beside
    // them is not offered instead.
    if (MimeUtil::toLocalFilesPaths(data).isEmpty()) return offerNothing();
  } else if (data->hasText()) {
    setText(Msg::attachTextFromClipboardAsFile());
    if (data->text().isEmpty()) return offerNothing();
  } else {
    return offerNothing();
  }
  // A permitted user offline sees the action greyed.
  const bool granted = isPermissionGranted();
  setEnabled(granted && viewContext()->network()->isLoggedIn());
  setVisible(granted);
}

void AttachFilesFromClipboardAction::onTriggered() {
  // Read anew, since the clipboard may have changed after the last refresh(). The empty cases are
  // therefore checked again below, and end without a window.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (!data) return;
  // Another program's picture goes to the window as its bytes, to be read through SafePicture aside:
  // Qt's own image data of it would be decoded here, with the format guessed from the content, and
  // dropped without a word when it is too large. An image this program put there is taken as it is.
  if (const auto offered = MimeUtil::offeredPicture(data)) {
    AttachmentsPreviewWidget::popup(m_context, AttachmentSource(*offered));
  } else if (data->hasImage()) {
    // The cast gives a null image when the data cannot be turned into a QImage, so hasImage()
    // alone is not enough.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) {
      qCritical().noquote() << "Failed to load image from clipboard.";
      return;
    }
    AttachmentsPreviewWidget::popup(m_context, AttachmentSource(image));
  } else if (data->hasUrls()) {
    const QList<QString> paths = MimeUtil::toLocalFilesPaths(data);
    if (!paths.isEmpty()) AttachmentsPreviewWidget::popup(m_context, AttachmentSource(paths));
  } else if (data->hasText()) {
    const QString text = data->text();
    if (!text.isEmpty()) AttachmentsPreviewWidget::popup(m_context, AttachmentSource(text));
  }
}

// --- Attach a snip ---

AttachScreenAreaAction::AttachScreenAreaAction(const TextMessageActionContext& context)
    : InteractiveAction(Glyphs::snippingTool(), Msg::attachSnip(), context.viewContext(), context.parent()),
      m_context(context) {
  setPermissionWatcher(
      new UpdateTextMessagePermissionWatcher(context.textMessageId(), myUserIdOf(context), engineOf(context), this));
  // In the constructor's body virtual calls already reach this class's isPermissionGranted(); from
  // the base constructor they would not.
  refresh();
}

// Treats missing screen snipping like a missing permission, so the base class needs no separate
// case for it.
bool AttachScreenAreaAction::isPermissionGranted() const {
  return InteractiveAction::isPermissionGranted() && ScreenSnippingTool::isFeatureAvailable();
}

void AttachScreenAreaAction::onTriggered() {
  if (!ScreenSnippingTool::isFeatureAvailable()) return;
  ViewContext* viewContext = this->viewContext();
  QWidget* host = viewContext->hostWidgetForPopupIn();
  auto* helper = new ScreenSnippingHelper(host, nullptr);
  // A copy, because the snip arrives later, when the action and its m_context may be gone.
  const TextMessage textMessage = m_context.textMessage();
  // The room and the attachments are read again when the snip arrives; the message stays the same.
  QObject* receiver = host ? static_cast<QObject*>(host) : static_cast<QObject*>(viewContext);
  // Bound to the host if there is one, otherwise to the ViewContext; once that receiver is
  // destroyed, a late snip is dropped.
  connect(helper, &ScreenSnippingHelper::screenshotReady, receiver,
          [textMessage, viewContext, host](const QImage& image) {
            const TextMessageActionContext fresh(textMessage, host, viewContext);
            AttachmentsPreviewWidget::popup(fresh, AttachmentSource(image));
          });
}

}  // namespace text_message_actions_impl
