/*
 * Offers the actions for a finished recording: send it to a room, play it, show it in its folder
 * or delete it. The dialog holds only the file's path, not the open file, so each action first
 * goes through checkRecordingFileExists(). Both send buttons end in sendRecordToRoom(), one with
 * the recorded room and one with a room picked in a second tool window. Sending and deleting are
 * split into a step that asks and a step that acts once the box is confirmed.
 */
#include "views/room_widget/impl/recorded_meeting_dialog/RecordedMeetingDialog.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "controller/Controller.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/StringUtil.h"
#include "look/DesktopUtil.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "model/Model.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/Texts.h"
#include "views/room_widget/impl/recorded_meeting_dialog/RoomSelectorWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace room_widget_impl {

namespace {

// Shared by the dialog and its room selector, so that both windows get the same settings. The name
// and the room id together form the key: the two windows use different names and so don't collide
// for one room.
ToolWidget* popUpRecordedMeetingToolWidget(ViewContext* viewContext, const QString& toolWidgetName, qint64 roomId,
                                           const ToolWidgetPopup::MakeContent& makeContent) {
  return ToolWidgetPopup(viewContext, toolWidgetName)
      .withSubKey(roomId)
      .inToolWindowInSplitLayout()
      .popUpMaking(makeContent, [](ToolWidget* toolWidget) {
        toolWidget->setKeepWindowPosIfOnDesktop(false);
        toolWidget->setUndockableIfOnDesktop(true);
        toolWidget->setClosableIfInOverlay(true);
        toolWidget->setTitleBarVisible(true);
      });
}

}  // namespace

void RecordedMeetingDialog::popup(qint64 roomId, const QString& filePath, ViewContext* viewContext) {
  // The lambda captures by reference, so it may be called only while popup() is still running and
  // must not be stored.
  popUpRecordedMeetingToolWidget(
      viewContext, QStringLiteral("RecordedMeetingDialog"), roomId,
      [&](ToolWidget* toolWidget) { return new RecordedMeetingDialog(roomId, filePath, viewContext, toolWidget); });
}

RecordedMeetingDialog::RecordedMeetingDialog(qint64 roomId, const QString& filePath, ViewContext* viewContext,
                                             QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_filePath(filePath), m_viewContext(viewContext) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)));
  setWindowTitle(texts::recordedInRoom().arg(viewContext->model()->roomDisplayName(roomId)));
  // The order matters: layoutControls() places the widgets that createControls() makes and would
  // otherwise work with pointers not yet set.
  createControls();
  layoutControls();
}

void RecordedMeetingDialog::createControls() {
  // Keeps what follows the last slash: "/rec/a.mp4" gives "a.mp4". Without a slash lastIndexOf()
  // returns -1, so mid(0) yields the whole string.
  const QString fileName = m_filePath.mid(m_filePath.lastIndexOf(QLatin1Char('/')) + 1);
  m_infoLabel = new QLabel(this);
  FontUtil::stepFontSize(3, m_infoLabel);
  m_infoLabel->setWordWrap(true);
  // Fixed instead of left to the label's guess, because the text set below is HTML and its escaped
  // file name has to be read as such.
  m_infoLabel->setTextFormat(Qt::RichText);
  // The file name is the recorder's own, but it is still text, not markup.
  m_infoLabel->setText(
      QStringLiteral("<div style=\"white-space: nowrap\">%1</div><p align=\"center\" style=\"font-weight: 500\">%2</p>")
          .arg(texts::meetingWasRecordedToFile() + QLatin1Char(':'), fileName.toHtmlEscaped()));
  m_sendToRoomLabel = new QLabel(texts::sendToRoom(), this);
  m_sendToRecordedRoomBtn = createButton(texts::recordedRoom(), &RecordedMeetingDialog::onSendToRecordedRoomBtnClicked);
  m_sendToOtherRoomBtn =
      createButton(texts::otherRoom() + QStringLiteral(" >"), &RecordedMeetingDialog::onSendToOtherRoomBtnClicked);
  m_openWithDefaultPlayerBtn =
      createButton(texts::openWithDefaultPlayer(), &RecordedMeetingDialog::onOpenRecordWithDefaultPlayerBtnClicked);
  m_showInFolderBtn = createButton(texts::showInFolder(), &RecordedMeetingDialog::onShowRecordInFolderBtnClicked);
  m_deleteRecordBtn = createButton(texts::deleteRecord(), &RecordedMeetingDialog::onDeleteRecordBtnClicked);
}

// Gives the action buttons a common look and connects each to the member function passed in. With
// Qt::TabFocus a button is reached by keyboard, while a mouse click doesn't move the focus to it.
MButton* RecordedMeetingDialog::createButton(const QString& text, void (RecordedMeetingDialog::*slot)()) {
  auto* button = new MButton(text, this);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  button->setStyle(MButtonStyleBase::global());
  button->setFocusPolicy(Qt::TabFocus);
  connect(button, &MButton::clicked, this, slot);
  return button;
}

void RecordedMeetingDialog::layoutControls() {
  const DpiInfo dpiInfo(this);
  auto dip = [&dpiInfo](int value) { return dpiInfo.dipToLogicalX(value); };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dip(18), dip(18), dip(18), dip(18));
  layout->setSpacing(dip(15));
  layout->addWidget(m_infoLabel, 0, Qt::AlignHCenter);

  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(dip(8));

  auto* sendGroup = new QVBoxLayout();
  sendGroup->setContentsMargins(0, 0, 0, dip(10));
  sendGroup->setSpacing(dip(4));
  auto* labelIndent = new QHBoxLayout();
  labelIndent->setContentsMargins(dip(5), 0, 0, 0);
  labelIndent->addWidget(m_sendToRoomLabel);
  sendGroup->addLayout(labelIndent);
  auto* sendRow = new QHBoxLayout();
  sendRow->setContentsMargins(0, 0, 0, 0);
  sendRow->setSpacing(dip(8));
  sendRow->addWidget(m_sendToRecordedRoomBtn);
  sendRow->addWidget(m_sendToOtherRoomBtn);
  sendGroup->addLayout(sendRow);

  column->addLayout(sendGroup);
  column->addWidget(m_openWithDefaultPlayerBtn);
  column->addWidget(m_showInFolderBtn);
  column->addWidget(m_deleteRecordBtn);
  layout->addLayout(column);
  // Keeps the column at its preferred width in the middle, although the buttons in it could
  // expand. It works only after addLayout(), since setAlignment() looks for an item the layout
  // already holds.
  layout->setAlignment(column, Qt::AlignHCenter);
  layout->addStretch(1);
}

// Called again at every step, since the file can vanish while a box or the selector is open. If it
// is missing, this logs the path, shows an error whose OK button deletes the dialog, and returns
// false; the caller must then stop.
bool RecordedMeetingDialog::checkRecordingFileExists() {
  if (QFileInfo::exists(m_filePath)) return true;
  qCritical().noquote() << "Meeting recording file " + m_filePath << "not found";
  auto* box = new MMenu(texts::error(), this);
  box->addTitle(texts::error());
  box->addText(texts::meetingRecordingFileNotFound() + QLatin1Char('.'));
  auto* ok = new MAction(TrCommon::ok(), box);
  connect(ok, &QAction::triggered, this, &QObject::deleteLater);
  box->addActions({ok}, Qt::Horizontal);
  box->setCenterAligned(true);
  box->popup();
  return false;
}

void RecordedMeetingDialog::onSendToRecordedRoomBtnClicked() { sendRecordToRoom(m_roomId); }

void RecordedMeetingDialog::onSendToOtherRoomBtnClicked() {
  if (!checkRecordingFileExists()) return;
  // Blocks the dialog's buttons while a room is being chosen; the destroyed handler below enables
  // them again.
  setEnabled(false);
  auto* selector = new recorded_meeting_dialog::RoomSelectorWidget(m_viewContext, this);
  // An open selector with an equal key leaves this one to be deleted later: the connections below
  // are made before that.
  ToolWidget* toolWidget =
      popUpRecordedMeetingToolWidget(m_viewContext, QStringLiteral("RecordedMeetingDialog_RoomSelector"), m_roomId,
                                     [selector](ToolWidget*) { return selector; });
  // Queued, so that the confirmation box is opened from the event loop and not from inside the
  // selector's signal.
  connect(selector, &recorded_meeting_dialog::RoomSelectorWidget::roomSelected, this,
          &RecordedMeetingDialog::sendRecordToRoom, Qt::QueuedConnection);
  // A chosen room also ends the selector's window, and its destruction in turn enables the dialog.
  connect(selector, &recorded_meeting_dialog::RoomSelectorWidget::roomSelected, toolWidget, &QObject::deleteLater);
  // Tied to the window's destruction and not to roomSelected, so the dialog is also enabled when
  // the window is destroyed without a choice. With this as context, the lambda isn't called once
  // the dialog is gone.
  connect(toolWidget, &QObject::destroyed, this, [this] { setEnabled(true); });
  // The opposite case: if the dialog goes first, it takes the selector's window with it.
  connect(this, &QObject::destroyed, toolWidget, &QObject::deleteLater);
}

void RecordedMeetingDialog::onOpenRecordWithDefaultPlayerBtnClicked() {
  if (!checkRecordingFileExists()) return;
  // fromLocalFile() builds a proper file URL, so a character such as # in the file name isn't
  // taken for URL syntax.
  QDesktopServices::openUrl(QUrl::fromLocalFile(m_filePath));
}

void RecordedMeetingDialog::onShowRecordInFolderBtnClicked() {
  if (!checkRecordingFileExists()) return;
  DesktopUtil::openContainingFolder(m_filePath);
}

void RecordedMeetingDialog::onDeleteRecordBtnClicked() {
  if (!checkRecordingFileExists()) return;
  auto* box = new MConfirmationBox(texts::deleteRecording(),
                                   texts::meetingRecordingWillBeDeleted() + QStringLiteral(".\r\n") +
                                       TrCommon::areYouSure(),
                                   this);
  box->setDestructive(true);
  // Nothing is removed until the box emits confirmed; otherwise the file and the dialog stay as
  // they are.
  connect(box, &MConfirmationBox::confirmed, this, &RecordedMeetingDialog::deleteRecord);
  box->popup();
}

// Only asks; the sending itself starts in sendRecordToRoomConfirmed().
void RecordedMeetingDialog::sendRecordToRoom(qint64 roomId) {
  if (!checkRecordingFileExists()) return;
  const QString roomName = QLatin1Char('"') + m_viewContext->model()->roomDisplayName(roomId) + QLatin1Char('"');
  auto* box = new MConfirmationBox(texts::sendRecording(),
                                   texts::meetingRecordingWillBeSentToRoom().arg(roomName) + QStringLiteral(".\r\n") +
                                       TrCommon::areYouSure(),
                                   this);
  // The room's name is other users' text: plain text here, never markup.
  box->body()->label()->setTextFormat(Qt::PlainText);
  // The room id is captured by value, because the answer can arrive after this method has
  // returned.
  connect(box, &MConfirmationBox::confirmed, this, [this, roomId] { sendRecordToRoomConfirmed(roomId); });
  box->popup();
}

// Checks the file once more, as time may have passed since the question. The dialog isn't closed
// here, so the other actions stay available.
void RecordedMeetingDialog::sendRecordToRoomConfirmed(qint64 roomId) {
  if (!checkRecordingFileExists()) return;
  m_viewContext->controller()->startSendFilesWorkflow(roomId, {m_filePath});
}

void RecordedMeetingDialog::deleteRecord() {
  if (!checkRecordingFileExists()) return;
  // A failed removal is logged, and the dialog closes in either case.
  if (!QFile::remove(m_filePath)) qCritical().noquote() << "Failed to delete meeting record:" << m_filePath;
  // Deferred, because this slot runs during a signal from a box that was given this dialog; an
  // immediate delete would pull the object away under the running call.
  deleteLater();
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/recorded_meeting_dialog/moc_RecordedMeetingDialog.cpp"
