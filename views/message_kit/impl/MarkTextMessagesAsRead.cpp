/*
 * Marks the unread messages of one room, or of all rooms, as read while a small progress window is
 * shown. Triggering the action collects the room ids and passes them to the dialog, which works
 * through its own copy of the list, one room per timer step, and then deletes itself. Rooms that
 * get unread messages after the trigger are not added.
 */
#include "views/message_kit/MarkTextMessagesAsReadAction.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/impl/MessageKitTexts.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace text_message_view_kit {

MarkTextMessagesAsReadAction::MarkTextMessagesAsReadAction(long long roomId, ViewContext* context, QObject* parent)
    : MAction(parent), m_roomId(roomId), m_viewContext(context) {
  // The id -1 stands for all rooms, here and in onConfirmed(). A single room's name is read once,
  // when the action is made.
  if (roomId == -1)
    setText(message_kit_impl::markAllAsReadInAllRoomsText());
  else
    setText(message_kit_impl::markAllAsReadInRoomText() + context->model()->roomDisplayName(roomId));
  connect(this, &QAction::triggered, this, &MarkTextMessagesAsReadAction::onConfirmed);
}

void MarkTextMessagesAsReadAction::onConfirmed() {
  QList<qint64> roomIds;
  if (m_roomId == -1) {
    // The keys of the summary come in ascending order and are exactly the rooms with unread ones.
    roomIds = m_viewContext->model()->unreadTextMessagesSummary().roomIdToUnreadTextMessageIdsMap().keys();
  } else {
    // A single room is queued without checking that it has unread messages.
    roomIds.append(m_roomId);
  }
  MarkTextMessagesAsReadProgressDialog::popup(roomIds, m_viewContext);
}

}  // namespace text_message_view_kit

namespace {

constexpr int kMarkAsReadStepMillis = 100;

}  // namespace

void MarkTextMessagesAsReadProgressDialog::popup(const QList<qint64>& roomIds, ViewContext* context) {
  auto* dialog = new MarkTextMessagesAsReadProgressDialog(roomIds, context);
  ToolWidgetPopup(context, QStringLiteral("static void MarkTextMessagesAsReadProgressDialog")).popUp(dialog);
}

MarkTextMessagesAsReadProgressDialog::MarkTextMessagesAsReadProgressDialog(const QList<qint64>& roomIds,
                                                                           ViewContext* context)
    : QWidget(nullptr), m_roomIdsQueue(roomIds), m_viewContext(context) {
  const DpiInfo dpi(this);
  setWindowTitle(message_kit_impl::markingAsReadTitleText());
  m_label = new QLabel(message_kit_impl::markingAsReadInProgressText(), this);
  m_label->setWordWrap(true);
  m_progressBar = new QProgressBar(this);
  // One step more than there are rooms, as the bar starts at 1 to show some progress at once.
  // Three rooms give a range of 0 to 4, and the value goes from 1 to 4. With no rooms the bar is
  // full from the start.
  m_progressBar->setRange(0, int(roomIds.size()) + 1);
  m_progressBar->setValue(1);
  m_progressBar->setTextVisible(false);
  m_progressBar->setFixedHeight(dpi.dipToLogicalY(5));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(10));
  layout->setSpacing(dpi.dipToLogicalY(10));
  layout->addWidget(m_label);
  layout->addWidget(m_progressBar);
}

QSize MarkTextMessagesAsReadProgressDialog::sizeHint() const { return QSize(DpiInfo(this).dipToLogicalX(200), -1); }

void MarkTextMessagesAsReadProgressDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Work starts when the dialog is shown, not when it is made, and the delay lets it be painted
  // before the first room is handled.
  QTimer::singleShot(kMarkAsReadStepMillis, this, &MarkTextMessagesAsReadProgressDialog::processNextRoom);
}

// Handles one room per call and returns to the event loop in between, so that the bar can repaint.
void MarkTextMessagesAsReadProgressDialog::processNextRoom() {
  if (m_roomIdsQueue.isEmpty()) {
    // Reached one step after the last room, so the full bar stays visible for a moment. Deletion
    // is deferred because this is still running inside the dialog's own method.
    deleteLater();
    return;
  }
  const qint64 roomId = m_roomIdsQueue.takeFirst();
  Model* model = m_viewContext->model();
  model->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(roomId, model->myUserId());
  m_progressBar->setValue(m_progressBar->value() + 1);
  // The timer is bound to the dialog: if that is destroyed early, the pending step is dropped and
  // the rooms still queued are left as they are.
  QTimer::singleShot(kMarkAsReadStepMillis, this, &MarkTextMessagesAsReadProgressDialog::processNextRoom);
}

#include "views/message_kit/moc_MarkTextMessagesAsReadAction.cpp"
