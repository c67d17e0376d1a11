#pragma once
// The light items of the rooms pile: one per section title and one per room, each of a fixed
// height, with a widget only while in view and not hidden.
#include "model/RoomsSection.h"
#include "widgets/pile_widget/PileWidgetItem.h"

namespace navigation_pane_impl {

class RoomsPileWidget;

class RoomsPileWidgetItemBase : public PileWidgetItem {
 public:
  explicit RoomsPileWidgetItemBase(RoomsPileWidget* roomsPileWidget);

  int heightForWidth(int width) const override;
  ~RoomsPileWidgetItemBase() override;
  void onViewportEnter() override;
  void onViewportLeave() override;
  void setWidgetGeometryInViewport(const QRect& rect) override;

  // A new widget whose parent is the pile's viewport.
  virtual QWidget* createWidgetInstance() = 0;
  // In pixels.
  virtual int fixedItemHeight() const = 0;

  RoomsPileWidget* roomsPileWidget() const { return m_roomsPileWidget; }
  bool isHidden() const { return m_isHidden; }
  void setHidden(bool isHidden);

 private:
  RoomsPileWidget* m_roomsPileWidget;
  bool m_isHidden = false;
};

class RoomItem : public RoomsPileWidgetItemBase {
 public:
  RoomItem(qint64 roomId, RoomsPileWidget* roomsPileWidget);

  qint64 roomId() const { return m_roomId; }
  QWidget* createWidgetInstance() override;
  int fixedItemHeight() const override;

 private:
  qint64 m_roomId;
};

class CompactRoomItem : public RoomItem {
 public:
  using RoomItem::RoomItem;

  QWidget* createWidgetInstance() override;
  int fixedItemHeight() const override;
};

class RoomsSectionItem : public RoomsPileWidgetItemBase {
 public:
  RoomsSectionItem(const RoomsSection& section, RoomsPileWidget* roomsPileWidget);

  const RoomsSection& section() const { return m_section; }
  const QString& sectionTitle() const { return m_title; }
  void setSectionTitle(const QString& title);

  QWidget* createWidgetInstance() override;
  int fixedItemHeight() const override;
  void setWidgetGeometryInViewport(const QRect& rect) override;

  static int spacingBetweenSectionsInDip() { return 8; }

 private:
  bool isFirstItem() const;

  RoomsSection m_section;
  QString m_title;
};

}  // namespace navigation_pane_impl
