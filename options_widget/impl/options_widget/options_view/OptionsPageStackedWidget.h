#pragma once
// The pages of the options window, one shown at a time, each inside a scroll area of its own, in
// the order they were added. It owns the scroll areas and through them the pages.
#include <QList>
#include <QStackedWidget>

class OptionsPage;

namespace options_widget_impl {

class OptionsPageStackedWidget : public QStackedWidget {
 public:
  explicit OptionsPageStackedWidget(QWidget* parent);
  ~OptionsPageStackedWidget() override;

  // A page without title or name, or with the name of a page already here, is a programming
  // error that ends the process. The first page becomes the current one.
  int addOptionsPage(OptionsPage* page);
  OptionsPage* findOptionsPageByIndex(int index) const;
  OptionsPage* findOptionsPageByName(const QString& name) const;
  QList<OptionsPage*> optionsPages() const;
  OptionsPage* currentOptionsPage() const;
  // A name no page has changes nothing.
  void setCurrentOptionsPage(const QString& name);

  // The largest width and the largest height among the pages' own size hints.
  QSize sizeHint() const override;
};

}  // namespace options_widget_impl
