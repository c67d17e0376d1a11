#pragma once
// The composed room selection: search field and "Select All" above the grid.
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "widgets/mcheck_box/MCheckBox.h"

class MLineEdit;

namespace select_rooms_widget_impl {

class SelectRoomsContext;
class SelectRoomsTableWidget;

// Checked exactly when there are rooms and all are selected; a partial selection shows unchecked.
class SelectAllRoomsCheckBox : public MCheckBox {
 public:
  SelectAllRoomsCheckBox(SelectRoomsContext* context, QWidget* parent);

 private:
  void followContext();
  void onToggled(bool checked);

  SelectRoomsContext* m_context;
};

class SelectRoomsWidgetImpl : public SelectRoomsWidget {
 public:
  SelectRoomsWidgetImpl(ViewContext* context, QWidget* parent);

  void setRoomTypes(const FlatSet<RoomType>& roomTypes) override;
  void setRoomsExcludedFromSelection(const FlatSet<long long>& roomIds) override;
  void setRoomsSelected(const FlatSet<long long>& roomIds) override;
  void setRoomSelected(qint64 roomId, bool selected) override;
  FlatSet<long long> selectedRoomIds() const override;
  void setRoomsSortOrder(SelectRoomsWidget::RoomsSortOrder order) override;

  SelectRoomsContext* context() const { return m_context; }
  MLineEdit* searchField() const { return m_searchField; }
  SelectAllRoomsCheckBox* selectAllCheckBox() const { return m_selectAll; }
  SelectRoomsTableWidget* tableWidget() const { return m_table; }

 private:
  SelectRoomsContext* m_context;
  MLineEdit* m_searchField;
  SelectAllRoomsCheckBox* m_selectAll;
  SelectRoomsTableWidget* m_table;
};

}  // namespace select_rooms_widget_impl
