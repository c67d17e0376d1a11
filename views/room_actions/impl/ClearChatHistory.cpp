#include "views/room_actions/impl/ClearChatHistory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "network/RequestWatcher.h"
#include "protocol/Response.h"
#include "view_util/ViewContext.h"
#include "views/room_actions/impl/Msg.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace room_actions_impl {

namespace {

constexpr qint64 kMillisPerDay = 86'400'000;
constexpr int kDefaultDays = 180;

QList<ClearChatHistoryResponseHandler*>& clearChatHistoryResponseHandlers() {
  static QList<ClearChatHistoryResponseHandler*> handlers;
  return handlers;
}

}  // namespace

ClearChatHistoryOptionsWidget::ClearChatHistoryOptionsWidget(QWidget* parent)
    : QWidget(parent), m_deleteAll(new MCheckBox(Msg::deleteAllMessages(), this)), m_days(new MSpinBox(this)) {
  m_deleteAll->setChecked(true);
  m_days->setMaximum(2'147'483'647);
  m_days->setValue(kDefaultDays);
  m_days->setEditable(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_deleteAll);
  // In Turkish the whole phrase follows the number.
  if (Tr::displayLanguage() != Tr::Turkish) layout->addWidget(new QLabel(Msg::deleteMessagesOlderThan(), this));
  auto* row = new QHBoxLayout;
  row->addWidget(m_days);
  row->addWidget(new QLabel(Msg::days(), this));
  row->addStretch();
  layout->addLayout(row);

  connect(m_days, &MSpinBox::valueChanged, this, &ClearChatHistoryOptionsWidget::olderThanInDaysChanged);
  connect(m_deleteAll, &MCheckBox::toggled, this, &ClearChatHistoryOptionsWidget::olderThanInDaysChanged);
  connect(m_deleteAll, &MCheckBox::toggled, this, &ClearChatHistoryOptionsWidget::adjustControls);
  adjustControls();
}

int ClearChatHistoryOptionsWidget::olderThanInDays() const { return m_deleteAll->isChecked() ? 0 : m_days->value(); }

void ClearChatHistoryOptionsWidget::adjustControls() {
  const bool isAll = m_deleteAll->isChecked();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != m_deleteAll) child->setEnabled(!isAll);
  }
}

ClearChatHistoryConfirmationBox::ClearChatHistoryConfirmationBox(qint64 roomId,
                                                                 const PermissionWatcher* permissionWatcher,
                                                                 ViewContext* viewContext)
    : InteractiveConfirmationBox(
          Msg::clearChatHistoryConfirmation(),
          Msg::clearChatHistoryQuestion().arg(QStringLiteral("<b>") +
                                              viewContext->model()->roomDisplayName(roomId).toHtmlEscaped() +
                                              QStringLiteral("</b>")),
          permissionWatcher, viewContext),
      m_roomId(roomId),
      m_options(new ClearChatHistoryOptionsWidget(this)) {
  insertWidget(1, m_options);
  setDestructive(true);
  setPreConfirmationEnabled(true);
  connect(m_options, &ClearChatHistoryOptionsWidget::olderThanInDaysChanged, this,
          &ClearChatHistoryConfirmationBox::refreshRequest);
  refreshRequest();
}

void ClearChatHistoryConfirmationBox::refreshRequest() {
  // In 64 bits: 25 days already pass the 32-bit range.
  m_request = ClearChatHistoryRequest(Request::nextRequestId(), m_roomId, qint64(m_options->olderThanInDays()) * kMillisPerDay);
  setRequest(m_request);
}

void ClearChatHistoryConfirmationBox::onRequestSent(RequestWatcher* watcher) {
  new ClearChatHistoryResponseHandler(m_request, watcher, viewContext());
}

ClearChatHistoryResponseHandler::ClearChatHistoryResponseHandler(const ClearChatHistoryRequest& request,
                                                                 RequestWatcher* watcher, ViewContext* viewContext)
    : QObject(nullptr), m_request(request), m_viewContext(viewContext) {
  clearChatHistoryResponseHandlers().append(this);
  GreenTimer::singleShot(AnswerWaitMillis, this, &QObject::deleteLater);
  if (watcher) {
    connect(watcher, &RequestWatcher::response, this, &ClearChatHistoryResponseHandler::onResponse);
    connect(watcher, &QObject::destroyed, this, &QObject::deleteLater);
  }
  if (viewContext) connect(viewContext, &QObject::destroyed, this, &QObject::deleteLater);
}

ClearChatHistoryResponseHandler::~ClearChatHistoryResponseHandler() {
  clearChatHistoryResponseHandlers().removeOne(this);
}

const QList<ClearChatHistoryResponseHandler*>& ClearChatHistoryResponseHandler::liveHandlers() {
  return clearChatHistoryResponseHandlers();
}

void ClearChatHistoryResponseHandler::onResponse(const Response& response) {
  if (!response.error().hasError() && m_viewContext) {
    m_viewContext->model()->engine()->roomEngine()->clearChatHistory(
        m_request.roomId(), m_request.toLocalTimeTopLevelTextMessageCreatedTimeRange());
  }
  deleteLater();
}

}  // namespace room_actions_impl

#include "views/room_actions/impl/moc_ClearChatHistory.cpp"
