#pragma once
// The base of every user action of a profile that a permission gates or that sends a request to
// the server. While its permission watcher says no, the action is disabled and, unless told
// otherwise, hidden; it looks again whenever the permission changes, when the network logs in or
// out, and once on the turn of the event loop after it was made (when the subclass has set its
// watcher and flags). Triggered with a stored request, it sends that request as the user's, with
// itself as the source. Subclasses store a request, or override onTriggered() to open a dialog or
// a confirmation box; isPermissionGranted() and refresh() may add conditions or state of their
// own.
//
// The action must go before its view context. GUI thread only.
#include <QString>

#include <memory>

#include "look/SvgIcon.h"
#include "widgets/maction/MAction.h"

class ModelEvent;
class PermissionWatcher;
class Request;
class ViewContext;

class InteractiveAction : public MAction {
 public:
  InteractiveAction(const SvgIcon& icon, const QString& text, ViewContext* viewContext, QObject* parent);
  InteractiveAction(const SvgIcon& icon, ViewContext* viewContext, QObject* parent);
  InteractiveAction(const QString& text, ViewContext* viewContext, QObject* parent);
  InteractiveAction(ViewContext* viewContext, QObject* parent);
  ~InteractiveAction() override;

  ViewContext* viewContext() const { return m_viewContext; }
  // Null until set.
  PermissionWatcher* permissionWatcher() const { return m_permissionWatcher; }
  bool isHideWhenDenied() const { return m_isHideWhenDenied; }
  // The copy sent when triggered; null when none is stored.
  const Request* request() const { return m_request.get(); }

  // Only the first watcher counts (callers make it a child of the action); null leaves room for a
  // later one. Refreshes at once.
  void setPermissionWatcher(PermissionWatcher* watcher);
  // Keeps a copy of its own.
  void setRequest(const Request& request);
  // False: a denied action stays visible, disabled.
  void setHideWhenDenied(bool hideWhenDenied);

  // Granted when there is no watcher.
  virtual bool isPermissionGranted() const;
  virtual void refresh();
  // Sends the stored request, if any; the response is not followed here.
  virtual void onTriggered();

  // Follows a change of my user id with the watcher's requester.
  void onModelEvent(const ModelEvent& event);

 private:
  ViewContext* m_viewContext;
  PermissionWatcher* m_permissionWatcher = nullptr;
  bool m_isHideWhenDenied = true;
  std::shared_ptr<const Request> m_request;
};
