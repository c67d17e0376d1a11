/*
 * Lets a user write, answer and edit messages in one room or discussion. What is being composed is
 * spread over m_editingTextMessageId (-1 for a new message), the quote, the tool bar's choices,
 * the text and the listed files. Sending takes a snapshot of these, makes a create or update
 * request of it and, once the answer is in, clears what went and leaves what the user changed
 * since. Two flags hold back further sends while pictures are prepared or files wait for an
 * answer. A draft is taken from TextMessageEditorStateStorage at construction and put back at
 * destruction.
 */
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "engine/permission_watchers/UpdateTextMessagePermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model/TypingStates.h"
#include "model_types/AttachmentSet.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "controller/Controller.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/CreateTextMessageResponse.h"
#include "protocol/UpdateTextMessageRequest.h"
#include "protocol/UpdateTextMessageResponse.h"
#include "view_util/AttachmentPreviewListWidget.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "views/file_viewer/FileViewer.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor_view/impl/EditorViewTexts.h"
#include "views/message_editor_view/impl/TextCompleterImpl.h"
#include "views/message_editor_view/impl/TextMessageEditorSpellCheckerImpl.h"
#include "views/message_editor_view/impl/TextMessageEditorState.h"
#include "views/message_editor_view/impl/TextMessageEditorViewConfigImpl.h"
#include "widgets/error_banner/ErrorBanner.h"
#include "widgets/mbutton/MButtonStyleLight.h"

TextMessageEditorView* TextMessageEditorView::createImpl(qint64 roomId, qint64 parentTextMessageId,
                                                         ViewContext* viewContext, QWidget* parent) {
  return new text_message_editor_view_impl::TextMessageEditorViewImpl(roomId, parentTextMessageId, viewContext,
                                                                      parent);
}

namespace text_message_editor_view_impl {

TextMessageEditorViewImpl::TextMessageEditorViewImpl(qint64 roomId, qint64 parentTextMessageId,
                                                     ViewContext* viewContext, QWidget* parent)
    : TextMessageEditorView(parent),
      m_roomId(roomId),
      m_parentTextMessageId(parentTextMessageId),
      m_viewContext(viewContext) {
  m_toolBar = new ToolBar(this, this);
  m_quoteWidget = new CancelableQuoteWidget(viewContext, this);
  m_pictureProblemBanner = new ErrorBanner(this);
  // The configuration comes before the editor, which takes it at creation.
  m_config = new TextMessageEditorViewConfigImpl(roomId, parentTextMessageId, viewContext, this);
  m_editor = TextMessageEditor::createInstance(m_config, this);
  m_sendButton = new SendTextMessageButton(this);
  m_cancelEditingButton = new MButton(this);

  m_toolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

  Engine* engine = viewContext->model()->engine();
  // A Private room gets no completer, so the destructor must cope with a null m_completer.
  if (engine->roomEngine()->findRoomByRoomId(roomId).roomType() != RoomType::Private) {
    m_completer = new TextCompleterImpl(roomId, viewContext, this, this);
    m_editor->setTextCompleter(m_completer);
  }
  m_editor->setSpellChecker(new TextMessageEditorSpellCheckerImpl(viewContext->profile(), this));
  m_editor->setPlaceholderText(writeMessageText() + QChar(0x2026));

  m_sendButton->setEnabled(false);
  // Without focus of its own the button can be clicked while the keyboard stays in the editor.
  m_cancelEditingButton->setFocusPolicy(Qt::NoFocus);
  m_cancelEditingButton->setStyle(MButtonStyleLight::global());
  m_cancelEditingButton->setIcon(Glyphs::windowClose());
  m_cancelEditingButton->setToolTip(cancelEditingToolTipText());

  // Whoever gives the view the focus gives it to the editor.
  setFocusProxy(m_editor);
  // A filter sees only what is delivered to the watched object itself, so the banner and its label
  // each need one for a click on either to count.
  m_pictureProblemBanner->installEventFilter(this);
  m_pictureProblemBanner->label()->installEventFilter(this);

  connect(m_toolBar, &ToolBar::contentTypeChanged, this, &TextMessageEditorViewImpl::onContentTypeChanged);
  // The editor's own send signal brings its text along; the button goes through
  // sendCurrentTextMessageToServer(), which finishes the edit and reads the text first.
  connect(m_editor, &TextMessageEditor::sendOrUpdateMessage, this, &TextMessageEditorViewImpl::sendTextMessageToServer);
  connect(m_editor, &TextMessageEditor::sendFiles, this, &TextMessageEditorViewImpl::addPastedFilesToAttach);
  connect(m_editor, &TextMessageEditor::sendImage, this, &TextMessageEditorViewImpl::addImageToAttach);
  connect(m_editor, &TextMessageEditor::sendPicture, this, &TextMessageEditorViewImpl::addPictureToAttach);
  connect(m_editor, &TextMessageEditor::editLastTextMessageRequested, this,
          &TextMessageEditorViewImpl::onEditLastTextMessageRequested);
  connect(m_editor, &TextMessageEditor::cancelTextMessageEditingRequested, this,
          &TextMessageEditorViewImpl::onEscapeInEditor);
  connect(m_editor, &TextMessageEditor::typingStatusChanged, this, &TextMessageEditorViewImpl::onTypingStatusChanged);
  connect(m_editor, &TextMessageEditor::textChanged, this, &TextMessageEditorViewImpl::onEditorTextChanged);
  connect(m_sendButton, &QPushButton::clicked, this, &TextMessageEditorViewImpl::sendCurrentTextMessageToServer);
  connect(m_cancelEditingButton, &QPushButton::clicked, this, &TextMessageEditorViewImpl::onCancelEditingButtonClicked);
  // Cancelling a reply on the strip ends the reply mode at once.
  connect(m_quoteWidget, &CancelableQuoteWidget::quoteChanged, this, &TextMessageEditorViewImpl::adjustControls);

  // The order matters. Loading a draft may create the attachment list, which layoutControls() then
  // places, and adjustControls() comes last because it reads the edit, quote, text and files that
  // the draft has set.
  loadState();
  layoutControls();
  adjustControls();
}

TextMessageEditorViewImpl::~TextMessageEditorViewImpl() {
  // The mark on the edited message belongs to a living view; the next view that takes the draft
  // sets it again in loadState().
  if (m_editingTextMessageId != -1) EntityAccents::instance(m_viewContext)->setTextMessageEditing(m_editingTextMessageId, false);
  // The controls are children and still exist here; Qt deletes them only after this body, in the
  // base destructor. Their content must be read now.
  saveState();
  // The editor outlives the completer by a moment, so it lets go of the pointer before the object
  // is deleted.
  m_editor->setTextCompleter(nullptr);
  delete m_completer;
  m_completer = nullptr;
}

bool TextMessageEditorViewImpl::isInDiscussion() const {
  return TextMessage::isParentTextMessageIdDefined(m_parentTextMessageId);
}

void TextMessageEditorViewImpl::layoutControls() {
  const DpiInfo dpi(this);
  // Setting the layout on this view makes layout() non-null, which is how attachmentPreviews()
  // tells whether it has to insert the list itself. It casts to QVBoxLayout, so the outermost
  // layout must stay one.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(m_toolBar);
  // The list of files to attach goes here once made (see attachmentPreviews()).
  if (m_attachmentPreviews) outer->addWidget(m_attachmentPreviews);
  // The banner marks the place of a list made later. With the tool bar at index 0 and the banner
  // at 1, the list is inserted at 1 and the banner, quote and editor row move to 2, 3 and 4.
  outer->addWidget(m_pictureProblemBanner);
  outer->addWidget(m_quoteWidget);

  auto* editorRow = new QHBoxLayout();
  editorRow->setContentsMargins(dpi.dipToLogicalMargins(6, 5, 6, 5));
  editorRow->setSpacing(dpi.dipToLogicalX(2));
  editorRow->addWidget(m_editor, 1);
  auto* buttonColumn = new QVBoxLayout();
  buttonColumn->setContentsMargins(0, 0, 0, 0);
  buttonColumn->setSpacing(dpi.dipToLogicalY(2));
  buttonColumn->addWidget(m_cancelEditingButton, 0, Qt::AlignRight | Qt::AlignTop);
  auto* sendRow = new QHBoxLayout();
  sendRow->setContentsMargins(0, 0, 0, 0);
  sendRow->setSpacing(dpi.dipToLogicalX(2));
  sendRow->addWidget(m_sendButton, 0, Qt::AlignTop);
  buttonColumn->addLayout(sendRow);
  buttonColumn->setAlignment(sendRow, Qt::AlignRight | Qt::AlignTop);
  editorRow->addLayout(buttonColumn);
  editorRow->setAlignment(buttonColumn, Qt::AlignRight | Qt::AlignTop);
  // The stretch of 1 gives spare height to the editor's row, as the one on m_editor gives it spare
  // width.
  outer->addLayout(editorRow, 1);
}

void TextMessageEditorViewImpl::paintEvent(QPaintEvent*) {
  const MPalette* palette = MPalette::instance(this);
  QPainter painter(this);
  // The view paints its own background: shade 2 of a dark palette, shade 0 otherwise, with a
  // hairline on top.
  painter.fillRect(rect(), palette->bg(palette->isDark() ? 2 : 0));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::TopEdge, &painter);
}

// Makes the list on first use, so a view that never gets a file has none. Call it only to add or
// change files; the query methods below test the pointer instead, so that asking creates nothing.
AttachmentPreviewListWidget* TextMessageEditorViewImpl::attachmentPreviews() {
  if (m_attachmentPreviews) return m_attachmentPreviews;
  m_attachmentPreviews = new AttachmentPreviewListWidget(m_viewContext, this);
  // A draft's files come before the controls are laid out, which then place the list themselves.
  if (auto* outer = static_cast<QVBoxLayout*>(layout()))
    outer->insertWidget(outer->indexOf(m_pictureProblemBanner), m_attachmentPreviews);
  // Tab reaches it where it stands, between the tool bar and the quote.
  QWidget::setTabOrder(m_quoteWidget->previousInFocusChain(), m_attachmentPreviews);
  // Files can be added or removed in the list itself, and the send button depends on whether any
  // are left.
  connect(m_attachmentPreviews, &AttachmentPreviewListWidget::changed, this,
          &TextMessageEditorViewImpl::adjustSendButtonAvailability);
  connect(m_attachmentPreviews, &AttachmentPreviewListWidget::pictureRefused, this,
          &TextMessageEditorViewImpl::showPictureProblem);
  // A refused picture may have been all there was to send.
  connect(m_attachmentPreviews, &AttachmentPreviewListWidget::pictureRefused, this,
          &TextMessageEditorViewImpl::adjustSendButtonAvailability);
  return m_attachmentPreviews;
}

// False both before the list is made and while it is empty. Pictures in preparation are asked for
// separately, through isPreparingPictures().
bool TextMessageEditorViewImpl::hasAttachmentFiles() const {
  return m_attachmentPreviews && !m_attachmentPreviews->isEmpty();
}

bool TextMessageEditorViewImpl::isPreparingPictures() const {
  return m_attachmentPreviews && m_attachmentPreviews->isPreparingPictures();
}

// An edit that empties the text of a message with files still goes: the files keep it.
bool TextMessageEditorViewImpl::editKeepsFiles(qint64 editingTextMessageId) const {
  // Looks at the files already stored with the message on the engine's side, not at those listed
  // for upload. For -1, a new message, the answer is false without a lookup.
  return editingTextMessageId != -1 && !m_viewContext->model()
                                            ->engine()
                                            ->attachmentEngine()
                                            ->attachmentsByTextMessageId(editingTextMessageId)
                                            .isEmpty();
}

QList<QString> TextMessageEditorViewImpl::attachmentFiles() const {
  return m_attachmentPreviews ? m_attachmentPreviews->attachmentFiles() : QList<QString>();
}

void TextMessageEditorViewImpl::addFilesToAttach(const QList<QString>& filePathNames) {
  // Returning here keeps a draft without files, or an empty remainder after a send, from creating
  // the list.
  if (filePathNames.isEmpty()) return;
  attachmentPreviews()->addFilesToAttach(filePathNames);
}

// Files pasted or dropped into the editor: a paste, after which words about an earlier one go.
void TextMessageEditorViewImpl::addPastedFilesToAttach(const QList<QString>& filePathNames) {
  clearPictureProblem();
  addFilesToAttach(filePathNames);
}

// Pictures are read and written aside; the editor answers meanwhile.
void TextMessageEditorViewImpl::addImageToAttach(const QImage& image) {
  clearPictureProblem();
  attachmentPreviews()->addPastedImage(image);
  // A picture in preparation already counts as something to send, so the button is brought up to
  // date at once and not only when the file is ready.
  adjustSendButtonAvailability();
}

void TextMessageEditorViewImpl::addPictureToAttach(const QByteArray& bytes, const QByteArray& formatHint) {
  clearPictureProblem();
  attachmentPreviews()->addPastedPicture(bytes, formatHint);
  adjustSendButtonAvailability();
}

// In the words an attached picture's file gets when it cannot be shown.
void TextMessageEditorViewImpl::showPictureProblem(ImageUtil::PictureProblem problem, const QSize& declaredSize) {
  m_pictureProblemBanner->setText(FileViewer::pictureProblemText(problem, declaredSize));
}

// A caption typed right after choosing files belongs in the composer.
void TextMessageEditorViewImpl::takeKeyboardBack() {
  // The window comes first: a widget gets the keyboard only when its window is the active one.
  window()->activateWindow();
  m_editor->setFocus(Qt::OtherFocusReason);
}

void TextMessageEditorViewImpl::onContentTypeChanged() {
  // Any markup type other than TextPlain is written in the monospaced font.
  m_editor->setMonospacedFontEnabled(m_toolBar->textMarkupType() != TextMarkupType::TextPlain);
}

void TextMessageEditorViewImpl::sendCurrentTextMessageToServer() {
  // Comes before text() is read, so that whatever finishing changes in the editor is part of what
  // is sent.
  m_editor->finishEdit();
  sendTextMessageToServer(m_editor->text());
}

// The argument only decides whether there is anything to send; the message itself is built from
// the controls. Depending on the pictures, the request goes out now or from the callback below.
void TextMessageEditorViewImpl::sendTextMessageToServer(const QString& text) {
  // The send that waits carries what the editor held when it was made; the files of a send not yet
  // answered are still listed, and a second send would take them again.
  if (m_isSendWaitingForPictures || m_isSendWithFilesWaitingForAnswer) return;
  // Blank text alone sends nothing: "  " without files, pictures or an edited message that has
  // files ends here, before the typing state or the banner is touched.
  if (text.trimmed().isEmpty() && !hasAttachmentFiles() && !isPreparingPictures() &&
      !editKeepsFiles(m_editingTextMessageId))
    return;
  // Reported while m_editingTextMessageId still names the edit, since the id goes along with the
  // typing state.
  reportTypingState(false);
  // Words about a picture refused before the send have been read; one refused while the send
  // waits for its pictures is told after it.
  clearPictureProblem();

  const TextMessage message = makeTextMessageFromCurrentEditorData();
  // The snapshot keeps the editor's raw text, while the message holds it with user tags turned
  // into ids. resetAfterAnswer() compares the snapshot with the editor, so it must be the raw
  // form.
  SentEditorContent sent;
  sent.editingTextMessageId = m_editingTextMessageId;
  sent.quoteTextMessageId = m_quoteWidget->quoteMessageId();
  sent.text = m_editor->text();
  sent.attachmentFiles = attachmentFiles();
  sent.choices = m_toolBar->choices();
  // With no picture in preparation the list of files is complete and nothing has to wait.
  if (!isPreparingPictures()) {
    sendMessage(message, sent);
    return;
  }
  // A picture pasted just before is a part of this message: it goes as if the user had waited for
  // its tile. One refused meanwhile is told in words, and the rest goes without it.
  m_isSendWaitingForPictures = true;
  adjustSendButtonAvailability();
  // The callback owns copies of the message and the snapshot: text typed during the wait does not
  // get into this send. It is mutable because the list of files is settled only now.
  m_attachmentPreviews->whenPicturesPrepared(this, [this, message, sent](const QList<QString>& prepared) mutable {
    m_isSendWaitingForPictures = false;
    const QList<QString> listed = attachmentFiles();
    // A file the user took off the list during the wait does not go. Sent with a and b, b removed
    // and picture p finished: the first step leaves a, the second makes it a and p.
    sent.attachmentFiles.removeIf([&listed](const QString& file) { return !listed.contains(file); });
    sent.attachmentFiles.append(prepared);
    adjustSendButtonAvailability();
    // The check is made again because the wait may have taken everything away: with blank text and
    // its only picture refused, no request goes out.
    if (sent.text.trimmed().isEmpty() && sent.attachmentFiles.isEmpty() && !editKeepsFiles(sent.editingTextMessageId))
      return;
    sendMessage(message, sent);
  });
}

void TextMessageEditorViewImpl::sendMessage(const TextMessage& message, const SentEditorContent& sent) {
  Network* network = m_viewContext->network();
  RequestWatcher* watcher = nullptr;
  // The snapshot decides between create and update, not m_editingTextMessageId, which may have
  // changed while pictures were prepared.
  if (sent.editingTextMessageId == -1) {
    watcher = network->sendUserTriggeredRequest(
        CreateTextMessageRequest(Request::nextRequestId(), m_roomId, message.parentTextMessageId(),
                                 message.textMessageType(), message.textMarkupType(), message.text(),
                                 message.properties().toByteArray()),
        this);
  } else {
    watcher = network->sendUserTriggeredRequest(
        UpdateTextMessageRequest(Request::nextRequestId(), sent.editingTextMessageId, message.textMessageType(),
                                 message.textMarkupType(), message.text(), message.properties().toByteArray()),
        this);
  }
  if (!watcher) return;
  // Only a send with files is held, since a repeat would upload them twice. A request cancelled as
  // a duplicate takes no hold.
  if (!sent.attachmentFiles.isEmpty() && !watcher->isRequestCanceledDueToDuplication()) holdSendUntilAnswered(watcher);
  // The snapshot is copied into the handler, because by the time of the answer the editor may hold
  // something else. A response of another type leaves the id at -1, which onResponse() treats as a
  // failure.
  connect(watcher, &RequestWatcher::response, this, [this, sent](const Response& response) {
    qint64 textMessageId = -1;
    if (response.type() == NetworkMessageType::CreateTextMessageResponse)
      textMessageId = static_cast<const CreateTextMessageResponse&>(response).createdTextMessageId();
    else if (response.type() == NetworkMessageType::UpdateTextMessageResponse)
      textMessageId = static_cast<const UpdateTextMessageResponse&>(response).updatedTextMessageId();
    onResponse(response, textMessageId, sent);
  });
}

// Until the answer, or until the watcher goes without one.
void TextMessageEditorViewImpl::holdSendUntilAnswered(RequestWatcher* watcher) {
  m_isSendWithFilesWaitingForAnswer = true;
  adjustSendButtonAvailability();
  // Connected to both signals and harmless to run twice, as it does when the watcher is destroyed
  // after its answer.
  const auto release = [this] {
    m_isSendWithFilesWaitingForAnswer = false;
    adjustSendButtonAvailability();
  };
  connect(watcher, &RequestWatcher::response, this, release);
  connect(watcher, &QObject::destroyed, this, release);
}

void TextMessageEditorViewImpl::onResponse(const Response& response, qint64 textMessageId,
                                           const SentEditorContent& sent) {
  // A refused message stays in the editor with its quote, choices and files; the network layer
  // shows the error.
  if (response.error().hasError() || textMessageId <= 0) return;
  resetAfterAnswer(textMessageId, sent);
}

// Runs after a successful answer only. Either the editor is just as it was sent and is reset as a
// whole, or each part is compared with the snapshot and cleared on its own.
void TextMessageEditorViewImpl::resetAfterAnswer(qint64 textMessageId, const SentEditorContent& sent) {
  // The files that went with the message go up; files added since stay listed.
  QList<QString> remainingFiles = attachmentFiles();
  if (!sent.attachmentFiles.isEmpty()) {
    submitAttachmentsWhenKnown(textMessageId, sent.attachmentFiles);
    // Takes out one entry for each file sent. With a, b and c listed and a and b sent, c remains;
    // a path listed twice but sent once remains once.
    for (const QString& file : sent.attachmentFiles) remainingFiles.removeOne(file);
  }

  // All five must match, the edit, quote, text, choices and files, before everything may be wiped.
  // One character typed since the send is enough to make this false.
  const bool isUnchanged = m_editingTextMessageId == sent.editingTextMessageId &&
                           m_quoteWidget->quoteMessageId() == sent.quoteTextMessageId &&
                           m_editor->text() == sent.text && m_toolBar->choices() == sent.choices &&
                           remainingFiles.isEmpty();
  if (isUnchanged) {
    // Leaves the edit, if there was one, and clears the quote, list, text and tool bar in one go;
    // it also puts the focus in the editor.
    setEditingTextMessageId(-1);
    return;
  }
  // Something was added or changed after sending: only what went is taken away.
  if (!sent.attachmentFiles.isEmpty()) {
    // The list is rebuilt from the remainder. If nothing remains, addFilesToAttach() does nothing
    // and the list stays empty.
    attachmentPreviews()->clear();
    addFilesToAttach(remainingFiles);
  }
  // Applies when a new message was sent and a new one is still being written. If an edit was sent
  // or has been started since, the quote, text and choices belong to that edit and stay.
  if (m_editingTextMessageId == -1 && sent.editingTextMessageId == -1) {
    if (sent.quoteTextMessageId != -1 && m_quoteWidget->quoteMessageId() == sent.quoteTextMessageId)
      m_quoteWidget->cancelQuote();
    // Text is cleared whole or not at all: after sending "Hi", an editor that now holds "Hi there"
    // keeps both words.
    if (m_editor->text() == sent.text) m_editor->clear();
    if (m_toolBar->choices() == sent.choices) m_toolBar->reset();
  }
  adjustControls();
}

void TextMessageEditorViewImpl::submitAttachmentsWhenKnown(qint64 textMessageId, const QList<QString>& files) {
  // The server may answer before its event brings the new message; the upload needs the message
  // in the local data, so it waits for it.
  Engine* engine = m_viewContext->model()->engine();
  Controller* controller = m_viewContext->controller();
  // Captures the engine and the id by value, because the check runs again after this method has
  // returned.
  auto isKnown = [engine, textMessageId] {
    return !engine->textMessageEngine()->findTextMessageByTextMessageId(textMessageId).isNull();
  };
  if (isKnown()) {
    controller->startAttachFilesWorkflow(textMessageId, files);
    return;
  }
  // The waiter belongs to the controller, not to the view, so the upload still starts if the user
  // has closed the view by then. It carries the connection and its timer: once it is deleted, both
  // end.
  auto* waiter = new QObject(controller);
  connect(engine, &Engine::engineEvent, waiter, [engine, waiter, controller, textMessageId, files, isKnown] {
    // Every engine event leads to a new look in the local data, whatever the event was about.
    if (!isKnown()) return;
    // Events handled before the deletion (another user's messages, one event each) would start the
    // same upload again: the waiter stops listening first.
    QObject::disconnect(engine, nullptr, waiter, nullptr);
    // Deletion is deferred because this code runs in the waiter's own connection.
    waiter->deleteLater();
    controller->startAttachFilesWorkflow(textMessageId, files);
  });
  // A message that never comes (deleted at once) leaves nothing waiting for long.
  QTimer::singleShot(30000, waiter, &QObject::deleteLater);
}

// Builds what the server is to store, from the controls. It changes nothing, so
// cancelEditingWithConfirmation() also uses it to find out whether an edit differs from the stored
// message.
TextMessage TextMessageEditorViewImpl::makeTextMessageFromCurrentEditorData() const {
  Engine* engine = m_viewContext->model()->engine();
  TextMessage stored;
  TextMessageProperties properties;
  if (m_editingTextMessageId != -1) {
    stored = engine->textMessageEngine()->findTextMessageByTextMessageId(m_editingTextMessageId);
    // An edit starts from the stored properties, so those that the controls do not set are carried
    // over and not lost with the update.
    properties = stored.properties();
  }
  // The editor shows user names and the server gets ids; setEditingTextMessageId() converts the
  // other way.
  const QString text = TextMessageUtil(engine).convertUserTagsToUserIds(m_editor->text(), nullptr);
  properties.setPriority(TextMessagePriority::fromInt(m_toolBar->textMessagePriority().value()));
  properties.setIssueType(m_toolBar->issueType());
  properties.setIssueStatus(m_toolBar->issueStatus());
  properties.setIssueAssignees(m_toolBar->assignedUserIds());
  properties.setDateTimeDuration(m_toolBar->meetingDateTimeDuration());
  // Set only when there is a quote, so an edit without one leaves the stored value alone.
  if (m_quoteWidget->hasQuote()) properties.setRepliedToTextMessageId(m_quoteWidget->quoteMessageId());

  // No stored message means a new one: its id is -1 and its times are 0 until the server gives
  // them. Outside a discussion the parent id is sent as 0, whatever the view was given.
  if (stored.isNull()) {
    return TextMessage(-1, m_viewContext->model()->myUserId(), m_roomId, isInDiscussion() ? m_parentTextMessageId : 0,
                       m_toolBar->textMessageType(), m_toolBar->textMarkupType(), text, properties, 0, 0);
  }
  // Author, room, parent and both times are copied unchanged. Otherwise an untouched edit would
  // not compare equal to the stored message, and cancelling it would ask for confirmation.
  return TextMessage(stored.textMessageId(), stored.userId(), stored.roomId(), stored.parentTextMessageId(),
                     m_toolBar->textMessageType(), m_toolBar->textMarkupType(), text, properties,
                     stored.createdUtcMillis(), stored.lastModifiedUtcMillis());
}

// Starts the edit of a message, or with -1 ends the current one. Both empty the composer first, so
// the text, quote, choices and listed files of whatever was there are gone afterwards, an unsent
// draft included.
void TextMessageEditorViewImpl::setEditingTextMessageId(qint64 editingTextMessageId) {
  m_quoteWidget->cancelQuote();
  if (m_attachmentPreviews) m_attachmentPreviews->clear();
  m_editor->clear();
  m_toolBar->reset();
  const qint64 oldEditingId = m_editingTextMessageId;
  // The id is taken back before the lookup and set again only if the message is found, so a failed
  // attempt ends as a new, empty message.
  m_editingTextMessageId = -1;
  if (editingTextMessageId != -1) {
    Engine* engine = m_viewContext->model()->engine();
    const TextMessage message = engine->textMessageEngine()->findTextMessageByTextMessageId(editingTextMessageId);
    if (message.isNull()) {
      qCritical() << "TextMessageItem not found by textMessageId=" << editingTextMessageId;
    } else {
      m_editingTextMessageId = editingTextMessageId;
      m_toolBar->setEditingTextMessageId(editingTextMessageId);
      m_editor->setText(TextMessageUtil(engine).convertUserTagsToUserNames(message.text(), nullptr, nullptr));
      // Shows the reply the message was written as. The flag is false for an edit and true for a
      // reply being composed; loadState() chooses it in the same way.
      m_quoteWidget->setQuoteMessageId(message.properties().repliedToTextMessageId(), false);
    }
  }
  // Also after a failed attempt: no control or edit mark may keep showing the previous edit.
  m_editor->setFocus(Qt::OtherFocusReason);
  adjustControls();
  // Compares with the id saved above. Going from 7 to 9 clears the mark on 7 and sets it on 9;
  // restarting the edit of 7 leaves its mark alone.
  if (m_editingTextMessageId != oldEditingId) setTextMessageEditingAccent(oldEditingId, m_editingTextMessageId);
}

void TextMessageEditorViewImpl::setTextMessageEditingAccent(qint64 oldEditingId, qint64 newEditingId) {
  EntityAccents* accents = EntityAccents::instance(m_viewContext);
  accents->setTextMessageEditing(oldEditingId, false);
  accents->setTextMessageEditing(newEditingId, true);
}

void TextMessageEditorViewImpl::quoteTextMessage(qint64 textMessageIdToReply) {
  const TextMessage message =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageIdToReply);
  // The quote must come from this view's room; a request for any other message is ignored and the
  // composer stays as it is.
  if (message.roomId() != m_roomId) return;
  // An edit is dropped without asking, and its text with it. Without an edit the text typed so far
  // stays and becomes the reply.
  cancelEditing();
  m_quoteWidget->setQuoteMessageId(textMessageIdToReply, true);
  adjustControls();
  // Comes last because cancelEditing() moves the focus to the window when there is no edit to
  // cancel.
  m_editor->setFocus(Qt::OtherFocusReason);
}

// Drops the edit at once; cancelEditingWithConfirmation() is the way that asks first. With no edit
// in progress it only takes the focus out of the editor, leaving the text alone.
void TextMessageEditorViewImpl::cancelEditing() {
  if (m_editingTextMessageId == -1) {
    if (window()) window()->setFocus(Qt::OtherFocusReason);
    return;
  }
  setEditingTextMessageId(-1);
}

void TextMessageEditorViewImpl::onCancelEditingButtonClicked() { cancelEditingWithConfirmation(); }

void TextMessageEditorViewImpl::cancelEditingWithConfirmation() {
  if (m_editingTextMessageId == -1) {
    if (window()) window()->setFocus(Qt::OtherFocusReason);
    return;
  }
  const TextMessage stored =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_editingTextMessageId);
  // Compares whole messages, so a changed priority or assignee counts as much as changed text.
  // Only a real difference brings up the question.
  if (stored == makeTextMessageFromCurrentEditorData())
    cancelEditing();
  else
    CancelEditingConfirmationBox::popup(this);
}

void TextMessageEditorViewImpl::onEditLastTextMessageRequested() {
  Model* model = m_viewContext->model();
  TextMessageEngine* messages = model->engine()->textMessageEngine();
  const qint64 myUserId = model->myUserId();
  // A discussion and the main thread are searched separately, so the message found is one that
  // belongs to what this view shows.
  const TextMessage last =
      isInDiscussion() ? messages->lastTextMessageInDiscussionByUserIdAndParentTextMessageId(myUserId, m_parentTextMessageId)
                       : messages->lastTextMessageInMainThreadByUserIdAndRoomId(myUserId, m_roomId);
  if (last.isNull()) return;
  const UpdateTextMessagePermissionWatcher watcher(last.textMessageId(), myUserId, model->engine(), nullptr);
  // An edit already in progress is not replaced, since switching would throw away its changes
  // unasked.
  if (watcher.permission().isGranted() && m_editingTextMessageId == -1) setEditingTextMessageId(last.textMessageId());
}

void TextMessageEditorViewImpl::reportTypingState(bool isTyping) {
  // The room object is made if the pool has none yet, so typing can be reported whether or not it
  // was there before.
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateCRoom(m_roomId);
  room->localTypingStates()->onTypingStateChangedInLocalTextMessageEditor(isTyping, m_editingTextMessageId);
}

void TextMessageEditorViewImpl::onTypingStatusChanged(bool isTypingActive) { reportTypingState(isTypingActive); }

void TextMessageEditorViewImpl::onEditorTextChanged() { adjustSendButtonAvailability(); }

// The words about a refused picture stay while the user types on, who would otherwise never read
// why the picture is not there: they go with the next paste, the next send, or when dismissed.
void TextMessageEditorViewImpl::clearPictureProblem() { m_pictureProblemBanner->setText(QString()); }

// Asks isHidden() and not isVisible(), which would also be false when only a parent is hidden.
bool TextMessageEditorViewImpl::isPictureProblemShown() const { return !m_pictureProblemBanner->isHidden(); }

// Escape dismisses the words first, and only then does what it does otherwise.
void TextMessageEditorViewImpl::onEscapeInEditor() {
  // One key press does one thing: with words on the banner the first Escape leaves the edit
  // untouched and the second one cancels it.
  if (isPictureProblemShown()) {
    clearPictureProblem();
    return;
  }
  cancelEditingWithConfirmation();
}

// A click on the words, or beside them on the banner, dismisses them.
bool TextMessageEditorViewImpl::eventFilter(QObject* watched, QEvent* event) {
  const bool onBanner = watched == m_pictureProblemBanner || watched == m_pictureProblemBanner->label();
  if (onBanner && event->type() == QEvent::MouseButtonRelease) clearPictureProblem();
  // The event is passed on, not swallowed, so the banner and label still get their click.
  return TextMessageEditorView::eventFilter(watched, event);
}

// Call it after any change of the edit or the quote. An edit goes before a quote: a message that
// is itself a reply shows Update, not Reply, while being edited.
void TextMessageEditorViewImpl::adjustControls() {
  adjustSendButtonAvailability();
  if (m_editingTextMessageId != -1) {
    m_cancelEditingButton->show();
    m_sendButton->setDisplayMode(SendTextMessageButton::Update);
  } else {
    m_cancelEditingButton->hide();
    if (m_quoteWidget->hasQuote()) {
      m_sendButton->setDisplayMode(SendTextMessageButton::Reply);
    } else {
      m_sendButton->setDisplayMode(SendTextMessageButton::Send);
      m_editor->setFrameShape(QFrame::NoFrame);
    }
  }
}

// Uses the same conditions as sendTextMessageToServer(), so the button is enabled just when a
// press would send something. A new condition has to go into both.
void TextMessageEditorViewImpl::adjustSendButtonAvailability() {
  // Held while a send waits for its pictures or, with files, for its answer: the press was taken.
  const bool enabled = !m_isSendWaitingForPictures && !m_isSendWithFilesWaitingForAnswer &&
                       (!m_editor->text().trimmed().isEmpty() || hasAttachmentFiles() || isPreparingPictures() ||
                        editKeepsFiles(m_editingTextMessageId));
  m_sendButton->setEnabled(enabled);
}

// --- Drafts ---

void TextMessageEditorViewImpl::saveState() {
  const qint64 quoteId = m_quoteWidget->quoteMessageId();
  const QList<QString> files = attachmentFiles();
  const QString text = m_editor->text();
  // With no edit, quote, text or files nothing is stored, and choices on the tool bar alone are
  // not kept. No older draft can come back instead, because loadState() took it out of the
  // storage.
  if (m_editingTextMessageId == -1 && quoteId == -1 && text.isEmpty() && files.isEmpty()) return;
  TextMessageEditorStateStorage::globalInstance()->insertState(TextMessageEditorState(
      m_viewContext->profile()->profileName(), m_roomId, m_parentTextMessageId, m_editingTextMessageId, quoteId,
      m_toolBar->textMessageType(), m_toolBar->textMessagePriority(), m_toolBar->textMarkupType(),
      m_toolBar->issueType(), m_toolBar->issueStatus(), m_toolBar->assignedUserIds(),
      m_toolBar->meetingDateTimeDuration(), files, text));
}

void TextMessageEditorViewImpl::loadState() {
  // There is no case for a missing draft: the storage then returns the default state, and loading
  // that gives an empty composer.
  const TextMessageEditorState state = TextMessageEditorStateStorage::globalInstance()->takeState(
      StateKey(m_viewContext->profile()->profileName(), m_roomId, m_parentTextMessageId));
  if (state.editingTextMessageId() != -1) {
    const TextMessage message = m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(
        state.editingTextMessageId());
    // The edited message is gone: the whole draft goes with it.
    if (message.isNull()) return;
    // The id is set directly because setEditingTextMessageId() would refill the editor from the
    // stored message and lose the changes kept in the draft.
    m_editingTextMessageId = state.editingTextMessageId();
    EntityAccents::instance(m_viewContext)->setTextMessageEditing(m_editingTextMessageId, true);
  }
  m_toolBar->loadFromTextMessageEditorState(state);
  addFilesToAttach(state.attachmentFiles());
  // The draft holds the editor's own text, with user names in it, so it goes back without
  // conversion.
  m_editor->setText(state.text());
  m_quoteWidget->setQuoteMessageId(state.quoteTextMessageId(), state.editingTextMessageId() == -1);
  // Brings the editor's font in line with the markup type just restored.
  onContentTypeChanged();
}

}  // namespace text_message_editor_view_impl

#include "views/message_editor_view/impl/moc_TextMessageEditorViewImpl.cpp"
#include "views/message_editor_view/moc_TextMessageEditorView.cpp"
