/*
 * Offers the search scopes as exclusive buttons and turns the checked one into a set of room ids.
 * Checking a button drops the picked rooms and emits optionsChanged; clicking the selected-rooms
 * button also opens the room selection, whose answer is kept and announced. Listeners read the
 * scope back through isSearchSpecifiedRooms and searchRoomIds, which belong together.
 */
#include "views/search_view_kit/impl/SearchOptionsWidget.h"

#include "core/prime/EmptySlots.h"

#include <QHBoxLayout>

#include "config/Profile.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/search_view_kit/SearchViewKitSlots.h"
#include "views/search_view_kit/impl/Texts.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton_bar/MButtonBar.h"

namespace search_view_kit_impl {

const QString& SearchOptionsWidget::msgAllRooms() { return texts::allRooms(); }
const QString& SearchOptionsWidget::msgCurrentRoom() { return texts::currentRoom(); }
const QString& SearchOptionsWidget::msgSelectedRooms() { return texts::selectedRooms(); }

SearchOptionsWidget::SearchOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  m_buttonBar = new MButtonBar(this);
  QStringList texts{msgAllRooms(), msgCurrentRoom()};
  // Without the room selection the scope would open nothing: it is left out.
  if (SearchViewKitSlots::instance().selectRooms) texts.append(msgSelectedRooms());
  for (const QString& text : texts) {
    MButton* button = m_buttonBar->addButton(text);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    connect(button, &QAbstractButton::toggled, this, &SearchOptionsWidget::onOptionsButtonBarButtonToggled);
    connect(button, &QAbstractButton::clicked, this, &SearchOptionsWidget::onOptionsButtonBarButtonClicked);
  }
  // Checked after the connections, so the toggled slot runs here as well; nobody outside can be
  // listening to optionsChanged yet.
  m_buttonBar->buttons().constFirst()->setChecked(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch();
  layout->addWidget(m_buttonBar);
  layout->addStretch();
}

// Buttons are told apart by their translated text, so the texts of the scopes must differ from one
// another.
MButton* SearchOptionsWidget::buttonWithText(const QString& text) const {
  for (MButton* button : m_buttonBar->buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

QString SearchOptionsWidget::checkedText() const {
  for (MButton* button : m_buttonBar->buttons()) {
    if (button->isChecked()) return button->text();
  }
  return QString();
}

void SearchOptionsWidget::onOptionsButtonBarButtonToggled(bool isChecked) {
  // A change of scope toggles two buttons, one off and one on; only the one going on counts, so
  // the change is announced once.
  if (!isChecked) return;
  m_selectedRoomIds = FlatSet<qint64>();
  emit optionsChanged();
}

// Bound to clicked, not toggled, so that clicking the button already checked opens the selection
// again with the earlier rooms ticked. On the first click toggled comes before clicked, so the
// selection opens with none ticked.
void SearchOptionsWidget::onOptionsButtonBarButtonClicked() {
  auto* button = qobject_cast<MButton*>(sender());
  const auto& selectRooms = SearchViewKitSlots::instance().selectRooms;
  if (!button || button->text() != msgSelectedRooms() || !selectRooms) return;
  selectRooms(m_viewContext, m_selectedRoomIds, this,
              [this](const FlatSet<qint64>& selected) { onFilterRoomsDialogAccepted(selected); });
}

void SearchOptionsWidget::onFilterRoomsDialogAccepted(const FlatSet<qint64>& selectedRoomIds) {
  // Confirming the same rooms does not announce a change.
  if (selectedRoomIds == m_selectedRoomIds) return;
  m_selectedRoomIds = selectedRoomIds;
  emit optionsChanged();
}

bool SearchOptionsWidget::isSearchSpecifiedRooms() const {
  const QString checked = checkedText();
  return checked == msgCurrentRoom() || checked == msgSelectedRooms();
}

// For all rooms this returns the empty set left by the last toggle. An empty set can also mean
// that no room is current or picked, so callers need isSearchSpecifiedRooms to tell the cases
// apart.
FlatSet<qint64> SearchOptionsWidget::searchRoomIds() const {
  if (checkedText() == msgCurrentRoom()) {
    const qint64 currentRoomId = MainWidgetUiConfig::getFrom(m_viewContext->profile()).currentRoomId();
    return currentRoomId == -1 ? FlatSet<qint64>() : FlatSet<qint64>{currentRoomId};
  }
  return m_selectedRoomIds;
}

}  // namespace search_view_kit_impl

// Built on first use, so an entry can be filled whatever the order of static initialization.
SearchViewKitSlots& SearchViewKitSlots::instance() {
  static SearchViewKitSlots table;
  return table;
}

#include "views/search_view_kit/impl/moc_SearchOptionsWidget.cpp"

// The 1 is the number of entries in the struct; it changes together with the list in emptySlots().
static_assert(EmptySlots::holdsOnlyFactories<SearchViewKitSlots>(1), "emptySlots() names every entry");

QStringList SearchViewKitSlots::emptySlots() const {
  return EmptySlots(QStringLiteral("SearchViewKitSlots"))("selectRooms", selectRooms).names();
}
