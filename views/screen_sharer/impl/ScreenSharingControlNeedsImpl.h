#pragma once
// The sharer's side of the sharing control's host interface: the room's other users as viewers,
// and the set of viewers allowed to control the shared screen, which the server learns after
// every change and every login.
#include "core/prime/FlatSet.h"
#include "views/screen_sharing_gui/ScreenSharingControlNeeds.h"

class EngineEvent;
class UserPictureCache;
class ViewContext;

namespace screen_sharer_impl {

class ScreenSharingControlNeedsImpl : public ScreenSharingControlNeeds {
  Q_OBJECT

 public:
  ScreenSharingControlNeedsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent);

  ScreenViewerUser screenViewerUser(qint64 userId) const override;
  QList<ScreenViewerUser> screenViewerUsers() const override;
  // Granting needs a member of the room other than the user; withdrawing always proceeds.
  bool setRemoteControlEnabledForScreenViewerUser(qint64 userId, bool isEnabled) override;

  const FlatSet<qint64>& remoteControlEnabledUserIds() const { return m_remoteControlEnabledUserIds; }
  // Empties the set and tells the server.
  void disableRemoteControlForAllUsers();
  // Whether the user is one of the room's members other than the user of this profile.
  bool isViewerInRoom(qint64 userId) const;

  // 24 x 24 units, round, at ratio 2.
  static QImage userPicture(UserPictureCache* cache, qint64 userId);

 signals:
  // A viewer who held a grant is no member of the room any more; the grant is already withdrawn.
  void remoteControlEnabledViewerLeft(qint64 userId);

 private:
  void sendRequest();
  void onNetworkStateChanged();
  void onEngineEvent(const EngineEvent& event);
  void emitViewerUserChangedChecked(qint64 userId);
  // Drops the grant of a viewer who is gone, telling the server and the sharer.
  void withdrawGrantOfLeaver(qint64 userId);

  qint64 m_roomId;
  ViewContext* m_viewContext;
  FlatSet<qint64> m_remoteControlEnabledUserIds;
};

}  // namespace screen_sharer_impl
