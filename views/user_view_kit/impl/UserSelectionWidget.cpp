/*
 * Shows users as a grid of tiles with check box, picture and name, and lets the caller read or set
 * which ones are ticked. No separate list of users or selection is kept: the tiles are found among
 * the direct children and the selection is read from their boxes. A click on a tile toggles its
 * box, the box's signal passes through the tile, and the widget ends the chain with edited().
 * Changing the users rebuilds all tiles, so ticks have to be set again afterwards.
 */
#include "views/user_view_kit/UserSelectionWidget.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "look/DpiInfo.h"
#include "view_util/ColumnFlowLayout.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"

// --- UserSelectionItemWidget ---

UserSelectionItemWidget::UserSelectionItemWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : ClickableWidgetBase(parent),
      m_userId(userId),
      m_viewContext(viewContext),
      m_checkBox(new MCheckBox(this)),
      m_pictureWidget(new UserPictureWidget(userId, -1, viewContext, this)),
      m_nameLabel(new UserDisplayNameLabel(userId, viewContext, this)) {
  const DpiInfo dpi(this);
  m_pictureWidget->setRoundAvatar(true);
  m_pictureWidget->setFixedSize(dpi.dipToLogical(QSize(40, 40)));
  m_nameLabel->setTextElidingEnabled(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogical(QMargins(5, 4, 5, 4)));
  layout->setSpacing(dpi.dipToLogicalX(5));
  layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(m_checkBox, 0, Qt::AlignVCenter);
  layout->addWidget(m_pictureWidget, 0, Qt::AlignVCenter);
  // The stretch gives the name all remaining width; a name longer than that is elided.
  layout->addWidget(m_nameLabel, 1, Qt::AlignVCenter);
  setCheckable(true);
}

// The two stored connections guard against connecting twice: with a doubled click connection, one
// click would toggle the box on and off again. Hiding the box does not untick it, so it still
// counts in selectedUsers().
void UserSelectionItemWidget::setCheckable(bool checkable) {
  m_checkBox->setVisible(checkable);
  if (checkable) {
    if (!m_boxToTile) m_boxToTile = connect(m_checkBox, &MCheckBox::toggled, this, &UserSelectionItemWidget::toggled);
    if (!m_clickToBox) m_clickToBox = connect(this, &ClickableWidgetBase::clicked, m_checkBox, &MCheckBox::toggle);
  } else {
    disconnect(m_boxToTile);
    disconnect(m_clickToBox);
    // Emptied handles read as not connected, so a later call with true connects again.
    m_boxToTile = {};
    m_clickToBox = {};
  }
}

// --- UserSelectionWidget ---

UserSelectionWidget::UserSelectionWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {}

QList<UserSelectionItemWidget*> UserSelectionWidget::items() const {
  return findChildren<UserSelectionItemWidget*>(Qt::FindDirectChildrenOnly);
}

// The group exists only in single selection, so it decides the mode. Boxes are not taken out of a
// group one by one; setMultiSelectionEnabled() deletes the whole group instead.
void UserSelectionWidget::applyModeTo(UserSelectionItemWidget* item) {
  item->checkBox()->setMode(m_group ? MCheckBox::RadioButton : MCheckBox::CheckBox);
  if (m_group) m_group->addCheckBox(item->checkBox());
}

void UserSelectionWidget::setUsers(const FlatSet<qint64>& userIds) {
  const QSignalBlocker blocker(this);
  // At once, so that the new tiles are the only children found.
  qDeleteAll(items());
  for (const qint64 userId : userIds) {
    auto* item = new UserSelectionItemWidget(userId, m_viewContext, this);
    item->setCheckable(m_isSelectable);
    applyModeTo(item);
    connect(item, &UserSelectionItemWidget::toggled, this, &UserSelectionWidget::onUserSelectionItemWidgetToggled,
            Qt::UniqueConnection);
    // Needed when this widget is already visible: Qt leaves children added later hidden until they
    // are shown.
    item->show();
  }
  relayout();
}

void UserSelectionWidget::relayout() {
  // A widget takes a new layout only once the old one is gone. Deleting the layout leaves the
  // tiles alive, and without users none is put in its place.
  delete layout();
  const QList<UserSelectionItemWidget*> tiles = items();
  if (tiles.isEmpty()) return;
  auto* flow = new ColumnFlowLayout(this);
  // The flow layout takes its margins in dips.
  flow->setContentsMargins(15, 15, 15, 15);
  flow->setHorizontalSpacingInDip(2);
  flow->setVerticalSpacingInDip(2);
  flow->setMaxColumnCount(4);
  flow->setPreferredAspectRatio(QSize(5, 4));
  for (UserSelectionItemWidget* tile : tiles) flow->addWidget(tile);
}

void UserSelectionWidget::setSelectedUsers(const FlatSet<qint64>& userIds) {
  for (UserSelectionItemWidget* item : items()) {
    // Blocks the tile, not the box: the box still updates itself, but the tile does not pass the
    // change on as an edit by the user.
    const QSignalBlocker blocker(item);
    item->checkBox()->setChecked(userIds.contains(item->userId()));
  }
}

FlatSet<qint64> UserSelectionWidget::selectedUsers() const {
  QList<qint64> ids;
  for (UserSelectionItemWidget* item : items()) {
    if (item->checkBox()->isChecked()) ids.append(item->userId());
  }
  return FlatSet<qint64>(ids);
}

void UserSelectionWidget::setMultiSelectionEnabled(bool enabled) {
  if (enabled == isMultiSelectionEnabled()) return;
  // Once the group is deleted, m_group reads as null, which makes applyModeTo() turn the boxes
  // back into check boxes.
  if (enabled)
    delete m_group.data();
  else
    m_group = new MCheckBoxesGroup(this);
  for (UserSelectionItemWidget* item : items()) applyModeTo(item);
}

void UserSelectionWidget::setSelectable(bool selectable) {
  if (selectable == m_isSelectable) return;
  // Kept for the tiles that a later setUsers() makes.
  m_isSelectable = selectable;
  for (UserSelectionItemWidget* item : items()) item->setCheckable(selectable);
}

void UserSelectionWidget::onUserSelectionItemWidgetToggled() { emit edited(); }

#include "views/user_view_kit/moc_UserSelectionWidget.cpp"
