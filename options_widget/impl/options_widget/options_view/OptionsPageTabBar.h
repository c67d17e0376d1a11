#pragma once
// The page list: one tab per page and group titles between them, top to bottom in the order the
// owner added them. A click asks the owner for permission before the tab becomes current. The
// current page's name is kept in the settings store when the list goes, and the list shows that
// page again when it is next made, unless the owner chose one or the list sits in a carousel.
#include <QString>
#include <QWidget>

class OptionsPage;

namespace options_widget_impl {

class OptionsPageTab;

class OptionsPageTabBar : public QWidget {
  Q_OBJECT

 public:
  explicit OptionsPageTabBar(QWidget* parent);
  ~OptionsPageTabBar() override;

  void addTab(OptionsPage* page);
  void addTitleText(const QString& text);

  OptionsPageTab* currentOptionsPageTab() const;
  OptionsPage* currentOptionsPage() const;
  // No permission is asked. A name no page has deselects every tab.
  void setCurrentTab(const QString& name);
  void setCurrentTabHighlightEnabled(bool enabled);
  // Exact, case-sensitive.
  OptionsPageTab* findTab(const QString& name) const;
  // Null deselects every tab.
  void setOptionsTabSelected(OptionsPageTab* tab);
  QList<OptionsPageTab*> tabs() const;

  // Where the last current page is kept: a group and key of the settings store, for all profiles.
  static const QString SettingsGroup;
  static const QString CurrentOptionsPageKey;

 public slots:
  void onTabClicked(options_widget_impl::OptionsPageTab* clickedTab);
  void recallCurrentOptionsPage();

 signals:
  // A listener sets *allowChange to true to let a click change the tab.
  void changeCurrentTabPermissionRequested(bool* allowChange);
  void currentTabChanged(const QString& optionsPageName);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void relayout();
  void memorizeCurrentOptionsPage();
};

}  // namespace options_widget_impl
