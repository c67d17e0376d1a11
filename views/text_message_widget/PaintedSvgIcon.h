#pragma once
// One SVG icon that a widget paints itself where an icon widget (SvgIconWidget) of it stood:
// tinted in the palette's text colour of a contrast level, greyed out while the owner is disabled,
// drawn at the top left of its place. PaintedSvgIconItem gives it the place the icon widget had in
// a layout. A message shows such icons in its parts, and a child widget for each costs its
// showing, its accessibility interface and its deletion.
#include <QImage>
#include <QLayoutItem>
#include <QRect>
#include <QSize>

#include "look/SvgIcon.h"

class QPainter;
class QRegion;
class QWidget;

class PaintedSvgIcon {
 public:
  PaintedSvgIcon(const SvgIcon& icon, QWidget* owner) : m_icon(icon), m_owner(owner) {}

  // A fixed size, as the icon widget's setFixedSize(), or only a preferred one (its size hint).
  QSize size() const { return m_size; }
  bool isFixedSize() const { return m_fixedSize; }
  void setFixedSize(const QSize& size);
  void setPreferredSize(const QSize& size);

  int contrastLevel() const { return m_contrastLevel; }
  void setContrastLevel(int level);

  // A hidden icon takes no place in a layout and is not painted.
  bool isHidden() const { return m_hidden; }
  void setHidden(bool hidden);

  // Empty until placed; placing repaints the old and the new place in the owner.
  QRect place() const { return m_place; }
  void setPlace(const QRect& place);

  // Paints within the place and the region (the owner's paint event's).
  void paint(QPainter* painter, const QRegion& region);

 private:
  void repaint() const;
  QImage renderImage(const QSize& size, qreal ratio, const QColor& tint, bool enabled) const;

  SvgIcon m_icon;
  QWidget* m_owner;
  QSize m_size;
  bool m_fixedSize = false;
  int m_contrastLevel = 0;
  bool m_hidden = false;
  QRect m_place;
  // The last picture drawn and what it was drawn for.
  QImage m_cachedImage;
  QRgb m_cachedTint = 0;
  bool m_cachedEnabled = true;
};

// The place of a painted icon in a layout, sized and placed as the layout's item of an icon widget
// of preferred size policy, or of a fixed size, with the alignment was (a vertical one or none).
class PaintedSvgIconItem : public QLayoutItem {
 public:
  PaintedSvgIconItem(PaintedSvgIcon* icon, Qt::Alignment alignment) : QLayoutItem(alignment), m_icon(icon) {}

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return m_icon->isHidden(); }
  QRect geometry() const override { return m_icon->place(); }
  void setGeometry(const QRect& rect) override;

 private:
  PaintedSvgIcon* m_icon;
};
