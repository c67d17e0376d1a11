#pragma once
// The row of buttons between the own user's pane and the rooms pile: the unread counter of all
// rooms, then dark mode, meetings, task board, back and forward, the recent rooms and the message
// search, which opens its bar below the row.
#include <QPointer>
#include <QWidget>

class MButton;
class SearchWidget;
class ViewContext;

namespace navigation_pane_impl {

class NavigationHistoryWidget;
class ShowRoomHistoryButton;

class NavigationPaneToolBar : public QWidget {
 public:
  NavigationPaneToolBar(ViewContext* viewContext, QWidget* parent);
  ~NavigationPaneToolBar() override;

  // Null where the later component that makes it is not there.
  QWidget* unreadCounter() const { return m_unreadCounter; }
  // Null without the profile's core actions.
  MButton* darkModeButton() const { return m_darkModeButton; }
  MButton* logButton() const { return m_logButton; }
  MButton* meetingsButton() const { return m_meetingsButton; }
  MButton* taskBoardButton() const { return m_taskBoardButton; }
  ShowRoomHistoryButton* roomHistoryButton() const { return m_roomHistoryButton; }
  NavigationHistoryWidget* navigationHistoryWidget() const { return m_navigationHistoryWidget; }
  MButton* searchButton() const { return m_searchButton; }
  // Null while the search is closed.
  SearchWidget* searchWidget() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onSearchButtonToggled();
  MButton* createActionButton(QAction* action);

  ViewContext* m_viewContext;
  QWidget* m_unreadCounter = nullptr;
  MButton* m_darkModeButton = nullptr;
  MButton* m_logButton = nullptr;
  MButton* m_meetingsButton = nullptr;
  MButton* m_taskBoardButton = nullptr;
  ShowRoomHistoryButton* m_roomHistoryButton = nullptr;
  NavigationHistoryWidget* m_navigationHistoryWidget = nullptr;
  MButton* m_searchButton = nullptr;
  QPointer<SearchWidget> m_searchWidget;
};

}  // namespace navigation_pane_impl
