#pragma once
// The room list on the left and one room beside it. Every room shown once keeps its page, so
// going back to a room shows it as it was left; a room whose view meets a damaged database as it
// is built gets a page that says so.
#include <QStackedWidget>

#include "app/ui_scheme_widget/impl/UiSchemeWidgetImpl.h"
#include "widgets/splitter_widget/SplitterWidget.h"

class EngineEvent;
class ProfileUpdatedEvent;
class ShowRoomWidgetSpec;

namespace ui_scheme_widget_impl {

class SingleUiSchemeStackedWidget : public QStackedWidget {
 public:
  // The layout is asked whether its owner takes damage met while a room's view is built.
  SingleUiSchemeStackedWidget(const UiSchemeWidget* uiSchemeWidget, ViewContext* viewContext, QWidget* parent);

  // The shown room's widget; null while no room is shown.
  RoomWidget* currentRoomWidget() const;
  RoomWidget* findRoomWidgetByRoomId(qint64 roomId) const;

  // Makes the room current (the profile update that follows shows it) and scrolls its widget,
  // when it has one already, to the first unread message.
  void showUnreadTextMessages(qint64 roomId);

 private:
  void setCurrentWidgetFromConfig();
  // -1 or a room missing from the local data shows no room.
  void showRoomWidget(qint64 roomId);
  void showNoRoom();
  RoomWidget* getOrCreateRoomWidget(qint64 roomId);
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow);
  void onEngineEvent(const EngineEvent& event);

  const UiSchemeWidget* m_uiSchemeWidget;
  ViewContext* m_viewContext;
  // QStackedWidget cannot hold pages with none current: this empty page stands for "no room".
  QWidget* m_noRoomPage;
};

class SingleUiSchemeSplitter : public SplitterWidget {
 public:
  SingleUiSchemeSplitter(const UiSchemeWidget* uiSchemeWidget, ViewContext* viewContext, QWidget* parent);

  SingleUiSchemeStackedWidget* stackedWidget() const { return m_stackedWidget; }

 protected:
  bool event(QEvent* event) override;

 private:
  void storeNavigationPaneWidth();
  void followNavigationPaneMinimumWidth();

  ViewContext* m_viewContext;
  SingleUiSchemeStackedWidget* m_stackedWidget;
};

class SingleUiSchemeWidget : public UiSchemeWidgetImpl {
  Q_OBJECT

 public:
  SingleUiSchemeWidget(ViewContext* viewContext, QWidget* parent);
  ~SingleUiSchemeWidget() override;

  UiSchemeType uiSchemeType() const override { return UiSchemeType::Single; }
  QWidget* findRoomWidget(qint64 roomId) const override;

  SingleUiSchemeSplitter* splitter() const { return m_splitter; }

 private:
  SingleUiSchemeSplitter* m_splitter;
};

}  // namespace ui_scheme_widget_impl
