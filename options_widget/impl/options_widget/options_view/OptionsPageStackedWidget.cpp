/*
 * Keeps the option pages in a stack, each wrapped in its own scroll area, and finds them by index
 * or by name. Lookups go through findOptionsPageByIndex(), which unwraps the scroll area, so
 * callers deal with pages only. The name is the key of a page and is unique within the stack.
 */
#include "options_widget/impl/options_widget/options_view/OptionsPageStackedWidget.h"

#include <QDebug>

#include "options_widget/OptionsPage.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace options_widget_impl {

OptionsPageStackedWidget::OptionsPageStackedWidget(QWidget* parent) : QStackedWidget(parent) {}

OptionsPageStackedWidget::~OptionsPageStackedWidget() = default;

// The page needs its title and name before it comes here, since qFatal() ends the program. The
// duplicate test has to precede addWidget(), or the page would find itself. Returns the index in
// the stack.
int OptionsPageStackedWidget::addOptionsPage(OptionsPage* page) {
  const char* className = page->metaObject()->className();
  if (page->title().isEmpty()) qFatal("OptionsPage::title() is empty for %s", className);
  if (page->name().isEmpty()) qFatal("OptionsPage::name() is empty for %s", className);
  if (findOptionsPageByName(page->name())) {
    qFatal("This OptionsDialogBase already contains OptionsPage with the name \"%s\" for %s",
           qPrintable(page->name()), className);
  }
  return addWidget(new MScrollArea(page, this));
}

OptionsPage* OptionsPageStackedWidget::findOptionsPageByIndex(int index) const {
  if (index < 0 || index >= count()) {
    qCritical() << "Invalid options page index:" << index;
    return nullptr;
  }
  auto* area = qobject_cast<QScrollArea*>(widget(index));
  // Null as well for an entry that is no scroll area or holds no options page; optionsPages()
  // leaves such entries out.
  return area ? qobject_cast<OptionsPage*>(area->widget()) : nullptr;
}

OptionsPage* OptionsPageStackedWidget::findOptionsPageByName(const QString& name) const {
  for (OptionsPage* page : optionsPages()) {
    if (page->name() == name) return page;
  }
  return nullptr;
}

QList<OptionsPage*> OptionsPageStackedWidget::optionsPages() const {
  QList<OptionsPage*> pages;
  for (int index = 0; index < count(); ++index) {
    if (OptionsPage* page = findOptionsPageByIndex(index)) pages.append(page);
  }
  return pages;
}

OptionsPage* OptionsPageStackedWidget::currentOptionsPage() const {
  const int index = currentIndex();
  // An empty stack has index -1, which is normal here and must not be logged as an invalid index.
  return index < 0 ? nullptr : findOptionsPageByIndex(index);
}

void OptionsPageStackedWidget::setCurrentOptionsPage(const QString& name) {
  for (int index = 0; index < count(); ++index) {
    OptionsPage* page = findOptionsPageByIndex(index);
    if (page && page->name() == name) {
      setCurrentIndex(index);
      return;
    }
  }
}

QSize OptionsPageStackedWidget::sizeHint() const {
  QSize size(0, 0);
  // Width and height grow separately: pages of 300 by 500 and 450 by 200 give 450 by 500. The hint
  // thus covers every page and does not depend on which one is shown; without pages it is 0 by 0.
  for (const OptionsPage* page : optionsPages()) size = size.expandedTo(page->sizeHint());
  return size;
}

}  // namespace options_widget_impl
