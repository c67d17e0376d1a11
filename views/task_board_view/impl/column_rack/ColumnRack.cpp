/*
 * Shows issues as columns by status and keeps them current. Engine events and profile changes do
 * not touch the columns; they only start the refresh timer, whose timeout runs refresh(). That
 * call deletes unwanted columns, creates missing ones and marks them as loading, then leaves the
 * filling to later turns of the event loop: one to query the chart, then one for each column. The
 * columns are not kept in a list of their own but found among the direct children, so the parent
 * relation is the only record of them.
 */
#include "views/task_board_view/impl/column_rack/ColumnRack.h"

#include <QBoxLayout>
#include <QTimer>

#include <algorithm>

#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "core/time/RefreshTimer.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "view_util/ViewContext.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "views/task_board_view/impl/column_rack/StickyNotePile.h"
#include "widgets/mlabel/MLabel.h"

namespace task_board_view_impl {

// --- ColumnWidget

ColumnWidget::ColumnWidget(const IssueStatus& issueStatus, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_issueStatus(issueStatus),
      m_viewContext(viewContext),
      m_captionLabel(new MLabel(issueStatus.displayName(), this)),
      m_pile(new StickyNotePile(issueStatus, viewContext, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_captionLabel, 0, Qt::AlignCenter);
  layout->addWidget(m_pile, 1);
  const DpiInfo dpi(this);
  // A board too narrow for all its columns scrolls sideways.
  setMinimumWidth(dpi.dipToLogicalX(180));
  setMaximumWidth(dpi.dipToLogicalX(480));
}

// Changes the caption only; the pile keeps its earlier notes until setStickyNotes() is called.
void ColumnWidget::onBeforeLoad() {
  m_captionLabel->setText(QStringLiteral("%1 - %2…").arg(m_issueStatus.displayName(), Msg::loading()));
}

void ColumnWidget::setStickyNotes(const FlatSet<long long>& textMessageIds) {
  m_captionLabel->setText(m_issueStatus.displayName() + QStringLiteral(" - ") + QString::number(textMessageIds.size()));
  m_pile->setStickyNotes(textMessageIds);
}

// --- ColumnRack

ColumnRack::ColumnRack(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_refreshTimer(new RefreshTimer(this)) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this,
          [this](const EngineEvent& event) { onEngineEvent(event); });
  connect(viewContext->profile(), &Profile::profileUpdated, this,
          [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
  connect(m_refreshTimer, &RefreshTimer::timeout, this, [this] { refresh(); });
  // Also brings about the first load: the rack has no columns until this timer fires.
  m_refreshTimer->start();
}

void ColumnRack::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    // The event is not examined further; a cleared history always leads to a refresh.
    case EngineEventType::ChatHistoryCleared:
      m_refreshTimer->start();
      return;
    case EngineEventType::TextMessagesCreated:
      handle(static_cast<const TextMessagesCreatedEngineEvent&>(event));
      return;
    case EngineEventType::TextMessagesUpdated:
      handle(static_cast<const TextMessagesUpdatedEngineEvent&>(event));
      return;
    case EngineEventType::TextMessageDeleted:
      handle(static_cast<const TextMessageDeletedEngineEvent&>(event));
      return;
    default:
      return;
  }
}

void ColumnRack::handle(const TextMessagesCreatedEngineEvent& event) {
  for (const TextMessage& message : event.textMessages().list()) {
    // One issue is enough to refresh. The filter is not asked, so an issue it rejects starts the
    // timer too.
    if (message.textMessageType() == TextMessageType::Issue) {
      m_refreshTimer->start();
      return;
    }
  }
}

void ColumnRack::handle(const TextMessagesUpdatedEngineEvent& event) {
  const IssueFilter filter = TaskBoardConfig::getFrom(m_viewContext->profile()).issueFilter();
  const QList<TextMessage>& updated = event.textMessages().list();
  const QList<TextMessage>& old = event.oldTextMessages().list();
  // Entries with the same index are taken as the new and old state of one message. A refresh is
  // needed if the message enters or leaves the filter, or if it matches and moves to another
  // status. Other edits of a matching issue do not concern the rack.
  for (qsizetype i = 0; i < updated.size() && i < old.size(); ++i) {
    const bool newMatches = filter.matches(updated.at(i));
    const bool oldMatches = filter.matches(old.at(i));
    if (newMatches != oldMatches ||
        (newMatches && updated.at(i).properties().issueStatus() != old.at(i).properties().issueStatus())) {
      m_refreshTimer->start();
      return;
    }
  }
}

void ColumnRack::handle(const TextMessageDeletedEngineEvent& event) {
  if (event.textMessage().textMessageType() == TextMessageType::Issue) m_refreshTimer->start();
}

void ColumnRack::onProfileUpdated(const ProfileUpdatedEvent& event) {
  // Compares just the task board section, so other profile changes cause no reload.
  if (TaskBoardConfig::getFrom(event.oldConfigSections()) != TaskBoardConfig::getFrom(event.newConfigSections())) {
    m_refreshTimer->start();
  }
}

FlatSet<IssueStatus> ColumnRack::issueStatusesToShow() const {
  const TaskBoardConfig& config = TaskBoardConfig::getFrom(m_viewContext->profile());
  // An empty selection means no restriction, not an empty board.
  return config.m_selectedIssueStatuses.isEmpty() ? IssueStatus::all() : config.m_selectedIssueStatuses;
}

QList<ColumnWidget*> ColumnRack::columnWidgets() const {
  QList<ColumnWidget*> columns = findChildren<ColumnWidget*>(Qt::FindDirectChildrenOnly);
  // Children are found in the order of their creation, which need not be that of the statuses;
  // sorting gives the order from left to right.
  std::sort(columns.begin(), columns.end(),
            [](ColumnWidget* a, ColumnWidget* b) { return a->issueStatus() < b->issueStatus(); });
  return columns;
}

ColumnWidget* ColumnRack::findColumnWidget(const IssueStatus& issueStatus) const {
  for (ColumnWidget* column : findChildren<ColumnWidget*>(Qt::FindDirectChildrenOnly)) {
    if (column->issueStatus() == issueStatus) return column;
  }
  return nullptr;
}

ColumnWidget* ColumnRack::getOrCreateColumnWidget(const IssueStatus& issueStatus) {
  if (ColumnWidget* column = findColumnWidget(issueStatus)) return column;
  // A widget can have only one layout, so the old one must go before the new row is installed.
  // Deleting it leaves the column widgets alive, and on the first call it is null, which delete
  // accepts. Rebuilding the row puts the new column at its sorted place instead of at the end.
  delete layout();
  auto* column = new ColumnWidget(issueStatus, m_viewContext, this);
  const DpiInfo dpi(this);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(dpi.dipToLogicalX(6), 0, dpi.dipToLogicalX(6), 0);
  row->setSpacing(dpi.dipToLogicalX(4));
  row->setAlignment(Qt::AlignLeft);
  for (ColumnWidget* each : columnWidgets()) row->addWidget(each, 1);
  // A child created after its parent became visible stays hidden until it is shown explicitly.
  column->show();
  return column;
}

void ColumnRack::refresh() {
  const FlatSet<IssueStatus> statuses = issueStatusesToShow();
  for (ColumnWidget* column : columnWidgets()) {
    // Works on a copied list, so deleting a column does not disturb the loop.
    if (!statuses.contains(column->issueStatus())) delete column;
  }
  for (const IssueStatus& status : statuses) getOrCreateColumnWidget(status)->onBeforeLoad();
  // Returning to the event loop first gives the loading captions a chance to be painted before the
  // chart is queried. With this as context object, the call is dropped if the rack is destroyed in
  // the meantime.
  QTimer::singleShot(0, this, [this] { setStickyNotesLater(); });
}

void ColumnRack::setStickyNotesLater() {
  // The configuration is read again here, so a change made since refresh() is already respected.
  const IssueFilter filter = TaskBoardConfig::getFrom(m_viewContext->profile()).issueFilter();
  const IssueChart chart = m_viewContext->model()->engine()->textMessageEngine()->issueChart(filter);
  for (const IssueStatus& status : issueStatusesToShow()) {
    // A separate timer for each column lets other events be handled between two piles. Chart and
    // status are captured by value because this function has returned by then.
    QTimer::singleShot(0, this, [this, chart, status] {
      getOrCreateColumnWidget(status)->setStickyNotes(chart.textMessageIdsByIssueStatus(status));
    });
  }
}

}  // namespace task_board_view_impl

#include "views/task_board_view/impl/column_rack/moc_ColumnRack.cpp"
