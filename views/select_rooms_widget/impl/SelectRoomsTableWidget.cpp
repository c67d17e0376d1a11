#include "views/select_rooms_widget/impl/SelectRoomsTableWidget.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "view_util/ViewContext.h"
#include "views/select_rooms_widget/impl/SelectRoomsContext.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/pile_widget/PileWidget.h"
#include "widgets/title_label/TitleLabel.h"

namespace select_rooms_widget_impl {

namespace {

constexpr int kColumnWidthInDip = 160;
constexpr int kMaxColumns = 10;

}  // namespace

SelectRoomsTableWidget::SelectRoomsTableWidget(SelectRoomsContext* context, QWidget* parent)
    : QWidget(parent), m_context(context), m_pile(new PileWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_pile);
  connect(context, &SelectRoomsContext::roomIdsToSelectChanged, this, &SelectRoomsTableWidget::refresh);
  connect(context, &SelectRoomsContext::searchPhraseChanged, this, &SelectRoomsTableWidget::refresh);
}

int SelectRoomsTableWidget::numberOfColumnsForWidth(int width) const {
  return qBound(1, width / DpiInfo(this).dipToLogicalX(kColumnWidthInDip), kMaxColumns);
}

QSize SelectRoomsTableWidget::sizeHint() const {
  const int column = DpiInfo(this).dipToLogicalX(kColumnWidthInDip);
  int columns = qMin(width() / column, kMaxColumns);
  if (columns < 6) columns = 5;
  const int w = columns * column;
  return QSize(w, int(std::lround(w / 2.25)));
}

QSize SelectRoomsTableWidget::minimumSizeHint() const {
  return QSize(DpiInfo(this).dipToLogicalX(2 * kColumnWidthInDip), sizeHint().height());
}

void SelectRoomsTableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int columns = numberOfColumnsForWidth(event->size().width());
  if (columns == m_columnCount) return;
  m_columnCount = columns;
  refresh();
}

void SelectRoomsTableWidget::refresh() {
  // The first resize builds the grid.
  if (m_columnCount == 0) return;
  m_pile->clear();
  Model* model = m_context->viewContext()->model();
  const RoomEngine* rooms = model->engine()->roomEngine();
  const QString& phrase = m_context->searchPhrase();
  QList<PileWidgetItem*> items;
  for (const RoomType& type : RoomType::all()) {
    QList<qint64> ofType;
    for (const qint64 roomId : m_context->roomIdsToSelect()) {
      const Room room = rooms->findRoomByRoomId(roomId);
      if (room.isNull() || room.roomType() != type) continue;
      if (!phrase.isEmpty() && model->roomDisplayName(roomId).indexOf(phrase, 0, Qt::CaseInsensitive) < 0) continue;
      ofType.append(roomId);
    }
    if (ofType.isEmpty()) continue;
    items.append(new RoomTypeLabelItem(type, m_pile));
    for (qsizetype start = 0; start < ofType.size(); start += m_columnCount) {
      items.append(new RoomsRowItem(m_context, m_columnCount, ofType.mid(start, m_columnCount), m_pile));
    }
  }
  m_pile->appendItems(items);
}

RoomTypeLabelItem::RoomTypeLabelItem(const RoomType& roomType, PileWidget* pile)
    : PileWidgetItem(pile), m_roomType(roomType) {}

void RoomTypeLabelItem::onViewportEnter() {
  if (!m_widget) m_widget = new RoomTypeLabelWidget(m_roomType, pileWidget()->viewport());
}

void RoomTypeLabelItem::onViewportLeave() { delete m_widget.data(); }

RoomTypeLabelWidget::RoomTypeLabelWidget(const RoomType& roomType, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  const QMargins margins = layout->contentsMargins();
  layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
  // The type's own name, not translated.
  layout->addWidget(new TitleLabel(1, roomType.name(), this));
}

RoomsRowItem::RoomsRowItem(SelectRoomsContext* context, int columnCount, const QList<qint64>& roomIds,
                           PileWidget* pile)
    : PileWidgetItem(pile), m_context(context), m_columnCount(columnCount), m_roomIds(roomIds) {}

void RoomsRowItem::onViewportEnter() {
  if (!m_widget) m_widget = new RoomsRowWidget(m_context, m_columnCount, m_roomIds, pileWidget()->viewport());
}

void RoomsRowItem::onViewportLeave() { delete m_widget.data(); }

RoomCheckBox::RoomCheckBox(qint64 roomId, const QString& text, QWidget* parent)
    : MCheckBox(MCheckBox::CheckBox, text, parent), m_roomId(roomId) {}

RoomsRowWidget::RoomsRowWidget(SelectRoomsContext* context, int columnCount, const QList<qint64>& roomIds,
                               QWidget* parent)
    : QWidget(parent), m_context(context), m_columnCount(columnCount) {
  Model* model = context->viewContext()->model();
  const QString& phrase = context->searchPhrase();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const qint64 roomId : roomIds) {
    auto* box = new RoomCheckBox(roomId, model->roomDisplayName(roomId), this);
    box->setChecked(context->selectedRoomIds().contains(roomId));
    if (!phrase.isEmpty()) {
      if (auto* caption = qobject_cast<MLabel*>(box->buddy())) caption->setTextHighlight(phrase, Qt::CaseInsensitive);
    }
    connect(box, &MCheckBox::toggled, this, &RoomsRowWidget::onRoomCheckboxToggled, Qt::DirectConnection);
    layout->addWidget(box, 1);
    m_checkBoxes.append(box);
  }
  // A short last row keeps the columns of the rows above.
  while (layout->count() < m_columnCount) layout->addStretch(1);
  connect(context, &SelectRoomsContext::selectedRoomIdsChanged, this, &RoomsRowWidget::onFilteredRoomIdsChanged);
}

void RoomsRowWidget::onRoomCheckboxToggled() {
  if (auto* box = dynamic_cast<RoomCheckBox*>(sender())) m_context->setRoomSelected(box->roomId(), box->isChecked());
}

void RoomsRowWidget::onFilteredRoomIdsChanged() {
  for (RoomCheckBox* box : m_checkBoxes) box->setChecked(m_context->selectedRoomIds().contains(box->roomId()));
}

}  // namespace select_rooms_widget_impl
