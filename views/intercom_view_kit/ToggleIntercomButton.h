#pragma once
// A room's round intercom button. Checking it opens the room's intercom tool bar in a floating
// panel under the button (turning listen and watch video on when every switch was off);
// unchecking it closes the panel and turns every switch off. It hides itself while my user may
// not use the room's intercom.
#include <QPointer>

#include "widgets/mbutton/MButton.h"

class CanUseIntercomPermissionWatcher;
class IntercomState;
class ModelEvent;
class ViewContext;

namespace intercom_view_kit_impl {
class IntercomToolBarOverlay;
}

class ToggleIntercomButton : public MButton {
 public:
  // overlayHost: the widget over which the panel opens; it must outlive the button.
  ToggleIntercomButton(qint64 roomId, ViewContext* context, QWidget* overlayHost, QWidget* parent);
  ~ToggleIntercomButton() override;

  // Null for a room my user is no member of.
  IntercomState* intercomState() const;
  // Null while closed.
  intercom_view_kit_impl::IntercomToolBarOverlay* panel() const;

  void refresh();
  void onCanUseIntercomPermissionChanged();
  void onModelEvent(const ModelEvent& event);

 private:
  qint64 m_roomId;
  ViewContext* m_context;
  QPointer<QWidget> m_overlayHost;
  QPointer<QWidget> m_panel;
  CanUseIntercomPermissionWatcher* m_permissionWatcher;
};
