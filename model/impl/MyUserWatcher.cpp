#include "model/MyUserWatcher.h"

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "model/ModelEvents.h"
#include "model_types/User.h"
#include "network/Network.h"

MyUserWatcher::MyUserWatcher(const QString& userName, Engine* engine, Network* network, QObject* parent)
    : QObject(parent), m_userName(userName), m_engine(engine), m_network(network) {
  if (m_network)
    connect(m_network, &Network::networkStateChanged, this, &MyUserWatcher::onNetworkStateChanged,
            Qt::DirectConnection);
}

qint64 MyUserWatcher::myUserId() const {
  if (m_network && m_network->myUserId() != -1)
    return m_network->myUserId();
  return storedUserId();
}

qint64 MyUserWatcher::storedUserId() const {
  const User user = m_engine->userEngine()->findUserByUserName(m_userName);
  return user.isNull() ? -1 : user.userId();
}

User MyUserWatcher::myUser() const {
  return m_engine->userEngine()->findUserByUserId(myUserId());
}

void MyUserWatcher::onNetworkStateChanged() {
  if (!m_network || !m_network->isLoggedIn())
    return;
  // Before the login my id was the stored record's, or unknown over a new database, whose record
  // only the synchronisation brings: whatever was set up with that id must hear the server's.
  if (storedUserId() != m_network->myUserId())
    emit modelEvent(MyUserIdChangedModelEvent());
}

#include "model/moc_MyUserWatcher.cpp"
