#pragma once
// The state of one user that a decorated picture shows, gathered on the GUI thread so that the
// drawing task never reads the engine or the model.
#include <QList>
#include <QSize>

#include "look/DpiInfo.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserIntercomSummary.h"
#include "model_types/UserStatus.h"
#include "views/user_picture_kit/UserPictureOptions.h"

namespace user_picture_feeder_impl {

class DrawUserPictureTaskOptions {
 public:
  DrawUserPictureTaskOptions(const QSize& size, const DpiInfo& dpiInfo, qint64 roomId, qint64 userId,
                             qint64 myUserId, const UserPictureOptions& userPictureOptions,
                             const UserIntercomSummary& userIntercomSummary, const QList<QList<short>>& pingTimes,
                             const UserStatus& userStatus, const PresenceStatus& presenceStatus, bool isAdmin,
                             bool isModerator)
      : m_size(size),
        m_dpiInfo(dpiInfo),
        m_roomId(roomId),
        m_userId(userId),
        m_myUserId(myUserId),
        m_userPictureOptions(userPictureOptions),
        m_userIntercomSummary(userIntercomSummary),
        m_pingTimes(pingTimes),
        m_userStatus(userStatus),
        m_presenceStatus(presenceStatus),
        m_isAdmin(isAdmin),
        m_isModerator(isModerator) {}

  // The widget's contents size in logical pixels.
  QSize m_size;
  DpiInfo m_dpiInfo;
  qint64 m_roomId;
  qint64 m_userId;
  qint64 m_myUserId;
  UserPictureOptions m_userPictureOptions;
  UserIntercomSummary m_userIntercomSummary;
  QList<QList<short>> m_pingTimes;
  UserStatus m_userStatus;
  PresenceStatus m_presenceStatus;
  bool m_isAdmin;
  bool m_isModerator;
};

}  // namespace user_picture_feeder_impl
