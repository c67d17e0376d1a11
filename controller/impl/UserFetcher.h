#pragma once
// Loads users from the server in chunks of at most 100, one request at a time, and stores them.
#include <QObject>

#include "core/prime/FlatSet.h"

class ControllerNeeds;
class Response;
class User;

namespace controller_impl {

class UserFetcher : public QObject {
  Q_OBJECT

 public:
  static constexpr int MaxIdsPerRequest = 100;

  UserFetcher(const FlatSet<qint64>& userIds, ControllerNeeds* needs, QObject* parent);

  void startAndDeleteWhenFinished();

 signals:
  void finished();

 public slots:
  void doNextRequest();
  void onResponse(const Response& response);

 private:
  void createOrUpdateUser(const User& user);
  void setTemporaryRandomUsername(qint64 userId);

  FlatSet<qint64> m_userIds;
  ControllerNeeds* m_needs;
};

}  // namespace controller_impl
