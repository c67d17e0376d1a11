#pragma once
// Arranges many small items of similar width (user rows, reaction rows) in columns: items run top
// to bottom, and a new column begins once the current one holds its share of the total height,
// so the columns come out about equally tall. The column count follows from the width (whole
// columns of the widest item), capped by maxColumnCount(); unconstrained, the layout proposes a
// width at which the block approaches preferredAspectRatio(). Height-for-width answers come from
// a cache of one entry per column count, so a parent's repeated queries while resizing measure
// nothing. Margins and spacings are in dips. GUI thread only.
#include <QLayout>
#include <QList>
#include <QSize>

class DpiInfo;

class ColumnFlowLayout : public QLayout {
 public:
  // Minimum width inclusive, width limit exclusive: the entry answers every width in between.
  struct HfwData {
    int minWidth = 0;
    int widthLimit = 0;
    int columnCount = 1;
    int width = 0;
    int height = 0;
    friend bool operator==(const HfwData&, const HfwData&) = default;
  };

  explicit ColumnFlowLayout(QWidget* parent = nullptr);
  ~ColumnFlowLayout() override;

  // -1: no limit. A negative value is stored as -1, 0 as 1.
  int maxColumnCount() const { return m_maxColumnCount; }
  void setMaxColumnCount(int count);
  // Width to height; each side at least 1.
  QSize preferredAspectRatio() const { return m_preferredAspectRatio; }
  void setPreferredAspectRatio(QSize ratio);
  int horizontalSpacingInDip() const { return m_horizontalSpacingInDip; }
  void setHorizontalSpacingInDip(int spacing);
  int verticalSpacingInDip() const { return m_verticalSpacingInDip; }
  void setVerticalSpacingInDip(int spacing);

  // The item's horizontal alignment places it in its column; without one it fills the column.
  void addWidget(QWidget* widget, Qt::Alignment alignment = Qt::Alignment());

  void invalidate() override;
  QRect geometry() const override;
  void addItem(QLayoutItem* item) override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override;

  // In logical pixels.
  QMargins margins() const;
  int hSpacing() const;
  int vSpacing() const;
  QRect getAlignedItemsRect(QRect rect, QSize size) const;

  // The arrangement used at this width.
  HfwData getHfwDataForWidth(int width) const;

 private:
  struct Cache {
    QList<QSize> itemSizes;
    int visibleCount = 0;
    int maxItemWidth = 0;
    int sumOfHeights = 0;
    QSize sizeHint = QSize(-1, -1);
    QList<HfwData> hfwData;
    bool isDirty = true;
  };

  DpiInfo dpiInfo() const;
  void updateCache() const;
  int preferredWidth() const;
  // The width that this many columns of the widest item take, margins included.
  int neededWidth(int columnCount) const;

  QList<QLayoutItem*> m_items;
  int m_maxColumnCount = 4;
  QSize m_preferredAspectRatio = QSize(3, 4);
  int m_horizontalSpacingInDip = 0;
  int m_verticalSpacingInDip = 0;
  mutable Cache m_cache;
};
