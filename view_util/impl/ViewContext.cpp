/*
 * Gives a profile's views one place from which to reach the model, the controller and the network,
 * and to ask for navigation, which it passes on as signals instead of handling widgets itself. To
 * show a room or message by its id, it first looks the id up, logs and stops if it is unknown, and
 * otherwise emits a filled ShowRoomWidgetSpec. Questions to the room layout are signals too,
 * carrying a pointer to a local variable for the slot to fill. The context owns the model, the
 * controller and the network, and init supplies the actions and menu maker after construction.
 */
#include "view_util/ViewContext.h"

#include <QApplication>
#include <QDebug>
#include <QRegularExpression>

#include "controller/Controller.h"
#include "core/prime/StringUtil.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "network/Network.h"
#include "widgets/popup_box/PopupBox.h"

namespace view_util_impl {

// The navigation signals carry these by value, also through queued connections.
void registerNavigationMetaTypes() {
  // The static initialiser runs once in the process, however many contexts are created.
  static const bool registered = [] {
    qRegisterMetaType<ShowRoomWidgetSpec>();
    qRegisterMetaType<AttachmentDownloadTask>();
    return true;
  }();
  Q_UNUSED(registered);
}

void adoptIntoViewContext(QObject* child, QObject* parent) {
  if (child)
    child->setParent(parent);
}

}  // namespace view_util_impl

ViewContext::ViewContext(Profile* profile, Model* model, Controller* controller, Network* network,
                         QWidget* mainWidget, AppContext* appContext)
    : QObject(nullptr),
      m_profile(profile),
      m_model(model),
      m_controller(controller),
      m_network(network),
      m_mainWidget(mainWidget),
      m_appContext(appContext) {
  view_util_impl::registerNavigationMetaTypes();
  // From here on the context owns these three. The profile, main widget and app context are only
  // pointed to and have to be kept alive elsewhere.
  view_util_impl::adoptIntoViewContext(m_model, this);
  view_util_impl::adoptIntoViewContext(m_controller, this);
  view_util_impl::adoptIntoViewContext(m_network, this);
}

ViewContext::~ViewContext() {
  // The controller works on the model and the network, and the model listens to the network:
  // each goes before what it uses. The per-profile singletons go with the QObject base after.
  delete m_controller;
  // Each pointer is cleared right after its delete, so code that runs during the later deletions
  // meets null and not a dangling pointer. A deleted child also leaves its parent's child list, so
  // the QObject base does not delete it again.
  m_controller = nullptr;
  delete m_model;
  m_model = nullptr;
  delete m_network;
  m_network = nullptr;
}

void ViewContext::init(CoreActions* coreActions, MenuMaker* menuMaker) {
  m_coreActions = coreActions;
  m_menuMaker = menuMaker;
}

// --- Navigation ---

void ViewContext::showRoomWidget(const ShowRoomWidgetSpec& roomToShow) const { emit showRoomWidgetRequested(roomToShow); }

void ViewContext::showRoom(qint64 roomId) const {
  if (m_model->engine()->roomEngine()->findRoomByRoomId(roomId).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return;
  }
  emit showRoomWidgetRequested(ShowRoomWidgetSpec(roomId));
}

// Logs a missing message itself, so callers just return on a null result.
TextMessage ViewContext::findTextMessageOrLog(qint64 textMessageId) const {
  const TextMessage textMessage = m_model->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull())
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
  return textMessage;
}

// Common path for the methods that jump to a message. The adjust step runs after the room and
// message are filled in and before the signal goes out, so it can add details to the request; for
// an unknown message it is not called at all.
template <typename Adjust>
void ViewContext::showTextMessageWith(qint64 textMessageId, Adjust adjust) const {
  const TextMessage textMessage = findTextMessageOrLog(textMessageId);
  if (textMessage.isNull())
    return;
  ShowRoomWidgetSpec roomToShow(textMessage.roomId());
  roomToShow.m_textMessageIdToScrollTo = textMessage.textMessageId();
  adjust(&roomToShow);
  emit showRoomWidgetRequested(roomToShow);
}

void ViewContext::showTextMessageInRoom(qint64 textMessageId) const {
  showTextMessageWith(textMessageId, [](ShowRoomWidgetSpec*) {});
}

void ViewContext::showTextMessageInRoomWithVerticalMargin(qint64 textMessageId, int verticalMargin,
                                                          bool isFixed) const {
  // Capturing by reference is fine here, because the lambda runs before showTextMessageWith
  // returns.
  showTextMessageWith(textMessageId, [&](ShowRoomWidgetSpec* roomToShow) {
    roomToShow->m_textMessageToScrollToVerticalMargin = verticalMargin;
    roomToShow->m_isTextMessageToScrollToVerticalMarginFixed = isFixed;
  });
}

void ViewContext::showTextMessageInRoomWithTextPosition(qint64 textMessageId, int textPosition) const {
  showTextMessageWith(textMessageId,
                      [&](ShowRoomWidgetSpec* roomToShow) { roomToShow->m_textMessageTextPosition = textPosition; });
}

void ViewContext::showAttachmentInRoom(qint64 textMessageId, qint64 attachmentId) const {
  const TextMessage textMessage = findTextMessageOrLog(textMessageId);
  if (textMessage.isNull())
    return;
  const Attachment attachment = m_model->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
    return;
  }
  // Both ids can be valid and still not belong together. Without this check the request would name
  // a message and an attachment that is not part of it.
  if (attachment.textMessageId() != textMessage.textMessageId()) {
    qCritical() << "There is no Attachment with m_attachmentId=" << attachment.attachmentId()
                << " in TextMessage with m_textMessageId=" << textMessage.textMessageId();
    return;
  }
  ShowRoomWidgetSpec roomToShow(textMessage.roomId());
  roomToShow.m_textMessageIdToScrollTo = textMessage.textMessageId();
  roomToShow.m_attachmentIdToScrollTo = attachment.attachmentId();
  emit showRoomWidgetRequested(roomToShow);
}

void ViewContext::editTextMessage(qint64 textMessageId) const {
  showTextMessageWith(textMessageId, [](ShowRoomWidgetSpec* roomToShow) { roomToShow->m_isTextMessageEditRequired = true; });
}

void ViewContext::openDiscussion(qint64 textMessageId, OpenDiscussionPosition position) const {
  const TextMessage textMessage = findTextMessageOrLog(textMessageId);
  if (textMessage.isNull())
    return;
  // Only a message that is not itself a comment can have its discussion opened.
  if (textMessage.isComment()) {
    qCritical() << "Cannot open a discussion for a comment";
    return;
  }
  ShowRoomWidgetSpec roomToShow(textMessage.roomId());
  roomToShow.m_textMessageIdToScrollTo = textMessage.textMessageId();
  roomToShow.m_isOpenDiscussionIfPossibleRequired = true;
  roomToShow.m_positionToOpenDiscussionAt = position;
  emit showRoomWidgetRequested(roomToShow);
}

void ViewContext::showFirstUnreadTextMessages() const {
  const UnreadTextMessagesSummary& summary = m_model->unreadTextMessagesSummary();
  const auto& roomIdToUnreadIds = summary.roomIdToUnreadTextMessageIdsMap();
  // firstKey must not be called on an empty map.
  if (roomIdToUnreadIds.isEmpty())
    return;
  // Only the first room in id order is tried.
  showFirstUnreadTextMessagesInRoom(roomIdToUnreadIds.firstKey());
}

void ViewContext::showFirstUnreadTextMessagesInRoom(qint64 roomId) const {
  // With nothing unread the room is not opened either.
  if (m_model->unreadTextMessagesSummary().unreadTextMessagesByRoomCount(roomId) <= 0)
    return;
  // The room is requested before the jump to its first unread message.
  showRoom(roomId);
  emit showFirstUnreadTextMessageInRoomRequested(roomId);
}

void ViewContext::startReplyToTextMessage(qint64 textMessageId) const {
  emit replyToTextMessageRequested(textMessageId);
}

void ViewContext::showLoginDialog() const { emit showLoginDialogRequested(); }

void ViewContext::openAttachmentFile(const AttachmentDownloadTask& task) const {
  emit openAttachmentFileRequested(task);
}

// --- Questions to the room layout ---

QWidget* ViewContext::findRoomWidget(qint64 roomId) const {
  QWidget* roomWidget = nullptr;
  // The slot writes through the pointer to this local variable, so it has to be connected
  // directly: a queued one would run after the method has returned. If no slot answers, the result
  // stays null.
  emit findRoomWidgetRequested(roomId, &roomWidget);
  return roomWidget;
}

UiSchemeType ViewContext::uiSchemeType() const {
  // Also the answer when no slot is connected. The same need for a direct connection applies.
  UiSchemeType type = UiSchemeType::Single;
  emit uiSchemeTypeRequested(&type);
  return type;
}

// --- Pop-ups and banners ---

QWidget* ViewContext::hostWidgetForPopupIn() const {
  // With no active window the main widget serves as host. If the active window is the one that
  // contains the main widget, the pop-up goes into the main widget and not over the whole window;
  // any other active window, such as a dialog, hosts the pop-up itself.
  QWidget* activeWindow = QApplication::activeWindow();
  if (!activeWindow) {
    qWarning() << "No active window";
    return m_mainWidget;
  }
  if (m_mainWidget && activeWindow == m_mainWidget->window())
    return m_mainWidget;
  return activeWindow;
}

void ViewContext::popup(PopupBox* box) const { box->popupIn(hostWidgetForPopupIn()); }

void ViewContext::setBannerWidget(QWidget* bannerWidget) { emit setBannerWidgetRequested(bannerWidget); }

QString ViewContext::perContextInstanceName(const char* instanceMethodSignature) {
  // The compiler's signature of a static instance() puts "static" and the return type before the
  // class ("static Foo* Foo::instance(ViewContext*)"): the class name is the last word.
  const QString piece = StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(instanceMethodSignature));
  // For the piece "static Foo* Foo" the last separator is the space at index 11, so the name
  // starts at 12 and is "Foo". With no separator lastIndexOf gives -1, the start becomes 0 and the
  // whole piece is kept.
  const qsizetype wordStart = piece.lastIndexOf(QRegularExpression(QStringLiteral("[\\s*&]"))) + 1;
  return piece.mid(wordStart);
}

#include "view_util/moc_ViewContext.cpp"
