#pragma once
// One line of text that a widget paints itself where a text label (MLabel) of that text stood:
// measured, laid out and painted as the label did, with its emoji font, its least height once
// its font was set and its clipping to its place. A history shows a few such texts under every
// message, and a child widget for each costs its showing, its accessibility interface and its
// deletion. PaintedLabelTextItem gives it the place the label had in a layout.
#include <QLayoutItem>
#include <QList>
#include <QRect>
#include <QSize>
#include <QTextLayout>

#include <memory>

class QFont;
class QPainter;
class QRegion;
class QWidget;

class PaintedLabelText {
 public:
  // The owner paints the text and is the layout's paint device; the text takes its font.
  explicit PaintedLabelText(QWidget* owner);

  QString text() const { return m_layout.text(); }
  // True when the text changed: the owner's layout then needs to know.
  bool setText(const QString& text);
  QFont font() const { return m_layout.font(); }
  // As a label given the font: the font's height becomes the least height.
  void setFont(const QFont& font);
  // A hidden text takes no place in a layout and is not painted.
  bool isHidden() const { return m_hidden; }
  void setHidden(bool hidden);

  // The label's size hint and least height.
  QSize sizeHint() const;
  int leastHeight() const { return m_leastHeight; }

  // Empty until placed; placing repaints the old and the new place in the owner.
  QRect place() const { return m_place; }
  void setPlace(const QRect& place);

  // Paints within the place and the region (the owner's paint event's, which bounds the painter
  // already) in the palette's text colour of the contrast level, greyed out while the owner is
  // disabled.
  void paint(QPainter* painter, const QRegion& region, int contrastLevel);

 private:
  void invalidate();
  void ensureLaidOut() const;
  int fontHeight() const;

  QWidget* m_owner;
  // The text and its font, never laid out itself.
  QTextLayout m_layout;
  // The emoji font's ranges of the text.
  QList<QTextLayout::FormatRange> m_formats;
  // Laid out when first measured or painted, shared with the labels and painted texts of the same
  // text, font and formats.
  mutable std::shared_ptr<const QTextLayout> m_laidOutLayout;
  mutable QSize m_sizeHint = QSize(-1, -1);
  QRect m_place;
  int m_leastHeight = 0;
  mutable bool m_laidOut = false;
  bool m_hidden = false;
};

// The place of a painted text in a layout, sized and placed as the layout's item of a text label
// of preferred size policy with the alignment was (a vertical alignment or none).
class PaintedLabelTextItem : public QLayoutItem {
 public:
  PaintedLabelTextItem(PaintedLabelText* text, Qt::Alignment alignment) : QLayoutItem(alignment), m_text(text) {}

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return m_text->isHidden(); }
  QRect geometry() const override { return m_text->place(); }
  void setGeometry(const QRect& rect) override;

 private:
  PaintedLabelText* m_text;
};

// A widget that paints such texts, so that what reads the texts a window shows (a check that every
// display language fits) finds them as it finds labels.
class PaintedLabelTexts {
 public:
  virtual ~PaintedLabelTexts() = default;
  virtual QList<const PaintedLabelText*> paintedTexts() const = 0;
};
