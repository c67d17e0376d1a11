#include "views/text_message_widget/impl/AttachmentsWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScopeGuard>
#include <QWidgetItemV2>

#include <algorithm>

#include "core/prime/StringUtil.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "model_types/AttachmentSet.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"

namespace text_message_widget_impl {

namespace attachments_widget {

// The attachment widgets come from another component; the list tags each one with its id.
const char* const kAttachmentIdProperty = "quelda_attachmentId";

// Widgets of missing attachments hide themselves and measure nothing.
constexpr int kRowsTriedForTheUsualHeight = 8;

}  // namespace attachments_widget

// The rows stacked top to bottom 3 dip apart, as a vertical box lays out its widgets: a row with
// a widget is as high as the widget asks, one without keeps the height its widget last had.
class AttachmentRowsLayout : public QLayout {
 public:
  explicit AttachmentRowsLayout(AttachmentsWidget* list) : QLayout(list), m_list(list) {
    setContentsMargins(0, 0, 0, 0);
  }
  ~AttachmentRowsLayout() override { qDeleteAll(m_items); }

  void addItem(QLayoutItem* item) override { m_items.append(item); }
  int count() const override { return int(m_items.size()); }
  QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
  QLayoutItem* takeAt(int index) override {
    if (index < 0 || index >= m_items.size()) return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    m_list->forgetItem(item);
    return item;
  }
  // Adds the widget's item without a layout pass: the list places it at its row at once.
  QLayoutItem* addRowWidget(QWidget* widget) {
    addChildWidget(widget);
    auto* item = new QWidgetItemV2(widget);
    m_items.append(item);
    return item;
  }
  void removeRowItem(QLayoutItem* item) {
    m_items.removeOne(item);
    delete item;
  }

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return m_list->totalHeight(width); }
  QSize sizeHint() const override {
    int width = m_widest;
    for (QLayoutItem* item : m_items) width = std::max(width, item->sizeHint().width());
    m_widest = width;
    return QSize(width, m_list->totalHeight(m_list->width() > 0 ? m_list->width() : width));
  }
  QSize minimumSize() const override {
    int width = 0;
    for (QLayoutItem* item : m_items) width = std::max(width, item->minimumSize().width());
    return QSize(width, 0);
  }
  void invalidate() override {
    m_list->m_madeRowsMayHaveChanged = true;
    QLayout::invalidate();
  }
  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    m_list->placeWidgets();
    m_list->fitWidgetsToShownPart();
  }

 private:
  AttachmentsWidget* m_list;
  QList<QLayoutItem*> m_items;
  // The widest row widget measured so far: a row that loses its widget keeps the list as wide.
  mutable int m_widest = 0;
};

AttachmentsWidget::AttachmentsWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_layout(new AttachmentRowsLayout(this)) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  connect(Util::engine(needs), &Engine::engineEvent, this, &AttachmentsWidget::onEngineEvent);
  updateFromEngine();
}

AttachmentsWidget::~AttachmentsWidget() {
  for (const QPointer<QWidget>& ancestor : std::as_const(m_watchedAncestors)) {
    if (ancestor) ancestor->removeEventFilter(this);
  }
}

qint64 AttachmentsWidget::attachmentIdOf(const QWidget* widget) {
  if (!widget) return -1;
  const QVariant id = widget->property(attachments_widget::kAttachmentIdProperty);
  return id.isValid() ? id.toLongLong() : -1;
}

QList<QWidget*> AttachmentsWidget::attachmentWidgets() const {
  updateFromEngineIfRequested();
  QList<QWidget*> result;
  for (const Row& row : m_rows) {
    if (row.item) result.append(row.item->widget());
  }
  return result;
}

QWidget* AttachmentsWidget::findAttachmentWidgetByAttachmentId(qint64 attachmentId) {
  updateFromEngineIfRequested();
  if (QWidget* widget = m_widgetsById.value(attachmentId)) return widget;
  const auto index = m_rowIndexById.constFind(attachmentId);
  return index == m_rowIndexById.cend() ? nullptr : makeWidget(*index);
}

QWidget* AttachmentsWidget::attachmentWidgetAt(const QPoint& pos) const {
  updateFromEngineIfRequested();
  for (const Row& row : m_rows) {
    if (row.item && row.item->widget()->geometry().contains(pos)) return row.item->widget();
  }
  return nullptr;
}

// --- Following the engine ---

bool AttachmentsWidget::concernsThisMessage(const EngineEvent& event) const {
  const qint64 id = m_needs->textMessageId();
  switch (event.type().value()) {
    case EngineEventType::AttachmentCreated:
      return static_cast<const AttachmentCreatedEngineEvent&>(event).attachment().textMessageId() == id;
    case EngineEventType::AttachmentUpdated: {
      const auto& updated = static_cast<const AttachmentUpdatedEngineEvent&>(event);
      // Only a new name or a move to another message changes the rows; the widget shows the rest.
      const Attachment& now = updated.attachment();
      const Attachment& before = updated.oldAttachment();
      return (now.textMessageId() == id || before.textMessageId() == id) &&
             (now.textMessageId() != before.textMessageId() || now.fileName() != before.fileName());
    }
    default:
      return false;
  }
}

void AttachmentsWidget::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::AttachmentDeleted) {
    const auto& deleted = static_cast<const AttachmentDeletedEngineEvent&>(event);
    if (deleted.textMessageId() == m_needs->textMessageId()) removeRow(deleted.attachmentId());
    return;
  }
  if (concernsThisMessage(event)) requestUpdateFromEngine();
}

// A message's files are announced one event each; the rows are read again once for all those of
// a turn.
void AttachmentsWidget::requestUpdateFromEngine() {
  if (m_updateRequested) return;
  m_updateRequested = true;
  QMetaObject::invokeMethod(this, [this] { updateFromEngineIfRequested(); }, Qt::QueuedConnection);
}

void AttachmentsWidget::updateFromEngineIfRequested() const {
  if (m_updateRequested) const_cast<AttachmentsWidget*>(this)->updateFromEngine();
}

void AttachmentsWidget::updateFromEngine() {
  m_updateRequested = false;
  ++m_updateCount;
  const AttachmentSet attachments =
      Util::engine(m_needs)->attachmentEngine()->attachmentsByTextMessageId(m_needs->textMessageId());
  // Code-unit order, as file names are compared elsewhere; the id settles equal names so that
  // the order does not change between updates.
  QList<Attachment> sorted = attachments.attachments();
  std::stable_sort(sorted.begin(), sorted.end(), [](const Attachment& a, const Attachment& b) {
    return a.fileName() < b.fileName();
  });
  std::vector<Row> rows;
  rows.reserve(sorted.size());
  for (const Attachment& attachment : sorted) {
    const auto kept = m_rowIndexById.constFind(attachment.attachmentId());
    Row row = kept == m_rowIndexById.cend() ? Row() : m_rows[*kept];
    row.attachmentId = attachment.attachmentId();
    row.fileName = attachment.fileName();
    rows.push_back(row);
    if (kept != m_rowIndexById.cend()) m_rows[*kept].item = nullptr;
  }
  // What is left of the old rows went out of the message.
  for (Row& gone : m_rows) {
    if (gone.item) dropWidget(gone);
  }
  m_rows = std::move(rows);
  rowsChanged();
}

void AttachmentsWidget::removeRow(qint64 attachmentId) {
  const auto index = m_rowIndexById.constFind(attachmentId);
  if (index == m_rowIndexById.cend()) return;
  Row& row = m_rows[*index];
  if (row.item) dropWidget(row);
  m_rows.erase(m_rows.begin() + *index);
  rowsChanged();
}

void AttachmentsWidget::rowsChanged() {
  m_rowIndexById.clear();
  m_rowIndexById.reserve(qsizetype(m_rows.size()));
  for (int i = 0; i < int(m_rows.size()); ++i) m_rowIndexById.insert(m_rows[i].attachmentId, i);
  m_topsWidth = -1;
  setVisible(!m_rows.empty());
  if (m_rows.empty()) return;
  // The rows' usual height comes from the first widget made that shows.
  for (int i = 0; m_usualRowHeight < 0 && i < int(m_rows.size()) && i < attachments_widget::kRowsTriedForTheUsualHeight; ++i)
    makeWidget(i);
  m_layout->invalidate();
  updateGeometry();
  placeWidgets();
  fitWidgetsToShownPart();
}

// --- The rows shown ---

bool AttachmentsWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      watchAncestors();
      fitWidgetsToShownPart();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      fitWidgetsToShownPart();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool AttachmentsWidget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      // The history moves the message on every step of a scroll.
      fitWidgetsToShownPart();
      break;
    case QEvent::ParentChange:
      watchAncestors();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void AttachmentsWidget::watchAncestors() {
  for (const QPointer<QWidget>& ancestor : std::as_const(m_watchedAncestors)) {
    if (ancestor) ancestor->removeEventFilter(this);
  }
  m_watchedAncestors.clear();
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    ancestor->installEventFilter(this);
    m_watchedAncestors.append(ancestor);
    if (ancestor->isWindow()) break;
  }
}

QRect AttachmentsWidget::shownRect() const {
  if (isHidden() || !window()->isVisible()) return QRect();
  QRect shown = rect();
  QPoint offset;
  for (const QWidget* widget = this; !widget->isWindow() && widget->parentWidget(); widget = widget->parentWidget()) {
    if (widget->isHidden()) return QRect();
    offset += widget->pos();
    shown &= widget->parentWidget()->rect().translated(-offset);
    if (shown.isEmpty()) return QRect();
  }
  return shown;
}

void AttachmentsWidget::fitWidgetsToShownPart() {
  if (m_rows.empty() || m_updateRequested || m_fitting) return;
  const QRect shown = shownRect();
  if (shown.isEmpty()) return;
  m_fitting = true;
  const auto done = qScopeGuard([this] { m_fitting = false; });
  // The rows shown and a few around them are made; those three times the part's height away are
  // dropped, so that a scroll back and forth over a row does not make its widget again and again.
  const int reach = std::max(shown.height() / 8, 1);
  const int makeFrom = rowIndexAt(shown.top() - reach);
  const int makeTo = rowIndexAt(shown.bottom() + reach);
  for (int i = makeFrom; i <= makeTo && i < int(m_rows.size()); ++i) {
    if (!m_rows[size_t(i)].item) makeWidget(i);
  }
  const int keepFrom = rowIndexAt(shown.top() - 3 * shown.height());
  const int keepTo = rowIndexAt(shown.bottom() + 3 * shown.height());
  for (int i = 0; i < int(m_rows.size()); ++i) {
    if ((i < keepFrom || i > keepTo) && m_rows[size_t(i)].item) dropWidget(m_rows[size_t(i)]);
  }
}

QWidget* AttachmentsWidget::makeWidget(int index) {
  if (m_rows[size_t(index)].item) return m_rows[size_t(index)].item->widget();
  const auto& create = TextMessageWidgetSlots::instance().createAttachmentWidget;
  if (!create) return nullptr;
  const qint64 attachmentId = m_rows[size_t(index)].attachmentId;
  QWidget* widget = create(attachmentId, m_needs->viewContext(), this);
  if (!widget) return nullptr;
  widget->setProperty(attachments_widget::kAttachmentIdProperty, attachmentId);
  // Showing it lays the rows out, which would drop a widget made far from the part shown (asked
  // for by id) before it is handed out.
  const bool wasFitting = m_fitting;
  m_fitting = true;
  const auto fittingAgain = qScopeGuard([this, wasFitting] { m_fitting = wasFitting; });
  Row& row = m_rows[size_t(m_rowIndexById.value(attachmentId))];
  row.item = m_layout->addRowWidget(widget);
  m_widgetsById.insert(attachmentId, widget);
  // Shown now, not on a later turn: it is made for the part about to be painted. A widget that
  // hid itself (its attachment is gone) stays hidden.
  if (!widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) widget->show();
  const int before = row.height >= 0 ? row.height : usualRowHeight();
  const int height = rowHeight(row);
  if (m_usualRowHeight < 0 && height > 0) m_usualRowHeight = height;
  if (height != before) {
    // The rows below move: placed again at once, before anything paints them where they were. The
    // row keeps the height the tops were counted with until they are.
    m_layout->invalidate();
    updateGeometry();
    placeWidgets();
  } else {
    row.height = height;
    row.placedAt = rowRect(m_rowIndexById.value(attachmentId));
    row.item->setGeometry(row.placedAt);
  }
  return widget;
}

void AttachmentsWidget::dropWidget(Row& row) {
  QLayoutItem* item = row.item;
  row.item = nullptr;
  row.placedAt = QRect();
  QWidget* widget = item->widget();
  m_widgetsById.remove(row.attachmentId);
  m_layout->removeRowItem(item);
  // Later: the widget may be handling the event that removed it.
  widget->hide();
  widget->deleteLater();
}

void AttachmentsWidget::forgetItem(QLayoutItem* item) {
  const QWidget* widget = item->widget();
  const auto index = m_rowIndexById.constFind(attachmentIdOf(widget));
  if (index == m_rowIndexById.cend() || m_rows[size_t(*index)].item != item) return;
  m_rows[size_t(*index)].item = nullptr;
  m_widgetsById.remove(m_rows[size_t(*index)].attachmentId);
}

// --- Row geometry ---

int AttachmentsWidget::spacing() const { return DpiInfo(this).dipToLogicalY(3); }

int AttachmentsWidget::usualRowHeight() const {
  // Until a widget has measured: about a file's name and the line beneath it.
  return m_usualRowHeight > 0 ? m_usualRowHeight : 3 * fontMetrics().height();
}

int AttachmentsWidget::rowHeightAt(const Row& row, int width) const {
  if (!row.item) return row.height >= 0 ? row.height : usualRowHeight();
  const int height = row.item->hasHeightForWidth() && width > 0 ? row.item->heightForWidth(width)
                                                                 : row.item->sizeHint().height();
  return row.item->isEmpty() ? 0 : height;
}

int AttachmentsWidget::countRows(int width, std::vector<int>* tops) const {
  const int gap = spacing();
  int y = 0;
  bool anyAbove = false;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    Row& row = const_cast<Row&>(m_rows[i]);
    const int height = rowHeightAt(row, width);
    if (height > 0 && anyAbove) y += gap;
    if (tops) {
      if (row.item) row.height = height;
      (*tops)[i] = y;
    }
    y += height;
    anyAbove = anyAbove || height > 0;
  }
  return y;
}

void AttachmentsWidget::computeTops(int width) const {
  const bool counted = m_topsWidth == width && m_tops.size() == m_rows.size();
  if (counted && !m_madeRowsMayHaveChanged) return;
  m_madeRowsMayHaveChanged = false;
  // A message of thousands of files has its layout invalidated by every widget made or changed:
  // only those rows are measured again then.
  if (counted && m_topsGap == spacing() && m_topsUsualRowHeight == usualRowHeight() && moveRowsBelowRemeasured())
    return;
  ++m_topsCountedCount;
  m_topsWidth = width;
  m_topsGap = spacing();
  m_topsUsualRowHeight = usualRowHeight();
  m_tops.resize(m_rows.size());
  m_topsTotal = countRows(width, &m_tops);
}

bool AttachmentsWidget::moveRowsBelowRemeasured() const {
  // A row remeasured: how far its own top moves (the gap above it comes or goes with its height)
  // and how far the rows below it move.
  struct Move {
    size_t index;
    int own;
    int below;
    bool operator<(const Move& other) const { return index < other.index; }
  };
  const auto room = [this](int height) { return height > 0 ? height + m_topsGap : 0; };
  std::vector<Move> moves;
  for (auto it = m_widgetsById.cbegin(); it != m_widgetsById.cend(); ++it) {
    const auto index = m_rowIndexById.constFind(it.key());
    if (index == m_rowIndexById.cend()) continue;
    Row& row = const_cast<Row&>(m_rows[size_t(*index)]);
    if (!row.item) continue;
    const int was = countedHeight(row);
    const int height = rowHeightAt(row, m_topsWidth);
    row.height = height;
    if (height == was) continue;
    // With nothing shown above it, the row's gap would pass to the next row that shows.
    if (m_tops[size_t(*index)] <= 0) return false;
    const int own = (height > 0) == (was > 0) ? 0 : (height > 0 ? m_topsGap : -m_topsGap);
    moves.push_back({size_t(*index), own, room(height) - room(was)});
  }
  if (moves.empty()) return true;
  std::sort(moves.begin(), moves.end());
  int moved = 0;
  size_t next = 0;
  for (size_t i = moves.front().index; i < m_tops.size(); ++i) {
    while (next < moves.size() && moves[next].index < i) moved += moves[next++].below;
    m_tops[i] += moved + (next < moves.size() && moves[next].index == i ? moves[next].own : 0);
  }
  for (const Move& move : moves) m_topsTotal += move.below;
  return true;
}

std::optional<int> AttachmentsWidget::madeRowsChangeAt(int width) const {
  int change = 0;
  for (auto it = m_widgetsById.cbegin(); it != m_widgetsById.cend(); ++it) {
    const auto index = m_rowIndexById.constFind(it.key());
    if (index == m_rowIndexById.cend()) continue;
    const Row& row = m_rows[size_t(*index)];
    if (!row.item) continue;
    const int counted = countedHeight(row);
    const int there = rowHeightAt(row, width);
    if (there != counted && (there <= 0 || counted <= 0)) return std::nullopt;
    change += there - counted;
  }
  return change;
}

int AttachmentsWidget::totalHeight(int width) const {
  const int own = this->width();
  if (own <= 0 || width == own) {
    computeTops(width);
    return m_topsTotal;
  }
  // Asked while the layout tries widths: the tops stay counted for the widget's own, and only the
  // rows' widgets depend on the width.
  computeTops(own);
  if (const std::optional<int> change = madeRowsChangeAt(width)) return m_topsTotal + *change;
  return countRows(width, nullptr);
}

QRect AttachmentsWidget::rowRect(int index) const {
  computeTops(width());
  const Row& row = m_rows[size_t(index)];
  return QRect(0, m_tops[size_t(index)], width(), rowHeight(row));
}

int AttachmentsWidget::rowIndexAt(int y) const {
  computeTops(width());
  const auto after = std::upper_bound(m_tops.cbegin(), m_tops.cend(), y);
  return std::max(0, int(after - m_tops.cbegin()) - 1);
}

void AttachmentsWidget::placeWidgets() {
  if (m_rows.empty()) return;
  computeTops(width());
  for (size_t i = 0; i < m_rows.size(); ++i) {
    Row& row = m_rows[i];
    if (!row.item) continue;
    const QRect rect = rowRect(int(i));
    // Every widget shown or hidden lays the rows out again, where most of them already are.
    if (row.placedAt == rect) continue;
    row.item->setGeometry(rect);
    row.placedAt = rect;
  }
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_AttachmentsWidget.cpp"
