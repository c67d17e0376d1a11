#pragma once
// The strip at the top of the navigation pane: the user's own picture, the small buttons (the
// synchronisation spinner, camera shots, options, main menu) and the presence button, which shows
// the presence while logged in and the connection state otherwise. The strip turns reddish while
// the user talks into any room over the intercom.
#include <QWidget>

#include "model_types/PresenceStatus.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mmenu/MMenu.h"

class MAction;
class MLabel;
class ModelEvent;
class SvgIconWidget;
class UserPictureWidget;
class ViewContext;

namespace navigation_pane_impl {

class MyPresenceStatusButton;
class MyUserPaneButtonsBar;

class MyUserPane : public QWidget {
  Q_OBJECT

 public:
  MyUserPane(ViewContext* viewContext, QWidget* parent);

  UserPictureWidget* pictureWidget() const { return m_pictureWidget; }
  MyPresenceStatusButton* presenceStatusButton() const { return m_presenceStatusButton; }
  MyUserPaneButtonsBar* buttonsBar() const { return m_buttonsBar; }

 public slots:
  void onModelEvent(const ModelEvent& event);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ViewContext* m_viewContext;
  UserPictureWidget* m_pictureWidget;
  MyPresenceStatusButton* m_presenceStatusButton;
  MyUserPaneButtonsBar* m_buttonsBar;
};

class MyUserPaneButtonsBar : public QWidget {
 public:
  MyUserPaneButtonsBar(ViewContext* viewContext, QWidget* parent);
};

class MyUserPaneButtonsBarButton : public MButton {
 public:
  MyUserPaneButtonsBarButton(QAction* action, QWidget* parent);
};

class MyPresenceStatusButton : public QWidget {
  Q_OBJECT

 public:
  MyPresenceStatusButton(ViewContext* viewContext, QWidget* parent);

  SvgIconWidget* iconWidget() const { return m_iconWidget; }
  MLabel* label() const { return m_label; }

 public slots:
  void onModelEvent(const ModelEvent& event);
  void onNetworkStateChanged();
  void onClicked();
  void refresh();

 private:
  ViewContext* m_viewContext;
  SvgIconWidget* m_iconWidget;
  MLabel* m_label;
};

class MyPresenceStatusContextMenu : public MMenu {
  Q_OBJECT

 public:
  static void popup(ViewContext* viewContext);

  MyPresenceStatusContextMenu(ViewContext* viewContext, QWidget* parent);
  MAction* addSetPresenceStatusAciton(const PresenceStatus& status);

 public slots:
  void onActionTriggered();

 private:
  ViewContext* m_viewContext;
};

}  // namespace navigation_pane_impl
