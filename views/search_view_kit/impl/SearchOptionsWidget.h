#pragma once
// The scope of the message search under the line edit: all rooms, the current room, or the rooms
// picked in the room selection (offered only where the room selection exists). Not stored.
#include <QWidget>

#include "core/prime/FlatSet.h"

class MButton;
class MButtonBar;
class ViewContext;

namespace search_view_kit_impl {

class SearchOptionsWidget : public QWidget {
  Q_OBJECT

 public:
  SearchOptionsWidget(ViewContext* viewContext, QWidget* parent);

  bool isSearchSpecifiedRooms() const;
  FlatSet<qint64> searchRoomIds() const;
  MButtonBar* buttonBar() const { return m_buttonBar; }
  // Null when not offered.
  MButton* buttonWithText(const QString& text) const;

  static const QString& msgAllRooms();
  static const QString& msgCurrentRoom();
  static const QString& msgSelectedRooms();

 signals:
  void optionsChanged();

 private slots:
  void onOptionsButtonBarButtonToggled(bool isChecked);
  void onOptionsButtonBarButtonClicked();
  void onFilterRoomsDialogAccepted(const FlatSet<qint64>& selectedRoomIds);

 private:
  QString checkedText() const;

  ViewContext* m_viewContext;
  MButtonBar* m_buttonBar = nullptr;
  FlatSet<qint64> m_selectedRoomIds;
};

}  // namespace search_view_kit_impl
