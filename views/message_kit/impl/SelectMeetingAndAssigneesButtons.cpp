/*
 * Provides two controls for composing a message: one holds a meeting's date and duration, the
 * other the assignees of an issue. A click on either opens an editor in a popup, filled with the
 * current value, and the editor's signal carries the new value back into the control's setter. The
 * meeting dialog reports once, on acceptance, while the assignee dialog reports each edit at once.
 * The assignee dialog offers the users of one room, which it asks from the engine by room id.
 */
#include "views/message_kit/SelectMeetingAndAssigneesButtons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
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

SelectMeetingDateTimeDurationButton::SelectMeetingDateTimeDurationButton(QWidget* parent)
    : MButton(Resources::global()->meetingDateTimeDurationIcon(), parent) {
  setStyle(MButtonStyleLight::global());
  setToolTip(message_kit_impl::meetingDateTimeDurationText());
  connect(this, &QPushButton::clicked, this, &SelectMeetingDateTimeDurationButton::onClicked);
}

void SelectMeetingDateTimeDurationButton::setMeetingDateTimeDuration(const DateTimeDuration& meetingDateTimeDuration) {
  m_meetingDateTimeDuration = meetingDateTimeDuration;
  // From the first set value on, the tooltip shows that value in place of the general text from
  // the constructor.
  setToolTip(m_meetingDateTimeDuration.toFormattedString());
}

void SelectMeetingDateTimeDurationButton::onClicked() {
  auto* dialog = new MeetingDateTimeDurationDialog(m_meetingDateTimeDuration, nullptr);
  // Passing this as the context object ends the connection when the button is destroyed, so the
  // lambda cannot run on a dead button. The new value is read just on acceptance; a dismissed
  // dialog leaves the old one in place.
  connect(dialog, &MeetingDateTimeDurationDialog::accepted, this,
          [this, dialog] { setMeetingDateTimeDuration(dialog->newDateTimeDuration()); });
  ToolWidgetPopup(window(), ToolWidgetKey(QStringLiteral("MeetingDateTimeDurationDialog"))).popUp(dialog);
}

SelectIssueAssigneesButton::SelectIssueAssigneesButton(long long roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  m_picturesWidget = new OverlappingUserPicturesWidget(viewContext, this);
  m_assignButton = new MButton(Resources::global()->assignIcon(), this);
  m_assignButton->setStyle(MButtonStyleLight::global());
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_picturesWidget);
  layout->addWidget(m_assignButton);
  setCursor(Qt::PointingHandCursor);
  connect(m_assignButton, &QPushButton::clicked, this, &SelectIssueAssigneesButton::showAssigneeSelectorWidget);
  // A plain QWidget has no clicked signal, so the watcher makes the rest of the control, such as
  // the pictures, open the same dialog as the assign button.
  auto* clickWatcher = new MouseClickWatcher(this);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this,
          &SelectIssueAssigneesButton::showAssigneeSelectorWidget);
  // Brings the control into its empty state: pictures hidden, assign button shown.
  setAssignedUserIds({});
}

// The pictures widget is the one place where the chosen ids are kept; this class has no copy that
// could get out of step.
FlatSet<long long> SelectIssueAssigneesButton::assignedUserIds() const { return m_picturesWidget->userIds(); }

// Shows exactly one of the two children: the pictures if there is at least one id, otherwise the
// assign button.
void SelectIssueAssigneesButton::setAssignedUserIds(const FlatSet<long long>& assignedUserIds) {
  m_picturesWidget->setUserIds(assignedUserIds);
  m_picturesWidget->setVisible(!assignedUserIds.isEmpty());
  m_assignButton->setVisible(assignedUserIds.isEmpty());
}

// The dialog is already popped up when it is returned, and it receives the present selection here.
// As the signal leads straight to the setter, the pictures follow while the user is still
// choosing, with no confirming step.
void SelectIssueAssigneesButton::showAssigneeSelectorWidget() {
  SelectIssueAssigneesDialog* dialog = SelectIssueAssigneesDialog::popup(m_roomId, m_viewContext, window());
  connect(dialog, &SelectIssueAssigneesDialog::assignedUserIdsChanged, this,
          &SelectIssueAssigneesButton::setAssignedUserIds);
  dialog->setAssignedUserIds(assignedUserIds());
}

SelectIssueAssigneesDialog* SelectIssueAssigneesDialog::popup(long long roomId, ViewContext* viewContext,
                                                              QWidget* host) {
  auto* dialog = new SelectIssueAssigneesDialog(roomId, viewContext);
  ToolWidgetPopup(viewContext,
                  ToolWidgetPopup::signatureNameOf<SelectIssueAssigneesDialog>(ToolWidgetPopup::PopupAnswers::TheClass))
      .withSubKey(roomId)
      .over(host)
      .popUp(dialog);
  return dialog;
}

SelectIssueAssigneesDialog::SelectIssueAssigneesDialog(long long roomId, ViewContext* viewContext)
    : QWidget(nullptr), m_roomId(roomId), m_viewContext(viewContext) {
  // Made without a parent because the scroll area takes it over in setWidget() below.
  m_userSelectionWidget = new UserSelectionWidget(viewContext, nullptr);
  m_userSelectionWidget->setMultiSelectionEnabled(true);
  setWindowTitle(message_kit_impl::issueAssigneesText());
  connect(m_userSelectionWidget, &UserSelectionWidget::edited, this,
          &SelectIssueAssigneesDialog::onUserSelectionWidgetEdited);
  auto* scrollArea = new MScrollArea(nullptr, this);
  scrollArea->setWidgetResizable(true);
  scrollArea->setWidget(m_userSelectionWidget);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea, 0, Qt::AlignTop);
  // Must stay last, because refresh() uses the selection widget created above.
  refresh();
}

void SelectIssueAssigneesDialog::setAssignedUserIds(const FlatSet<long long>& assignedUserIds) {
  m_userSelectionWidget->setSelectedUsers(assignedUserIds);
}

void SelectIssueAssigneesDialog::onUserSelectionWidgetEdited() {
  emit assignedUserIdsChanged(m_userSelectionWidget->selectedUsers());
}

// Fills the list with the users related to the room. If the room is not found, the list is emptied
// and the method returns early, so there is nothing to select.
void SelectIssueAssigneesDialog::refresh() {
  Engine* engine = m_viewContext->model()->engine();
  if (engine->roomEngine()->findRoomByRoomId(m_roomId).isNull()) {
    m_userSelectionWidget->setUsers({});
    return;
  }
  m_userSelectionWidget->setUsers(engine->userToRoomRelationEngine()->userIdsByRoomId(m_roomId));
  m_userSelectionWidget->setSelectable(true);
}

}  // namespace text_message_view_kit

#include "views/message_kit/moc_SelectMeetingAndAssigneesButtons.cpp"
