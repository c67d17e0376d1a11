#pragma once
// The room selection with which other views filter by room: the rooms my user belongs to, of the
// types the host allows and not excluded by it, as a grid of check boxes with a search field and
// "Select All". The host gives the initial selection and the order and follows
// selectedRoomIdsChanged().
#include <QWidget>

#include "core/prime/FlatSet.h"
#include "model_types/RoomType.h"

class ViewContext;

class SelectRoomsWidget : public QWidget {
  Q_OBJECT

 public:
  enum RoomsSortOrder { ByLastMessageTime = 0, ByName = 1 };

  static SelectRoomsWidget* createImpl(ViewContext* context, QWidget* parent);

  virtual void setRoomTypes(const FlatSet<RoomType>& roomTypes) = 0;
  virtual void setRoomsExcludedFromSelection(const FlatSet<long long>& roomIds) = 0;
  // Ids that are not offered are ignored.
  virtual void setRoomsSelected(const FlatSet<long long>& roomIds) = 0;
  virtual void setRoomSelected(qint64 roomId, bool selected) = 0;
  virtual FlatSet<long long> selectedRoomIds() const = 0;
  virtual void setRoomsSortOrder(SelectRoomsWidget::RoomsSortOrder order) = 0;

 signals:
  void selectedRoomIdsChanged();

 protected:
  explicit SelectRoomsWidget(QWidget* parent) : QWidget(parent) {}
};
