#pragma once
// Places its items left to right and wraps them into rows like words in a paragraph, with height
// for width. Spacings and margins are in dip, converted with the DpiInfo of the layout's parent
// widget (the layout's own QLayout margins and spacing stay 0 and are not used). Rows always fill
// from the left: there is no horizontal alignment, justification or right-to-left mirroring;
// only the vertical part of an item's alignment counts, within its row (no vertical alignment
// stretches the item to the row's height).
//
// The items are measured once per invalidation; repeated height-for-width questions are answered
// from the two extreme sizes and the last three widths asked.
#include <QLayout>
#include <QList>
#include <QMargins>

#include <memory>

class DpiInfo;

class HorizontalFlowLayout : public QLayout {
 public:
  // The parent widget is needed before the layout is measured or placed.
  explicit HorizontalFlowLayout(QWidget* parent = nullptr);
  ~HorizontalFlowLayout() override;

  // Negative values count as 0; a change invalidates the layout.
  int horizontalSpacingInDip() const { return m_horizontalSpacingInDip; }
  void setHorizontalSpacingInDip(int spacing);
  int verticalSpacingInDip() const { return m_verticalSpacingInDip; }
  void setVerticalSpacingInDip(int spacing);
  QMargins contentMarginsInDip() const { return m_contentMarginsInDip; }
  void setContentMarginsInDip(const QMargins& margins);
  void setContentMarginsInDip(int left, int top, int right, int bottom);

  void addWidget(QWidget* widget, Qt::Alignment alignment = {});

  void invalidate() override;
  QRect geometry() const override;
  void addItem(QLayoutItem* item) override;
  // Always (0, 0).
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  // Every item in one row.
  QSize sizeHint() const override;
  // Always true.
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  // The same as heightForWidth().
  int minimumHeightForWidth(int width) const override;

 private:
  struct Cache;

  DpiInfo dpiInfo() const;
  QMargins contentMargins() const;
  int horizontalSpacing() const;
  int verticalSpacing() const;
  void refreshCache() const;

  QList<QLayoutItem*> m_items;
  QMargins m_contentMarginsInDip;
  int m_horizontalSpacingInDip = 0;
  int m_verticalSpacingInDip = 0;
  std::unique_ptr<Cache> m_cache;
};
