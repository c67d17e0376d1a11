#pragma once
// The grid of one category's emoticons, drawn once into an image at device resolution and centred
// in the widget's width; a hovered picture is framed.
#include <QImage>
#include <QString>
#include <QWidget>

class Emoticon;
class QGestureEvent;

namespace emoticons_impl {

class EmoticonListWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int MinEmoticonSize = 5;

  explicit EmoticonListWidget(QWidget* parent = nullptr);
  EmoticonListWidget(const QString& category, QWidget* parent = nullptr);

  void setCategory(const QString& category);
  const QString& category() const { return m_category; }
  // Dips; at least 5.
  void setEmoticonSize(int size);
  int emoticonSize() const { return m_emoticonSize; }
  // Dips; at least 0.
  void setEmoticonSpacing(int spacing);
  int spacing() const { return m_spacing; }

  int cols() const { return m_cols; }
  int rows() const { return rowsForCols(m_cols); }
  // The emoticons divided by the columns, rounded up; at least 1.
  int rowsForCols(int cols) const;
  int emoticonsCount() const;
  // Logical pixels of this widget; -1 off the pictures.
  int indexAtCoord(const QPoint& point) const;
  int hoveredIndex() const { return m_hoveredIndex; }
  int leftOffset() const { return m_leftOffset; }
  // Draws the grid image again on the next paint.
  void invalidateImage();

  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override { return true; }

 signals:
  void emoticonSelected(const Emoticon* emoticon);
  void emoticonUnderMouse(const Emoticon* emoticon);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int sizeInPixels() const;
  int spacingInPixels() const;
  int cellInPixels() const { return sizeInPixels() + spacingInPixels(); }
  int colsForWidth(int width) const;
  void updateSelfSize();
  void updateImage();
  void gestureEvent(QGestureEvent* event);
  void selectAt(const QPoint& point);
  const Emoticon* emoticonAt(int index) const;

  QString m_category;
  int m_emoticonSize = 24;
  int m_spacing = 5;
  int m_cols = 0;
  int m_hoveredIndex = -1;
  int m_leftOffset = 0;
  QImage m_image;
  bool m_isImageValid = false;
};

}  // namespace emoticons_impl
