// The model event kinds and their texts.
#include <gtest/gtest.h>

#include <QMetaType>
#include <QVariant>

#include <functional>

#include "model/ModelEvents.h"
#include "model_types/AttachmentDownloadTask.h"
#include "support/LogCapture.h"


TEST(ModelEventTypeTest, NamesFollowTheFixedNumbersAndAnUnlistedNumberIsLoggedAndNamedByItsValue) {
  const struct {
    int value;
    const char* name;
  } cases[] = {
      {0, "CameraSnapshotChangedModelEvent"},   {1, "VideoFrameChangedModelEvent"},
      {2, "AttachmentUploadCreatedModelEvent"}, {5, "AttachmentChecksumCalculationProgressModelEvent"},
      {10, "UnreadTextMessagesSummaryChangedModelEvent"},
      {17, "MyUserIdChangedModelEvent"},        {19, "MyUserIntercomSummaryChangedEvent"},
      {25, "RoomRemoteControlSummaryChangedModelEvent"},
      {28, "CUserCreatedModelEvent"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(ModelEventType(ModelEventType::Value(c.value)).name(), QString::fromLatin1(c.name)) << c.value;
    EXPECT_FALSE(log.contains(QtCriticalMsg, "Unexpected m_value:"));
  }
  for (int unlisted : {18, 40}) {
    LogCapture log;
    EXPECT_EQ(ModelEventType(ModelEventType::Value(unlisted)).name(), QString::number(unlisted));
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value:"));
  }
}

TEST(ModelEventTest, TextsOfTheThreeForms) {
  const UserIntercomSummary oldSummary(5, {1}, {2}, {}, {});
  const UserIntercomSummary newSummary(5, {1}, {2}, {7}, {});
  const struct {
    std::function<QString()> text;
    QString expected;
  } cases[] = {
      {[] { return MyUserIdChangedModelEvent().toString(); }, "MyUserIdChangedModelEvent[..]"},
      {[] { return PresenceStatusChangedModelEvent(3, PresenceStatus::Away, PresenceStatus::Offline).toString(); },
       "PresenceStatusChangedModelEvent[..]"},
      {[] { return MyUserIntercomSummaryChangedEvent().toString(); }, "MyUserIntercomSummaryChangedEvent[..]"},
      {[] { return LocalTypingStateModelEvent(5, 12, true, -1).toString(); },
       "LocalTypingStateModelEvent[m_userId=5, m_roomId=12, m_isTyping=true, m_editingTextMessageId=-1]"},
      {[] { return RemoteTypingStateModelEvent(6, 13, false, 44).toString(); },
       "RemoteTypingStateModelEvent[m_userId=6, m_roomId=13, m_isTyping=false, m_editingTextMessageId=44]"},
      {[] { return RoomRemoteControlSummaryChangedModelEvent(9).toString(); },
       "RoomRemoteControlSummaryChangedModelEvent[m_roomId=9]"},
      {[] { return CameraSnapshotChangedModelEvent(8).toString(); },
       "virtual QString CameraSnapshotChangedModelEvent[m_userId=8]"},
      {[] { return AttachmentDownloadProgressModelEvent(4, 100, 2000).toString(); },
       "virtual QString AttachmentDownloadProgressModelEvent[m_attachmentId=4, m_bytesDownloaded=100, m_bytesTotal=2000]"},
      {[] { return AttachmentDownloaderDeletedModelEvent(11).toString(); },
       "virtual QString AttachmentDownloaderDeletedModelEvent[m_attachmentId=11]"},
      {[&] { return UserIntercomSummaryChangedModelEvent(5, newSummary, oldSummary).toString(); },
       "virtual QString UserIntercomSummaryChangedModelEvent[m_userId=5, m_userIntercomSummary=" + newSummary.toString() +
           ", m_oldUserIntercomSummary=" + oldSummary.toString() + ", m_affectedRoomIds={7}]"},
      {[] { return OpenAttachmentFileRequestedModelEvent(AttachmentDownloadTask()).toString(); },
       "virtual QString OpenAttachmentFileRequestedModelEvent[m_attachmentDownloadTask=" +
           AttachmentDownloadTask().toString() + "]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text(), c.expected);
}

TEST(ModelEventTest, ASummaryChangeNamesTheRoomsWhosePlaceDiffersInAnyOfTheFourSets) {
  const struct {
    UserIntercomSummary oldSummary;
    UserIntercomSummary newSummary;
    FlatSet<qint64> affected;
  } cases[] = {
      {UserIntercomSummary(5, {1}, {}, {}, {}), UserIntercomSummary(5, {1}, {}, {7}, {}), {7}},
      {UserIntercomSummary(5, {1, 2}, {3}, {}, {4}), UserIntercomSummary(5, {2}, {}, {}, {4, 6}), {1, 3, 6}},
      {UserIntercomSummary(5, {1}, {1}, {1}, {1}), UserIntercomSummary(5, {1}, {1}, {1}, {1}), {}},
      {UserIntercomSummary(), UserIntercomSummary(5, {}, {8}, {}, {}), {8}},
  };
  for (const auto& c : cases) {
    const UserIntercomSummaryChangedModelEvent event(5, c.newSummary, c.oldSummary);
    EXPECT_EQ(event.m_affectedRoomIds, c.affected) << event.toString().toStdString();
    EXPECT_EQ(event.m_userIntercomSummary, c.newSummary);
    EXPECT_EQ(event.m_oldUserIntercomSummary, c.oldSummary);
    EXPECT_EQ(event.type(), ModelEventType::UserIntercomSummaryChanged);
  }
}

TEST(ModelEventTest, EachClassCarriesItsFixedType) {
  EXPECT_EQ(CameraSnapshotChangedModelEvent(1).type(), ModelEventType(ModelEventType::Value(0)));
  EXPECT_EQ(AttachmentProgressUpdatedModelEvent(1).type(), ModelEventType(ModelEventType::Value(4)));
  EXPECT_EQ(UnreadTextMessagesSummaryChangedModelEvent().type(), ModelEventType(ModelEventType::Value(10)));
  EXPECT_EQ(IntercomStateChangedModelEvent(1).type(), ModelEventType(ModelEventType::Value(14)));
  EXPECT_EQ(MyUserIntercomSummaryChangedEvent().type(), ModelEventType(ModelEventType::Value(19)));
  EXPECT_EQ(OpenAttachmentFileRequestedModelEvent(AttachmentDownloadTask()).type(), ModelEventType(ModelEventType::Value(22)));
  EXPECT_EQ(TextMessageSearchChangedModelEvent(1, 2, 3).type(), ModelEventType(ModelEventType::Value(23)));
  EXPECT_EQ(RoomsSearchCriteriaChangedModelEvent("a", "b").type(), ModelEventType(ModelEventType::Value(24)));
  EXPECT_EQ(UserSessionInfoListChangedModelEvent().type(), ModelEventType(ModelEventType::Value(26)));
  EXPECT_EQ(NavigationHistoryChangedModelEvent(true).type(), ModelEventType(ModelEventType::Value(27)));
  EXPECT_EQ(CUserCreatedModelEvent(1).type(), ModelEventType(ModelEventType::Value(28)));
}

TEST(ModelEventTest, ACopyThroughTheMetaTypeSystemIsABaseEventWithTheTypeAlone) {
  const LocalTypingStateModelEvent event(5, 12, true, -1);
  const QVariant variant = QVariant::fromValue(static_cast<const ModelEvent&>(event));
  ASSERT_TRUE(variant.isValid());
  ASSERT_EQ(variant.metaType(), QMetaType::fromType<ModelEvent>());
  const ModelEvent copy = *static_cast<const ModelEvent*>(variant.constData());
  EXPECT_EQ(copy.type(), ModelEventType::LocalTypingState);
  EXPECT_EQ(copy.toString(), "LocalTypingStateModelEvent[..]");
}
