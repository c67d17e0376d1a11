#pragma once
// The confirmation step in front of a request that deletes or changes shared data: a confirmation
// box that sends its stored request as the user's (with the view context as the source) only
// when the user confirms. Yes also waits for the permission of the box's own copy of the action's
// watcher, so a permission lost while the box is open disables it. The box is made without a
// parent and popped up with ViewContext::popup(); it deletes itself after either answer.
#include <memory>

#include "widgets/mconfirmation_box/MConfirmationBox.h"

class PermissionWatcher;
class Request;
class RequestWatcher;
class ViewContext;

class InteractiveConfirmationBox : public MConfirmationBox {
  Q_OBJECT

 public:
  // The watcher (may be null) is cloned, not taken over: the box follows its own copy.
  InteractiveConfirmationBox(const QString& title, const QString& text, const PermissionWatcher* permissionWatcher,
                             ViewContext* viewContext);
  ~InteractiveConfirmationBox() override;

  ViewContext* viewContext() const { return m_viewContext; }
  // The box's own copy; null without one.
  PermissionWatcher* permissionWatcher() const { return m_permissionWatcher; }
  // Keeps a copy of its own; may replace the request while the box is shown.
  void setRequest(const Request& request);

 public slots:
  // Yes is enabled while the permission is granted (or there is no watcher) and the box is
  // pre-confirmed.
  void refresh() override;
  // Sends the stored request once, if any, and hands its watcher to onRequestSent().
  void onConfirmed();

 protected:
  // For subclasses that follow the response of the request just sent.
  virtual void onRequestSent(RequestWatcher* watcher);

 private:
  PermissionWatcher* m_permissionWatcher;
  ViewContext* m_viewContext;
  std::shared_ptr<const Request> m_request;
};
