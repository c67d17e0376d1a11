/*
 * A sideways scrolling strip of category icons of which at most one index is selected. Clicks
 * arrive by category name from the icon widgets, while the host selects by index; both paths set
 * the active marks and the selected index before they emit categorySelected. The content widget is
 * not resized by the scroll area, so each change of icon size, spacing or number of icons resizes
 * it here.
 */
#include "views/emoticons/impl/EmoticonCategoriesScrollArea.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPointingDevice>
#include <QWheelEvent>

#include "look/DpiInfo.h"
#include "views/emoticons/impl/EmoticonsCategoryWidget.h"
#include "widgets/common/MScrollBar.h"

namespace emoticons_impl {

EmoticonCategoriesScrollArea::EmoticonCategoriesScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
  auto* content = new QWidget();
  const DpiInfo dpiInfo(this);
  auto* layout = new QHBoxLayout(content);
  layout->setSpacing(dpiInfo.dipToLogicalX(m_spacing));
  layout->setContentsMargins(dpiInfo.dipToLogicalMargins(10, 15, 10, 15));
  layout->setAlignment(Qt::AlignLeft);
  // The scroll area takes ownership of the content, whose layout has to be in place before this
  // call.
  setWidget(content);
  // Comes last because it resizes the content through widget() and its layout.
  setIconSizeInDip(24);
}

void EmoticonCategoriesScrollArea::resizeContent() { widget()->resize(widget()->layout()->totalSizeHint()); }

void EmoticonCategoriesScrollArea::setIconSizeInDip(int size) {
  if (size == m_iconSize) return;
  m_iconSize = size;
  for (EmoticonsCategoryWidget* categoryWidget : m_categoryWidgets) categoryWidget->setIconSizeInDip(size);
  resizeContent();
  // The strip may shrink to the width of one icon, since it can scroll, but not below the height
  // of its content.
  setMinimumSize(DpiInfo(this).dipToLogicalX(size), widget()->height());
}

void EmoticonCategoriesScrollArea::setSpacingInDip(int spacing) {
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  widget()->layout()->setSpacing(DpiInfo(this).dipToLogicalX(spacing));
  resizeContent();
}

void EmoticonCategoriesScrollArea::addEmoticonsCategoryWidget(EmoticonsCategoryWidget* categoryWidget) {
  if (categoryWidget->parent() != widget()) categoryWidget->setParent(widget());
  categoryWidget->setIconSizeInDip(m_iconSize);
  categoryWidget->setActive(false);
  categoryWidget->show();
  // Unique, so that a widget added before does not report each click twice.
  connect(categoryWidget, &EmoticonsCategoryWidget::selected, this, &EmoticonCategoriesScrollArea::onCategorySelected,
          Qt::UniqueConnection);
  m_categoryWidgets.append(categoryWidget);
  // The cast holds because the constructor gave the content a QHBoxLayout.
  static_cast<QBoxLayout*>(widget()->layout())->addWidget(categoryWidget, 0);
  widget()->resize(widget()->layout()->sizeHint());
  updateGeometry();
  // The first category added becomes the selected one at once. A listener must be connected before
  // that to hear of it.
  if (m_categoryWidgets.size() == 1) {
    m_selectedIndex = 0;
    categoryWidget->setActive(true);
    emit categorySelected(0);
  }
}

EmoticonsCategoryWidget* EmoticonCategoriesScrollArea::emoticonsCategoryWidgetAt(int index) const {
  // An index out of range, such as the -1 of no selection, gives null; selectCategory relies on
  // this.
  return m_categoryWidgets.value(index, nullptr);
}

// Runs for a click on the selected category too, and then emits again, unlike selectCategory. If
// several widgets share the name, all are marked active but the first gives the index. A name that
// matches none leaves nothing selected and emits nothing.
void EmoticonCategoriesScrollArea::onCategorySelected(const QString& name) {
  if (m_categoryWidgets.isEmpty()) {
    m_selectedIndex = -1;
    return;
  }
  int index = -1;
  for (int i = 0; i < m_categoryWidgets.size(); ++i) {
    EmoticonsCategoryWidget* categoryWidget = m_categoryWidgets.at(i);
    const bool matches = categoryWidget->name() == name;
    categoryWidget->setActive(matches);
    if (matches && index < 0) {
      index = i;
      ensureWidgetVisible(categoryWidget, 10, 10);
    }
  }
  m_selectedIndex = index;
  if (index >= 0) emit categorySelected(index);
}

// -1 clears the selection and is emitted as such. Any other index out of range is logged and
// treated as -1: with 8 categories, 8 is the first one refused.
void EmoticonCategoriesScrollArea::selectCategory(int index) {
  if (index == m_selectedIndex) return;
  if (EmoticonsCategoryWidget* selected = emoticonsCategoryWidgetAt(m_selectedIndex)) selected->setActive(false);
  if (index < -1 || index >= m_categoryWidgets.size()) {
    qWarning() << "Invalid emoticons category index:" << index;
    index = -1;
  }
  // Stored before the signal, so a listener that calls back with the same index returns at the
  // first check.
  m_selectedIndex = index;
  if (index >= 0) m_categoryWidgets.at(index)->setActive(true);
  emit categorySelected(index);
}

QSize EmoticonCategoriesScrollArea::sizeHint() const { return widget()->sizeHint(); }

QSize EmoticonCategoriesScrollArea::minimumSizeHint() const { return minimumSize(); }

// Swaps the axes so that an ordinary wheel moves the strip: an angle delta of (0, 120) becomes
// (120, 0).
void EmoticonCategoriesScrollArea::wheelEvent(QWheelEvent* event) {
  QWheelEvent sideways(event->position(), event->globalPosition(), event->pixelDelta().transposed(),
                       event->angleDelta().transposed(), event->buttons(), event->modifiers(), event->phase(),
                       event->inverted(), event->source(), QPointingDevice::primaryPointingDevice());
  QScrollArea::wheelEvent(&sideways);
  // The base class saw only the copy, so the original is accepted here to keep it from scrolling a
  // parent as well.
  event->accept();
}

}  // namespace emoticons_impl

#include "views/emoticons/impl/moc_EmoticonCategoriesScrollArea.cpp"
