#pragma once
// The live state of one profile above its engine: what exists only while the client runs (runtime
// users and rooms, typing, intercom, downloads, the unread summary, the navigation history, my
// sessions and the users' ping times), announced as one stream of model events. GUI thread only;
// every connection is direct, so modelEvent reaches each receiver before the changing call returns.
#include <QObject>
#include <QPointer>
#include <QString>

#include "model/ModelConfig.h"
#include "model_types/PingTimes.h"
#include "model_types/User.h"
#include "model_types/UserIntercomSummary.h"
#include "model_types/UserSessionInfoList.h"

class AttachmentDownloaderPool;
class AttachmentUploadProgressPool;
class Engine;
class EngineEvent;
class ModelEvent;
class MyUserWatcher;
class NavigationHistory;
class Network;
class RoomPool;
class RoomsDisplayNamesWatcher;
class UnreadTextMessagesSummary;
class UnreadTextMessagesSummaryWatcher;
class UserPool;

namespace model_impl {
class MyRoomsOrder;
class OnlineUsersWatcherIndex;
class RoomIntercomSummaryWatcherIndex;
class RoomDisplayNameWatcherIndex;
}

class Model : public QObject {
  Q_OBJECT

 public:
  // Takes the engine as its child; the network is not owned. Made without a parent: the host
  // re-parents it.
  Model(const QString& userName, const ModelConfig& config, Engine* engine, Network* network);
  ~Model() override;

  // The name the profile logs in with: it identifies my user before the server gives my id.
  const QString& userName() const { return m_userName; }
  const ModelConfig& modelConfig() const { return m_modelConfig; }
  // A folder the user picked to save an attachment into: downloads may write there from now on.
  void allowDownloadDirPath(const QString& dirPath);
  Engine* engine() const { return m_engine; }
  Network* network() const { return m_network; }
  MyUserWatcher* myUserWatcher() const { return m_myUserWatcher; }
  UserPool* userPool() const { return m_userPool; }
  RoomPool* roomPool() const { return m_roomPool; }
  AttachmentUploadProgressPool* attachmentUploadProgressPool() const { return m_attachmentUploadProgressPool; }
  AttachmentDownloaderPool* attachmentDownloaderPool() const { return m_attachmentDownloaderPool; }
  UnreadTextMessagesSummaryWatcher* unreadTextMessagesSummaryWatcher() const {
    return m_unreadTextMessagesSummaryWatcher;
  }
  NavigationHistory* navigationHistory() const { return m_navigationHistory; }
  // The model's own plumbing, for its watchers.
  model_impl::OnlineUsersWatcherIndex* onlineUsersWatcherIndex() const { return m_onlineUsersWatcherIndex; }
  model_impl::MyRoomsOrder* myRoomsOrder() const { return m_myRoomsOrder; }
  model_impl::RoomIntercomSummaryWatcherIndex* roomIntercomSummaryWatcherIndex() const {
    return m_roomIntercomSummaryWatcherIndex;
  }
  model_impl::RoomDisplayNameWatcherIndex* roomDisplayNameWatcherIndex() const { return m_roomDisplayNameWatcherIndex; }

  // -1 while unknown. Not cached: asks the network and, before login, the engine.
  qint64 myUserId() const;
  // Null while my id is unknown or my user is not stored.
  User myUser() const;
  // The room's name as my user sees it (a private room is named after the other user).
  QString roomDisplayName(qint64 roomId) const;
  // False, with a log line, for a message that is not stored.
  bool isMyTextMessage(qint64 textMessageId) const;
  // A recount the engine has asked for is done first.
  const UnreadTextMessagesSummary& unreadTextMessagesSummary() const;
  // My intercom switches over all runtime rooms; null until first worked out.
  const UserIntercomSummary& masterUserIntercomSummary() const { return m_masterUserIntercomSummary; }
  const PingTimes& pingTimes() const { return m_pingTimes; }
  const UserSessionInfoList& userSessionInfoList() const { return m_userSessionInfoList; }

  // Both announce a change only when the value differs.
  void setUserSessionInfoList(const UserSessionInfoList& list);
  void setPingTimes(const PingTimes& pingTimes);

  void onLoggedIn();
  // Resets what only the server keeps current: presence, snapshots and intercom summaries of the
  // runtime users, the rooms' remote-control summaries and my session list.
  void onLoggedOut();
  void updateMyUserIntercomSummary();

 signals:
  void modelEvent(const ModelEvent& event);

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onModelEvent(const ModelEvent& event);

 private:
  QString m_userName;
  ModelConfig m_modelConfig;
  Engine* m_engine = nullptr;
  Network* m_network = nullptr;
  MyUserWatcher* m_myUserWatcher = nullptr;
  UserPool* m_userPool = nullptr;
  RoomPool* m_roomPool = nullptr;
  AttachmentUploadProgressPool* m_attachmentUploadProgressPool = nullptr;
  AttachmentDownloaderPool* m_attachmentDownloaderPool = nullptr;
  UnreadTextMessagesSummaryWatcher* m_unreadTextMessagesSummaryWatcher = nullptr;
  UserIntercomSummary m_masterUserIntercomSummary;
  PingTimes m_pingTimes;
  UserSessionInfoList m_userSessionInfoList;
  NavigationHistory* m_navigationHistory = nullptr;
  model_impl::OnlineUsersWatcherIndex* m_onlineUsersWatcherIndex = nullptr;
  model_impl::MyRoomsOrder* m_myRoomsOrder = nullptr;
  model_impl::RoomIntercomSummaryWatcherIndex* m_roomIntercomSummaryWatcherIndex = nullptr;
  model_impl::RoomDisplayNameWatcherIndex* m_roomDisplayNameWatcherIndex = nullptr;
  // The engine's, kept once found: a filter over every room asks for every room's name, and
  // finding the watcher among the engine's children each time cost more than the name.
  mutable QPointer<RoomsDisplayNamesWatcher> m_roomsDisplayNamesWatcher;
};
