/*
 * Wires the search field, the "Select All" box and the grid to one SelectRoomsContext, which holds
 * the state for all of them. Input goes into the context through its setters, and its change
 * signals bring the result back to the box and to the outside. The public setters and the getter
 * just forward to the context, so nothing is stored twice and a selection set by code takes the
 * same path as one made with the box.
 */
#include "views/select_rooms_widget/impl/SelectRoomsWidgetImpl.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/internationalization/TrCommon.h"
#include "views/select_rooms_widget/impl/Msg.h"
#include "views/select_rooms_widget/impl/SelectRoomsContext.h"
#include "views/select_rooms_widget/impl/SelectRoomsTableWidget.h"
#include "widgets/mtext_field/MLineEdit.h"

SelectRoomsWidget* SelectRoomsWidget::createImpl(ViewContext* context, QWidget* parent) {
  return new select_rooms_widget_impl::SelectRoomsWidgetImpl(context, parent);
}

namespace select_rooms_widget_impl {

SelectAllRoomsCheckBox::SelectAllRoomsCheckBox(SelectRoomsContext* context, QWidget* parent)
    : MCheckBox(MCheckBox::CheckBox, Msg::selectAll(), parent), m_context(context) {
  connect(this, &MCheckBox::toggled, this, &SelectAllRoomsCheckBox::onToggled);
  connect(context, &SelectRoomsContext::roomIdsToSelectChanged, this, &SelectAllRoomsCheckBox::followContext);
  connect(context, &SelectRoomsContext::selectedRoomIdsChanged, this, &SelectAllRoomsCheckBox::followContext);
  followContext();
}

// Without the blocker a partial selection could not survive: with 5 rooms offered and all
// selected, deselecting one leaves 4, setChecked(false) would emit toggled(false), and onToggled
// would clear the other 4.
void SelectAllRoomsCheckBox::followContext() {
  // Not a click: the box's own signals stay quiet.
  const QSignalBlocker blocker(this);
  const QList<qint64>& offered = m_context->roomIdsToSelect();
  setEnabled(!offered.isEmpty());
  // Only the sizes are compared, which relies on the selection lying within the offered rooms. The
  // emptiness test is needed because 0 of 0 would otherwise count as all selected.
  setChecked(!offered.isEmpty() && m_context->selectedRoomIds().size() == offered.size());
}

void SelectAllRoomsCheckBox::onToggled(bool checked) {
  // Every offered room, also those the search phrase hides from the grid.
  m_context->setRoomsSelected(checked ? FlatSet<long long>(m_context->roomIdsToSelect()) : FlatSet<long long>());
}

// Members are initialised in the order the class declares them, so the context must stay declared
// before the box and the table, which receive it here.
SelectRoomsWidgetImpl::SelectRoomsWidgetImpl(ViewContext* context, QWidget* parent)
    : SelectRoomsWidget(parent),
      m_context(new SelectRoomsContext(context, this)),
      m_searchField(new MLineEdit(this)),
      m_selectAll(new SelectAllRoomsCheckBox(m_context, this)),
      m_table(new SelectRoomsTableWidget(m_context, this)) {
  m_searchField->setPlaceholderText(TrCommon::search() + QStringLiteral("..."));
  m_searchField->setClearButtonEnabled(true);
  connect(m_searchField, &QLineEdit::textChanged, m_context, &SelectRoomsContext::setSearchPhrase);
  // One signal is chained to the other, so listeners of the outer widget hear of a change
  // whichever control or setter led to it.
  connect(m_context, &SelectRoomsContext::selectedRoomIdsChanged, this, &SelectRoomsWidget::selectedRoomIdsChanged);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  // The stretch of 1 gives spare width to the search field; the box keeps its own size.
  top->addWidget(m_searchField, 1);
  top->addWidget(m_selectAll, 0);
  layout->addLayout(top);
  layout->addWidget(m_table, 1);
}

void SelectRoomsWidgetImpl::setRoomTypes(const FlatSet<RoomType>& roomTypes) { m_context->setRoomTypes(roomTypes); }

void SelectRoomsWidgetImpl::setRoomsExcludedFromSelection(const FlatSet<long long>& roomIds) {
  m_context->setRoomsExcludedFromSelection(roomIds);
}

void SelectRoomsWidgetImpl::setRoomsSelected(const FlatSet<long long>& roomIds) { m_context->setRoomsSelected(roomIds); }

void SelectRoomsWidgetImpl::setRoomSelected(qint64 roomId, bool selected) { m_context->setRoomSelected(roomId, selected); }

FlatSet<long long> SelectRoomsWidgetImpl::selectedRoomIds() const { return m_context->selectedRoomIds(); }

void SelectRoomsWidgetImpl::setRoomsSortOrder(SelectRoomsWidget::RoomsSortOrder order) {
  m_context->setRoomsSortOrder(order);
}

}  // namespace select_rooms_widget_impl

#include "views/select_rooms_widget/moc_SelectRoomsWidget.cpp"
