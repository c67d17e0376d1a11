/*
 * The concrete picker behind the abstract widget: it holds the two scroll areas and passes size
 * changes on to them, keeping no copy of the sizes itself.
 */
#pragma once
#include "views/emoticons/EmoticonsWidget.h"

namespace emoticons_impl {

class EmoticonCategoriesScrollArea;
class EmoticonListScrollArea;

class EmoticonsWidgetImpl : public EmoticonsWidget {
  Q_OBJECT

 public:
  explicit EmoticonsWidgetImpl(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void setEmoticonsSizeInDip(int size) override;
  void setCategoryIconSizeInDip(int size) override;

  EmoticonListScrollArea* listArea() const { return m_listArea; }
  EmoticonCategoriesScrollArea* categoriesArea() const { return m_categoriesArea; }

 private:
  // A light palette gets a white window.
  void refreshPalette();

  // Both areas are created in the constructor as children of the picker, which deletes them.
  EmoticonListScrollArea* m_listArea;
  EmoticonCategoriesScrollArea* m_categoriesArea;
};

}  // namespace emoticons_impl
