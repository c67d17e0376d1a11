// Who my user is once the server has told: a login whose id differs from the one known before it
// (the stored record's, or none over a new database) is announced, and the server's id wins.
#ifdef QUELDA_HAS_PEER

#include "ModelFixture.h"
#include "model/MyUserWatcher.h"
#include "network/NetworkState.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"

namespace {


}  // namespace

class MyUserLoginTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    m_peer = std::make_unique<ProtocolPeer>();
    answerPingTimesRequests(*m_peer);
    ASSERT_TRUE(m_peer->start());
    m_peer->addAccount(QStringLiteral("me"), kPassword, 501);
  }
  void TearDown() override {
    ModelFixture::TearDown();
    m_peer.reset();
  }
  void useThePeer() {
    m_needs->loginSettings =
        UserLoginSettings(m_peer->serverAddress().host(), m_peer->serverAddress().port(), QStringLiteral("me"), kPassword);
  }
  bool logIn() {
    m_network->login();
    return waitUntil([this] { return m_network->isLoggedIn(); });
  }

  PeerAuthorityTrust m_authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> m_peer;
};

TEST_F(MyUserLoginTest, TheServersIdWinsAndIsAnnouncedOnLoginUnlessTheStoredRecordHasIt) {
  const struct {
    const char* name;
    qint64 storedId;  // -1: nothing stored under the login name
    int announced;
  } cases[] = {{"stored id differs", 7, 1}, {"stored id agrees", 501, 0}, {"nothing stored", -1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetProfile();
    useThePeer();
    if (c.storedId != -1) createUser(c.storedId, QStringLiteral("me"));
    createModel();
    EXPECT_EQ(model()->myUserId(), c.storedId);
    ASSERT_TRUE(logIn());
    EXPECT_EQ(countOf(ModelEventType::MyUserIdChanged), c.announced);
    EXPECT_EQ(model()->myUserId(), 501);
    m_network->logout();
    // The server's id is held until the connection has ended, not merely while logging out.
    ASSERT_TRUE(waitUntil([this] { return m_network->networkState() == NetworkState::Offline; }));
    EXPECT_EQ(model()->myUserId(), c.storedId);
  }
}

#endif
