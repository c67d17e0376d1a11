/*
 * Shows the assignees, status, type, priority and meeting time of a text message and lets the user
 * change them. The controls keep the message id, not the message, and read the current state from
 * the engine's local data or its update signals. A permission check decides whether a click opens
 * anything. The handlers for assignees, status, type and priority only send a network request;
 * buttons and menus show a new value once the engine reports the updated message.
 */
#include "views/message_kit/SetTextMessagePropertyControls.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvent.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/entity_watchers/TextMessageWatcher.h"
#include "engine/permission_watchers/SetIssuePropertyPermissionWatcher.h"
#include "engine/permission_watchers/UpdateTextMessagePermissionWatcher.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "network/Network.h"
#include "protocol/SetIssueAssigneesRequest.h"
#include "protocol/SetIssueStatusRequest.h"
#include "protocol/SetIssueTypeRequest.h"
#include "protocol/SetTextMessagePriorityRequest.h"
#include "view_util/EntityAccents.h"
#include "view_util/MeetingDateTimeDurationDialog.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/Resources.h"
#include "views/message_kit/impl/MessageKitTexts.h"
#include "views/user_picture_kit/OverlappingUserPicturesWidget.h"
#include "views/user_view_kit/UserSelectionWidget.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace text_message_view_kit {

namespace {

// Quiet lookup for callers to whom a missing message is an ordinary case: the assignee button then
// shows no pictures and the meeting label hides.
TextMessage findSetterTextMessage(ViewContext* viewContext, qint64 textMessageId) {
  return viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
}

// The null message, logged critically, when the local data does not hold it.
TextMessage findSetterTextMessageOrLog(ViewContext* viewContext, qint64 textMessageId) {
  const TextMessage textMessage = findSetterTextMessage(viewContext, textMessageId);
  if (textMessage.isNull()) qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
  return textMessage;
}

// Asked at the moment of a click only: the watcher is dropped right away.
bool maySetIssueProperties(ViewContext* viewContext, qint64 textMessageId) {
  Model* model = viewContext->model();
  // The answer is read straight after construction, so this relies on the watcher knowing the
  // permission as soon as its constructor returns.
  const SetIssuePropertyPermissionWatcher watcher(textMessageId, model->myUserId(), model->engine(), nullptr);
  return watcher.permission().isGranted();
}

// The assignee dialog and the three menus pass themselves as the accenter, so the registration
// belongs to the popup and not to the button that opened it.
void accentTextMessage(ViewContext* viewContext, qint64 textMessageId, QObject* accenter) {
  EntityAccents::instance(viewContext)->registerEntityAccenter(EntityType::TextMessage, textMessageId, accenter);
}

}  // namespace

// --- Assignees ---

SetIssueAssigneesButton::SetIssueAssigneesButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  m_picturesWidget = new OverlappingUserPicturesWidget(viewContext, this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_picturesWidget);
  const TextMessage textMessage = findSetterTextMessage(viewContext, textMessageId);
  // A message that is not found counts as having no assignees, and with an empty set paintEvent()
  // draws the assign icon instead of pictures.
  m_picturesWidget->setUserIds(textMessage.isNull() ? FlatSet<qint64>() : textMessage.properties().issueAssignees());
  setCursor(Qt::PointingHandCursor);
  auto* clickWatcher = new MouseClickWatcher(this);
  clickWatcher->setAnimationEnabled(true);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this,
          &SetIssueAssigneesButton::showAssigneeSelectorWidget);
  auto* watcher = new TextMessageWatcher(textMessageId, viewContext->model()->engine(), this);
  connect(watcher, &TextMessageWatcher::textMessageUpdated, this, &SetIssueAssigneesButton::onTextMessageUpdated);
}

void SetIssueAssigneesButton::showAssigneeSelectorWidget() {
  // Checked per click, so a permission gained or lost since construction counts. Without it the
  // click does nothing.
  if (maySetIssueProperties(m_viewContext, m_textMessageId)) SetIssueAssigneesDialog::popup(m_textMessageId, m_viewContext);
}

// The test against the pictures shown covers what the old and new message cannot tell. If the
// message was not found at construction, the widget shows {}; an update from {5} to {5} changes no
// assignee, yet {5} differs from {} and the pictures are built.
void SetIssueAssigneesButton::onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& oldTextMessage) {
  const FlatSet<qint64>& assignees = textMessage.properties().issueAssignees();
  // The pictures are only rebuilt when the set really changed (an edit of the text keeps them).
  if (assignees != oldTextMessage.properties().issueAssignees() || assignees != m_picturesWidget->userIds()) {
    m_picturesWidget->setUserIds(assignees);
    // This widget paints the assign icon itself, so going from {} to {5} has to repaint it too,
    // not just the child with the pictures.
    update();
  }
}

// Draws the assign icon only while there are no assignees. The tinted image is cached and made
// again when the size, pixel ratio or palette colour differs, for instance after a move to another
// screen.
void SetIssueAssigneesButton::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!m_picturesWidget->userIds().isEmpty()) return;
  const qreal ratio = devicePixelRatioF();
  // The image is made in device pixels to stay sharp: a height of 20 at a ratio of 1.5 gives a
  // side of 30, which is drawn 20 units wide.
  const int side = qRound(height() * ratio);
  if (side <= 0) return;
  const QColor color = MPalette::instance(this)->text(1);
  if (m_assignImage.width() != side || m_assignImage.devicePixelRatio() != ratio || m_assignImageColor != color) {
    m_assignImage = HslFilter(0, 0, 0, color).apply(Resources::global()->assignIcon().toImage(QSize(side, side)));
    // Without this the 30 pixel image would be drawn 30 units wide, and at a ratio other than 1
    // the test above would make the image anew on every paint.
    m_assignImage.setDevicePixelRatio(ratio);
    m_assignImageColor = color;
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), m_assignImage);
}

// Does not check the permission itself: without it the dialog opens as a read-only list of the
// current assignees.
void SetIssueAssigneesDialog::popup(qint64 textMessageId, ViewContext* viewContext) {
  auto* dialog = new SetIssueAssigneesDialog(textMessageId, viewContext, nullptr);
  ToolWidgetPopup(viewContext, ToolWidgetPopup::signatureNameOf<SetIssueAssigneesDialog>())
      .withSubKey(textMessageId)
      .popUp(dialog);
}

// The order matters: refresh() uses both the selection widget and the permission watcher, so both
// must exist before it is called.
SetIssueAssigneesDialog::SetIssueAssigneesDialog(qint64 textMessageId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  setWindowTitle(message_kit_impl::issueAssigneesText());
  m_userSelectionWidget = new UserSelectionWidget(viewContext, nullptr);
  m_userSelectionWidget->setMultiSelectionEnabled(true);
  Network* network = viewContext->network();
  // The signal reports later changes only, so the present login state is applied by hand first.
  m_userSelectionWidget->setEnabled(network->isLoggedIn());
  connect(network, &Network::loginStatusChanged, m_userSelectionWidget, &QWidget::setEnabled);
  Model* model = viewContext->model();
  // Kept as long as the dialog, unlike the watcher made for a click, so a permission change
  // switches the list while the dialog is open.
  m_permissionWatcher = new SetIssuePropertyPermissionWatcher(textMessageId, model->myUserId(), model->engine(), this);
  connect(m_permissionWatcher, &PermissionWatcher::changed, this, &SetIssueAssigneesDialog::refresh);
  connect(m_userSelectionWidget, &UserSelectionWidget::edited, this,
          &SetIssueAssigneesDialog::onUserSelectionWidgetEdited);
  auto* scrollArea = new MScrollArea(nullptr, this);
  scrollArea->setWidgetResizable(true);
  scrollArea->setWidget(m_userSelectionWidget);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea, 0, Qt::AlignTop);
  refresh();
  accentTextMessage(viewContext, textMessageId, this);
}

bool SetIssueAssigneesDialog::isPermitted() const { return m_permissionWatcher->permission().isGranted(); }

// Runs at construction and on a permission change. With room members {1, 2, 3} and assignees {2},
// a permitted user sees all three with 2 selected; without permission only 2 is listed and the
// list is not selectable. If the message is missing, the list stays as it was.
void SetIssueAssigneesDialog::refresh() {
  const TextMessage textMessage = findSetterTextMessageOrLog(m_viewContext, m_textMessageId);
  if (textMessage.isNull()) return;
  const FlatSet<qint64>& assignees = textMessage.properties().issueAssignees();
  if (isPermitted()) {
    m_userSelectionWidget->setUsers(
        m_viewContext->model()->engine()->userToRoomRelationEngine()->userIdsByRoomId(textMessage.roomId()));
    m_userSelectionWidget->setSelectable(true);
  } else {
    m_userSelectionWidget->setUsers(assignees);
    m_userSelectionWidget->setSelectable(false);
  }
  if (!assignees.isEmpty()) m_userSelectionWidget->setSelectedUsers(assignees);
}

// The permission can be lost between opening the dialog and an edit, so it is tested again. The
// request carries the whole selection, not the difference: adding 3 to {2} sends {2, 3}.
void SetIssueAssigneesDialog::onUserSelectionWidgetEdited() {
  if (!isPermitted()) return;
  m_viewContext->network()->sendUserTriggeredRequest(
      SetIssueAssigneesRequest(Request::nextRequestId(), m_textMessageId, m_userSelectionWidget->selectedUsers()), this);
}

// --- Status, type and priority buttons ---

SetTextMessagePropertyButton::SetTextMessagePropertyButton(qint64 textMessageId, ViewContext* viewContext,
                                                           QWidget* parent)
    : MButton(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {}

// Subclasses call this from their constructors. refresh() ends in refreshFrom(), which they
// implement, and a virtual call made in this class's own constructor would not reach them. A new
// subclass that leaves the call out gets no icon, click handling or updates.
void SetTextMessagePropertyButton::init() {
  setStyle(MButtonStyleLight::global());
  connect(this, &QPushButton::clicked, this, &SetTextMessagePropertyButton::onClicked);
  auto* watcher = new TextMessageWatcher(m_textMessageId, m_viewContext->model()->engine(), this);
  connect(watcher, &TextMessageWatcher::textMessageUpdated, this, &SetTextMessagePropertyButton::refresh);
  refresh();
}

void SetTextMessagePropertyButton::onClicked() {
  if (maySetIssueProperties(m_viewContext, m_textMessageId)) popupMenu();
}

// Icon and tool tip are cleared first, so a refreshFrom() that returns early, or a missing
// message, leaves a blank button instead of the last value.
void SetTextMessagePropertyButton::refresh() {
  setIcon(SvgIcon());
  setToolTip(QString());
  const TextMessage textMessage = findSetterTextMessageOrLog(m_viewContext, m_textMessageId);
  if (!textMessage.isNull()) refreshFrom(textMessage);
}

SetIssueStatusButton::SetIssueStatusButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent)
    : SetTextMessagePropertyButton(textMessageId, viewContext, parent) {
  init();
}

// For a message that is no issue the button stays blank, as refresh() has already cleared it. This
// also covers an issue that later becomes another type.
void SetIssueStatusButton::refreshFrom(const TextMessage& textMessage) {
  if (textMessage.textMessageType() != TextMessageType::Issue) return;
  const IssueStatus status = textMessage.properties().issueStatus();
  setIcon(Resources::global()->issueStatusIcon(status));
  setToolTip(message_kit_impl::issueStatusLabelText() + QStringLiteral(": ") + status.displayName());
}

void SetIssueStatusButton::popupMenu() { SetIssueStatusContextMenu::popup(textMessageId(), viewContext()); }

SetIssueTypeButton::SetIssueTypeButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent)
    : SetTextMessagePropertyButton(textMessageId, viewContext, parent) {
  init();
}

void SetIssueTypeButton::refreshFrom(const TextMessage& textMessage) {
  if (textMessage.textMessageType() != TextMessageType::Issue) return;
  const IssueType type = textMessage.properties().issueType();
  setIcon(Resources::global()->issueTypeIcon(type));
  setToolTip(message_kit_impl::issueTypeLabelText() + QStringLiteral(": ") + type.displayName());
}

void SetIssueTypeButton::popupMenu() { viewContext()->popup(new SetIssueTypeContextMenu(textMessageId(), viewContext())); }

SetTextMessagePriorityButton::SetTextMessagePriorityButton(qint64 textMessageId, ViewContext* viewContext,
                                                           QWidget* parent)
    : SetTextMessagePropertyButton(textMessageId, viewContext, parent) {
  init();
}

// Unlike status and type, the priority is shown whatever the type of the message.
void SetTextMessagePriorityButton::refreshFrom(const TextMessage& textMessage) {
  const TextMessagePriority priority = textMessage.properties().priority();
  setIcon(Resources::global()->textMessagePriorityIcon(priority));
  setToolTip(message_kit_impl::priorityTitleText() + QStringLiteral(": ") + priority.displayName());
}

void SetTextMessagePriorityButton::popupMenu() {
  viewContext()->popup(new SetTextMessagePriorityContextMenu(textMessageId(), viewContext()));
}

// --- Menus ---

void SetIssueStatusContextMenu::popup(qint64 textMessageId, ViewContext* viewContext) {
  viewContext->popup(new SetIssueStatusContextMenu(textMessageId, viewContext));
}

// The base class reports the choice by its own signal; this class ties it to one message. The
// watcher keeps the current status right when it changes while the menu is open.
SetIssueStatusContextMenu::SetIssueStatusContextMenu(qint64 textMessageId, ViewContext* viewContext)
    : m_textMessageId(textMessageId), m_viewContext(viewContext) {
  accentTextMessage(viewContext, textMessageId, this);
  auto* watcher = new TextMessageWatcher(textMessageId, viewContext->model()->engine(), this);
  connect(watcher, &TextMessageWatcher::textMessageUpdated, this, &SetIssueStatusContextMenu::refresh);
  connect(this, &SelectIssueStatusContextMenu::issueStatusSelected, this,
          &SetIssueStatusContextMenu::onIssueStatusSelected);
  refresh();
}

void SetIssueStatusContextMenu::refresh() {
  const TextMessage textMessage = findSetterTextMessageOrLog(m_viewContext, m_textMessageId);
  if (!textMessage.isNull()) setCurrentIssueStatus(textMessage.properties().issueStatus());
}

// Only sends the choice. The current status is left alone here and follows through refresh() when
// the engine reports the updated message.
void SetIssueStatusContextMenu::onIssueStatusSelected(const IssueStatus& issueStatus) {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetIssueStatusRequest(Request::nextRequestId(), m_textMessageId, issueStatus), this);
}

SetIssueTypeContextMenu::SetIssueTypeContextMenu(qint64 textMessageId, ViewContext* viewContext)
    : m_textMessageId(textMessageId), m_viewContext(viewContext) {
  accentTextMessage(viewContext, textMessageId, this);
  auto* watcher = new TextMessageWatcher(textMessageId, viewContext->model()->engine(), this);
  connect(watcher, &TextMessageWatcher::textMessageUpdated, this, &SetIssueTypeContextMenu::refresh);
  connect(this, &SelectIssueTypeContextMenu::issueTypeSelected, this, &SetIssueTypeContextMenu::onIssueTypeSelected);
  // Sets the first current type; later ones come through the watcher.
  refresh();
}

void SetIssueTypeContextMenu::refresh() {
  const TextMessage textMessage = findSetterTextMessageOrLog(m_viewContext, m_textMessageId);
  if (!textMessage.isNull()) setCurrentIssueType(textMessage.properties().issueType());
}

void SetIssueTypeContextMenu::onIssueTypeSelected(const IssueType& issueType) {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetIssueTypeRequest(Request::nextRequestId(), m_textMessageId, issueType), this);
}

SetTextMessagePriorityContextMenu::SetTextMessagePriorityContextMenu(qint64 textMessageId, ViewContext* viewContext)
    : m_textMessageId(textMessageId), m_viewContext(viewContext) {
  accentTextMessage(viewContext, textMessageId, this);
  auto* watcher = new TextMessageWatcher(textMessageId, viewContext->model()->engine(), this);
  connect(watcher, &TextMessageWatcher::textMessageUpdated, this, &SetTextMessagePriorityContextMenu::refresh);
  connect(this, &SelectTextMessagePriorityContextMenu::textMessagePrioritySelected, this,
          &SetTextMessagePriorityContextMenu::onTextMessagePrioritySelected);
  refresh();
}

// The priority is read without testing the message type, in step with the priority button.
void SetTextMessagePriorityContextMenu::refresh() {
  const TextMessage textMessage = findSetterTextMessageOrLog(m_viewContext, m_textMessageId);
  if (!textMessage.isNull()) setCurrentTextMessagePriority(textMessage.properties().priority());
}

void SetTextMessagePriorityContextMenu::onTextMessagePrioritySelected(const TextMessagePriority& textMessagePriority) {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetTextMessagePriorityRequest(Request::nextRequestId(), m_textMessageId, textMessagePriority), this);
}

// --- Meeting time ---

SetMeetingDateTimeDurationLabel::SetMeetingDateTimeDurationLabel(qint64 textMessageId, ViewContext* viewContext,
                                                                 QWidget* parent)
    : MLabel(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  setTextElidingEnabled(true);
  refreshFromModel();
  Model* model = viewContext->model();
  // Engine events are taken directly here, as a deletion has to hide the label and an update has
  // to change its text.
  connect(model->engine(), &Engine::engineEvent, this, &SetMeetingDateTimeDurationLabel::onEngineEvent);
  connect(this, &MLabel::clicked, this, &SetMeetingDateTimeDurationLabel::onClicked);
  // This is the permission to update the message, not the one to set issue properties that the
  // buttons above ask for. It must exist before applyPermission() runs, which dereferences it.
  m_permissionWatcher = new UpdateTextMessagePermissionWatcher(textMessageId, model->myUserId(), model->engine(), this);
  connect(m_permissionWatcher, &PermissionWatcher::changed, this, &SetMeetingDateTimeDurationLabel::applyPermission);
  applyPermission();
}

void SetMeetingDateTimeDurationLabel::applyPermission() {
  setClickable(m_permissionWatcher->permission().isGranted());
}

// Hides the label when the message is gone or is no meeting, and shows it again if it becomes one.
// show() also runs during construction, so the label needs a parent, or it would open as a window
// of its own.
void SetMeetingDateTimeDurationLabel::refreshFromModel() {
  const TextMessage textMessage = findSetterTextMessage(m_viewContext, m_textMessageId);
  if (textMessage.isNull() || textMessage.textMessageType() != TextMessageType::Meeting) {
    hide();
    return;
  }
  setText(textMessage.properties().dateTimeDuration().toFormattedString());
  show();
}

// An update event carries a batch, so the label tests whether its message is in it. After a
// deletion the message is looked up again, so hiding relies on the engine having removed it before
// sending the event.
void SetMeetingDateTimeDurationLabel::onEngineEvent(const EngineEvent& engineEvent) {
  if (engineEvent.type() == EngineEventType::TextMessageDeleted) {
    const auto& deleted = static_cast<const TextMessageDeletedEngineEvent&>(engineEvent);
    if (deleted.textMessage().textMessageId() == m_textMessageId) refreshFromModel();
  } else if (engineEvent.type() == EngineEventType::TextMessagesUpdated) {
    const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(engineEvent);
    if (updated.textMessages().containsByTextMessageId(m_textMessageId)) refreshFromModel();
  }
}

void SetMeetingDateTimeDurationLabel::onClicked() {
  // setClickable() follows the live permission watcher, so this test is the permission check of
  // this control.
  if (!isClickable()) return;
  auto* dialog = new MeetingDateTimeDurationDialog(m_viewContext, m_textMessageId, nullptr);
  ToolWidgetPopup(m_viewContext, QStringLiteral("MeetingDateTimeDurationDialog"))
      .withSubKey(m_textMessageId)
      .over(window())
      .popUp(dialog);
}

}  // namespace text_message_view_kit

#include "views/message_kit/moc_SetTextMessagePropertyControls.cpp"
