#pragma once
// Stacks its items top to bottom and, when the widget is wide enough, wraps them into up to
// maxColumnCount() side-by-side columns of about equal height. All arrangements (one per column
// count) are computed once per invalidation; size questions pick among them. Spacings and the
// contents margins are in dip. A hidden widget added with addWidget() keeps its place.
#include <QLayout>
#include <QList>
#include <QSize>
#include <memory>

namespace task_board_view_impl {

class VBoxWrappingLayoutPrivate;

class VBoxWrappingLayout : public QLayout {
 public:
  explicit VBoxWrappingLayout(QWidget* parent = nullptr);
  VBoxWrappingLayout(bool singleColumn, int verticalSpacingInDip, int columnSpacingInDip, QWidget* parent = nullptr);
  ~VBoxWrappingLayout() override;

  bool isSingleColumn() const;
  void setSingleColumn(bool singleColumn);
  int verticalSpacingInDip() const;
  void setVerticalSpacingInDip(int spacing);
  int columnSpacingInDip() const;
  void setColumnSpacingInDip(int spacing);
  int maxColumnCount() const;
  void setMaxColumnCount(int count);

  void addWidget(QWidget* widget);
  void addSpacing(int spacingInDip);
  void addLayout(QLayout* layout);

  void invalidate() override;
  void addItem(QLayoutItem* item) override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  void setGeometry(const QRect& rect) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override;
  QSize sizeHint() const override;

  QList<QSize> heightHintsForWidths() const;
  // As if no item were empty: what the widget needs with every item shown.
  QSize unfilteredSizeHint() const;
  int unfilteredHeightForWidth(int width) const;

 private:
  std::unique_ptr<VBoxWrappingLayoutPrivate> d;
};

}  // namespace task_board_view_impl
