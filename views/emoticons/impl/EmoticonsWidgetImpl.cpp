/*
 * Builds the emoticon picker: a scrollable area of emoticon grids above a strip of category icons,
 * divided by a line. Each category adds one icon and one grid in the same pass, so an index in the
 * strip names the matching grid. A category chosen in the strip switches the list area, and an
 * emoticon chosen in a grid leaves through the picker's own signal. Size hints are computed in
 * device-independent units and converted at the end.
 */
#include "views/emoticons/impl/EmoticonsWidgetImpl.h"

#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/impl/EmoticonCategoriesScrollArea.h"
#include "views/emoticons/impl/EmoticonListScrollArea.h"
#include "views/emoticons/impl/EmoticonListWidget.h"
#include "views/emoticons/impl/EmoticonsCategoryWidget.h"

// Callers get the abstract type only. The parent owns the result; without a parent the caller
// does.
EmoticonsWidget* EmoticonsWidget::createInstance(QWidget* parent) {
  return new emoticons_impl::EmoticonsWidgetImpl(parent);
}

namespace emoticons_impl {

namespace {

// Six columns and five rows of the picker's own sizes fit its size hint.
constexpr int kPickerEmoticonSize = 32;
constexpr int kPickerSpacing = 10;
constexpr int kPickerCategoryIconSize = 24;
constexpr int kPickerCategorySpacing = 10;

}  // namespace

EmoticonsWidgetImpl::EmoticonsWidgetImpl(QWidget* parent)
    : EmoticonsWidget(parent),
      m_listArea(new EmoticonListScrollArea(this)),
      m_categoriesArea(new EmoticonCategoriesScrollArea(this)) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
  m_categoriesArea->setSpacingInDip(kPickerCategorySpacing);
  m_categoriesArea->setIconSizeInDip(kPickerCategoryIconSize);
  // Both areas must be filled in the same order, since the strip's selection is passed on as a
  // bare index.
  for (const QString& name : EmoticonList::instance()->categoryNames()) {
    auto* categoryWidget = new EmoticonsCategoryWidget(name, m_categoriesArea);
    auto* grid = new EmoticonListWidget(name, m_listArea);
    grid->setEmoticonSize(kPickerEmoticonSize);
    grid->setEmoticonSpacing(kPickerSpacing);
    m_categoriesArea->addEmoticonsCategoryWidget(categoryWidget);
    m_listArea->addEmoticonsListWidget(grid);
    // Signal to signal: the picker repeats the choice of any grid without a slot of its own.
    connect(grid, &EmoticonListWidget::emoticonSelected, this, &EmoticonsWidget::emoticonSelected);
  }
  m_listArea->show();
  m_categoriesArea->show();
  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  separator->setLineWidth(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The stretch of 1 gives all spare height to the grids; the separator and the strip take none.
  layout->addWidget(m_listArea, 1);
  layout->addWidget(separator, 0, Qt::AlignBottom);
  layout->addWidget(m_categoriesArea, 0);

  connect(m_categoriesArea, &EmoticonCategoriesScrollArea::categorySelected, m_listArea,
          &EmoticonListScrollArea::setCurrentIndex);
  // Without categories there is no index 0 to select.
  if (m_categoriesArea->emoticonsCategoryWidgetsCount() > 0) {
    m_categoriesArea->selectCategory(0);
    m_listArea->setCurrentIndex(0);
  }

  // The first call colours the picker now, the connection repeats it whenever the palette changes.
  refreshPalette();
  connect(MPalette::instance(this), &MPalette::changed, this, &EmoticonsWidgetImpl::refreshPalette);
}

void EmoticonsWidgetImpl::refreshPalette() {
  const MPalette* mpalette = MPalette::instance(this);
  QPalette palette = mpalette->qpalette();
  if (!mpalette->isDark()) palette.setColor(QPalette::All, QPalette::Window, Qt::white);
  setPalette(palette);
}

QSize EmoticonsWidgetImpl::sizeHint() const {
  // Sizes above 32 do not enlarge the hint; fewer emoticons then fit into it.
  const int emoticon = qMin(m_listArea->emoticonsSize(), 32);
  const int spacing = m_listArea->spacing();
  const int icon = qMin(m_categoriesArea->iconSizeInDip(), 32);
  const int iconSpacing = m_categoriesArea->spacingInDip();
  // With emoticons of 32, icons of 24 and both spacings 10, the grid needs 10 + 6 * 42 = 262 and
  // the strip 10 + 6 * 34 = 214, so the width is 272. The height is 5 * 42 + 24 + 10 + 20 + 10 =
  // 274.
  const int width = qMax(spacing + 6 * (emoticon + spacing), iconSpacing + 6 * (iconSpacing + icon)) + 10;
  const int height = 5 * (emoticon + spacing) + icon + spacing + 2 * iconSpacing + 10;
  QSize hint = DpiInfo(this).dipToLogical(QSize(width, height));
  // The width above has room for six category icons; the set has more, and the last ones would be
  // cut at the right edge, behind a scroll bar that nothing hints at.
  hint.setWidth(qMax(hint.width(), m_categoriesArea->sizeHint().width() + 2 * frameWidth()));
  return hint;
}

// Room for one emoticon above one icon plus a margin of 20: sizes 32 and 24 give 52 × 76.
QSize EmoticonsWidgetImpl::minimumSizeHint() const {
  const int emoticon = m_listArea->emoticonsSize();
  const int icon = m_categoriesArea->iconSizeInDip();
  return DpiInfo(this).dipToLogical(QSize(qMax(emoticon, icon) + 20, emoticon + icon + 20));
}

void EmoticonsWidgetImpl::setEmoticonsSizeInDip(int size) {
  for (int i = 0; i < m_listArea->count(); ++i) m_listArea->widgetAt(i)->setEmoticonSize(size);
  // The grids' heights depend on the size; the area otherwise resizes them only on its own resize.
  m_listArea->updateGridSizes(m_listArea->width());
}

void EmoticonsWidgetImpl::setCategoryIconSizeInDip(int size) { m_categoriesArea->setIconSizeInDip(size); }

}  // namespace emoticons_impl

#include "views/emoticons/impl/moc_EmoticonsWidgetImpl.cpp"
#include "views/emoticons/moc_EmoticonsWidget.cpp"
