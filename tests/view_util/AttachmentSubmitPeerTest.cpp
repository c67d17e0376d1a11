// The attachment strip hands its files to the controller of a whole profile stack logged in to
// the protocol peer over real TLS: the server is asked for the attachments in tile order, picked
// and pasted files alike, each goes with the message and arrives byte for byte, and the strip
// keeps its tiles and its files for the caller to clear.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "ViewContextFixture.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentState.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/NetworkMessageType.h"
#include "support/OwnTemporaryFolder.h"
#include "view_util/AttachmentPreviewListWidget.h"

namespace attachment_submit_peer_test {

using view_util_test::ViewContextStack;

class AttachmentSubmitPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(files.isValid());
    ASSERT_TRUE(tmp.isValid());
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    textMessageId = peer->store().addTextMessages(kTeamRoom, kAlice, 1, 1'600'000'000'000LL).first();
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    list = new AttachmentPreviewListWidget(stack->viewContext, stack->mainWidget());
    list->setGeometry(0, 0, 480, 140);
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  QString makeFile(const QString& name, const QByteArray& content) {
    const QString path = files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  static QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  QTemporaryDir files;
  test_support::OwnTemporaryFolder tmp;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  AttachmentPreviewListWidget* list = nullptr;
  qint64 textMessageId = 0;
};

TEST_F(AttachmentSubmitPeerTest, TheFilesGoUpInTileOrderWithTheMessageAndTheTilesStay) {
  // Not in name order, and a pasted text between picked files.
  list->addFilesToAttach({makeFile(QStringLiteral("zeta.bin"), QByteArray(3000, 'z'))});
  list->addTextAttachment(QStringLiteral("pasted text"));
  list->addFilesToAttach({makeFile(QStringLiteral("alpha.bin"), QByteArray(2000, 'a'))});
  const QList<QString> paths = list->attachmentFiles();
  ASSERT_EQ(paths.size(), 3);
  QStringList expectedNames;
  for (const QString& path : paths) expectedNames.append(QFileInfo(path).fileName());
  EXPECT_EQ(expectedNames.first(), QStringLiteral("zeta.bin"));
  EXPECT_EQ(expectedNames.last(), QStringLiteral("alpha.bin"));

  list->submitAttachments(textMessageId);

  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::CreateAttachmentRequest) == 3; }));
  QStringList requestedNames;
  for (const auto& message : peer->receivedMessages(NetworkMessageType::CreateAttachmentRequest)) {
    const auto& request = static_cast<const CreateAttachmentRequest&>(*message);
    EXPECT_EQ(request.textMessageId(), textMessageId);
    requestedNames.append(request.fileName());
  }
  EXPECT_EQ(requestedNames, expectedNames);

  // Each arrives whole, with the message it was submitted for.
  ASSERT_TRUE(waitUntil(
      [&] {
        const QList<Attachment> stored = peer->store().attachmentsOfRoom(kTeamRoom);
        if (stored.size() != 3) return false;
        for (const Attachment& attachment : stored) {
          if (attachment.attachmentState() != AttachmentState(AttachmentState::ReadyForDownloadFromServerToClient))
            return false;
        }
        return true;
      },
      20'000));
  for (const Attachment& attachment : peer->store().attachmentsOfRoom(kTeamRoom)) {
    SCOPED_TRACE(attachment.fileName().toStdString());
    EXPECT_EQ(attachment.textMessageId(), textMessageId);
    const qsizetype index = expectedNames.indexOf(attachment.fileName());
    ASSERT_GE(index, 0);
    EXPECT_TRUE(peer->attachmentContent(attachment.attachmentId()) == contentOf(paths.at(index)));
  }

  // Clearing is the caller's business; the files stay for uploads still reading them.
  EXPECT_EQ(list->attachmentFiles(), paths);
  for (const QString& path : paths) EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

}  // namespace attachment_submit_peer_test
