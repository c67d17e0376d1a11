#pragma once
// The options window of one profile: the page list on the left, the current page with its
// buttons on the right, or the two as slides of a carousel when the window is narrow. It loads
// every page when it is first shown and whenever the application-wide settings change, saves the
// pages that report changes (at once, or on Apply for pages that wait for it), and asks Save or
// Don't Save before the user leaves a page with unsaved changes.
#include <QList>
#include <QWidget>

class CarouselWidget;
class OptionsPage;
class Profile;

namespace options_widget_impl {

class OptionsPageTabBarScrollArea;
class OptionsPageView;

class OptionsWidgetImpl : public QWidget {
  Q_OBJECT

 public:
  OptionsWidgetImpl(Profile* profile, QWidget* parent);
  ~OptionsWidgetImpl() override;

  Profile* profile() const { return m_profile; }
  OptionsPageTabBarScrollArea* tabList() const { return m_tabList; }
  OptionsPageView* pageView() const { return m_pageView; }
  // Null unless in carousel mode.
  CarouselWidget* carousel() const { return m_carousel; }

  void addOptionsPage(OptionsPage* page);
  void addTitleText(const QString& text);
  void setCurrentOptionsPage(const QString& name);

  void apply();
  // True when the current page may be left; otherwise shows the unsaved-changes box.
  bool checkUnsavedChanges();
  QList<OptionsPage*> optionsPagesWithUnsavedChanges() const;
  bool isAutoApplyEnabled(OptionsPage* page) const;
  void updateWindowTitle();

  bool eventFilter(QObject* watched, QEvent* event) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  void onChangeCurrentTabPermissionRequested(bool* allowChange);
  void onCurrentTabChanged(const QString& optionsPageName);
  void onOkButtonClicked();
  void load();
  void onHasUnsavedChangesToggled();
  void onProfileDeleted(Profile* deletedProfile);
  void onCarouselWidgetLeaveCurrentEvent(bool* allow);
  void onUnsavedDialogDone(bool isSaveRequested);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void adjustButtons();
  void relayoutControls();
  void setCarouselModeEnabled(bool enabled);
  void enterCarouselMode();
  void leaveCarouselMode();
  void setHostTitleBarVisible(bool visible);
  // The page that the user is on: the page list's current one, else the page shown.
  OptionsPage* pageBeingLeft() const;

  Profile* m_profile;
  OptionsPageTabBarScrollArea* m_tabList;
  OptionsPageView* m_pageView;
  CarouselWidget* m_carousel = nullptr;
  bool m_isSwitchingCarouselMode = false;
};

}  // namespace options_widget_impl
