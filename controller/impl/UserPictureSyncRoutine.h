#pragma once
// Brings the stored user pictures up to date beside the text message stage: one checksum over a
// set of users first, then, only when it differs, one request per user. Has no owner and goes
// away when it finishes or when the connection is lost.
#include <QList>

#include "controller/impl/AbstractSyncRoutine.h"

class UserPictureResponse;
class UserPicturesChecksumResponse;

namespace controller_impl {

class UserPictureSyncRoutine : public AbstractSyncRoutine {
  Q_OBJECT

 public:
  UserPictureSyncRoutine(ControllerNeeds* needs, QObject* parent);

 public slots:
  void start() override;

 protected:
  void processResponse(const Response& response) override;

 private slots:
  void onNetworkStateChanged();

 private:
  void process(const UserPicturesChecksumResponse& response);
  void process(const UserPictureResponse& response);
  void doNextUserPictureRequest();

  QList<qint64> m_userIdsToRequest;
  int m_total = 0;
};

}  // namespace controller_impl
