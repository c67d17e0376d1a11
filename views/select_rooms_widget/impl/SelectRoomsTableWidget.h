/*
 * Splits each part of the grid into a light item and a real widget. The items carry plain data (a
 * room type, or a list of room ids with the column count) and are told when they enter and leave
 * the viewport; the matching widgets take the same data, so a row can be built anew from its item.
 * The selection context is passed to the table, the row items and the row widgets alike, which
 * makes it the state they share.
 */
#pragma once
// The grid of the offered rooms: a heading per room type, then rows of check boxes, as many
// columns as the width allows. Only the rows in view exist as widgets.
#include <QList>
#include <QWidget>

#include "model_types/RoomType.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/pile_widget/PileWidgetItem.h"

class PileWidget;

namespace select_rooms_widget_impl {

class SelectRoomsContext;

class SelectRoomsTableWidget : public QWidget {
 public:
  SelectRoomsTableWidget(SelectRoomsContext* context, QWidget* parent);

  void refresh();
  // Between 1 and 10 columns of 160 dip.
  int numberOfColumnsForWidth(int width) const;
  int columnCount() const { return m_columnCount; }
  PileWidget* pile() const { return m_pile; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  SelectRoomsContext* m_context;
  PileWidget* m_pile;
  // Zero lies outside the 1 to 10 that numberOfColumnsForWidth gives, so it can't be mistaken for
  // a computed count.
  int m_columnCount = 0;
};

class RoomTypeLabelItem : public PileWidgetItem {
 public:
  RoomTypeLabelItem(const RoomType& roomType, PileWidget* pile);
  void onViewportEnter() override;
  void onViewportLeave() override;

 private:
  RoomType m_roomType;
};

class RoomTypeLabelWidget : public QWidget {
 public:
  RoomTypeLabelWidget(const RoomType& roomType, QWidget* parent);
};

class RoomsRowItem : public PileWidgetItem {
 public:
  RoomsRowItem(SelectRoomsContext* context, int columnCount, const QList<qint64>& roomIds, PileWidget* pile);
  void onViewportEnter() override;
  void onViewportLeave() override;

 private:
  SelectRoomsContext* m_context;
  int m_columnCount;
  // Held by value, so the item's list doesn't depend on the caller's list staying alive.
  QList<qint64> m_roomIds;
};

class RoomCheckBox : public MCheckBox {
 public:
  RoomCheckBox(qint64 roomId, const QString& text, QWidget* parent);
  qint64 roomId() const { return m_roomId; }

 private:
  // Set at construction with no setter: a box stands for one room throughout its life.
  qint64 m_roomId;
};

class RoomsRowWidget : public QWidget {
 public:
  RoomsRowWidget(SelectRoomsContext* context, int columnCount, const QList<qint64>& roomIds, QWidget* parent);

  const QList<RoomCheckBox*>& checkBoxes() const { return m_checkBoxes; }
  void onRoomCheckboxToggled();
  void onFilteredRoomIdsChanged();

 private:
  SelectRoomsContext* m_context;
  int m_columnCount;
  QList<RoomCheckBox*> m_checkBoxes;
};

}  // namespace select_rooms_widget_impl
