#pragma once
// The horizontal strip of category icons below the picker's grid; exactly one icon is active.
#include <QList>
#include <QScrollArea>

namespace emoticons_impl {

class EmoticonsCategoryWidget;

class EmoticonCategoriesScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit EmoticonCategoriesScrollArea(QWidget* parent = nullptr);

  void addEmoticonsCategoryWidget(EmoticonsCategoryWidget* widget);
  // -1 for none; an index out of range is logged and taken as -1.
  void selectCategory(int index);
  int selectedCategoryIndex() const { return m_selectedIndex; }
  EmoticonsCategoryWidget* emoticonsCategoryWidgetAt(int index) const;
  int emoticonsCategoryWidgetsCount() const { return int(m_categoryWidgets.size()); }
  void setIconSizeInDip(int size);
  int iconSizeInDip() const { return m_iconSize; }
  void setSpacingInDip(int spacing);
  int spacingInDip() const { return m_spacing; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  void onCategorySelected(const QString& name);

 signals:
  void categorySelected(int index);

 protected:
  // A vertical wheel scrolls the strip sideways.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void resizeContent();

  QList<EmoticonsCategoryWidget*> m_categoryWidgets;
  int m_iconSize = 0;
  int m_spacing = 10;
  int m_selectedIndex = -1;
};

}  // namespace emoticons_impl
