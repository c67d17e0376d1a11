#pragma once
// The profile tabs' strip, its "+" button and a tab's context menu.
#include <QTabBar>

#include "widgets/mbutton/MButton.h"
#include "widgets/mmenu/MMenu.h"

class CentralTabWidget;
class MainWidget;
class Profile;
class QContextMenuEvent;
class WelcomeWidget;

namespace app_impl {

class MainWindowTabBar;

// Opens a profile that has no tab. Hidden until the client has the menu of such profiles.
class NewTabButton : public MButton {
  Q_OBJECT

 public:
  explicit NewTabButton(MainWindowTabBar* tabBar);

  bool eventFilter(QObject* object, QEvent* event) override;
  void adjustGeometry();

 private slots:
  void onClicked();

 private:
  MainWindowTabBar* m_tabBar;
};

class MainWindowTabBar : public QTabBar {
  Q_OBJECT

 public:
  explicit MainWindowTabBar(CentralTabWidget* tabWidget);

  NewTabButton* newTabButton() const { return m_newTabButton; }
  // The last tab without the part the "+" button covers.
  QRect tabGeometry(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize tabSizeHint(int index) const override;
  void tabInserted(int index) override;
  void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;

 private:
  int newTabButtonWidth() const;

  CentralTabWidget* m_tabWidget;
  NewTabButton* m_newTabButton;
};

class CentralTabWidgetContextMenu : public MMenu {
  Q_OBJECT

 public:
  static void popup(CentralTabWidget* tabWidget, QContextMenuEvent* event);

  explicit CentralTabWidgetContextMenu(MainWidget* mainWidget);
  explicit CentralTabWidgetContextMenu(WelcomeWidget* welcomeWidget);

  void addTitle(Profile* profile);
  void addCloseProfileAction(Profile* profile);
};

}  // namespace app_impl
