#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "support/LogCapture.h"

namespace attachment_test {

using S = AttachmentState;

Attachment attachment(qint64 id, qint64 textMessageId = 10, qint64 roomId = 20,
                      const QString& fileName = QStringLiteral("a.txt")) {
  return Attachment(id, textMessageId, roomId, S::ReadyForDownloadFromServerToClient, fileName, 100,
                    QByteArray::fromHex("0aff"), AttachmentProperties(true), 1000, 2000);
}

QList<qint64> idsOf(const QList<Attachment>& attachments) {
  QList<qint64> ids;
  for (const Attachment& a : attachments)
    ids.append(a.attachmentId());
  return ids;
}

TEST(AttachmentStateTest, NumbersNamesAndProgress) {
  struct Case {
    int number;
    const char* name;
    bool isShowProgress;
  };
  const Case cases[] = {
      {1, "Initial", false},
      {5, "ChecksumCalculationOnClientSideInProgress", true},
      {7, "ChecksumCalculationOnClientSideFailed", false},
      {8, "UploadFromClientToServerInProgress", true},
      {9, "UploadFromClientToServerFailed", false},
      {12, "ChecksumVerificationOnServerSideInProgress", true},
      {13, "ChecksumVerificationOnServerSideMismatch", false},
      {14, "ChecksumVerificationOnServerSideFailed", false},
      {15, "ReadyForDownloadFromServerToClient", false},
  };
  LogCapture log;
  for (const Case& c : cases) {
    const S state = S::fromInt(c.number);
    EXPECT_EQ(int(state.value()), c.number);
    EXPECT_EQ(state.name(), c.name);
    EXPECT_EQ(state.isShowProgressToUserRequired(), c.isShowProgress) << c.name;
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(AttachmentStateTest, UnknownNumbersAreLoggedAndBecomeInitial) {
  for (int n : {0, 2, 3, 4, 6, 10, 11, 16, -1, 127}) {
    LogCapture log;
    EXPECT_EQ(S::fromInt(n), S(S::Initial)) << n;
    EXPECT_EQ(log.count(), 1) << n;
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected intValue: %1").arg(n))) << n;
  }
  LogCapture log;
  EXPECT_EQ(S(static_cast<S::Value>(6)).name(), "6");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 6"));
}

// Worked out by hand: Int16 key 1 (04 01 00), then a ByteArray (18) of length 2 (02 00 00 00)
// holding the one-element list Bool (01) and its byte.
TEST(AttachmentPropertiesTest, BlobIsByteExactAndRoundTrips) {
  EXPECT_EQ(AttachmentProperties(true).toByteArray().toHex(), "04010018020000000101");
  EXPECT_EQ(AttachmentProperties(false).toByteArray().toHex(), "04010018020000000100");
  EXPECT_EQ(AttachmentProperties().toByteArray(), AttachmentProperties(false).toByteArray());
  for (bool hasThumbnail : {false, true}) {
    const AttachmentProperties properties(hasThumbnail);
    EXPECT_EQ(AttachmentProperties::fromByteArray(properties.toByteArray()), properties);
  }
  EXPECT_TRUE(AttachmentProperties::fromByteArray(QByteArray::fromHex("04010018020000000101")).hasThumbnail());
}

TEST(AttachmentPropertiesTest, BadBlobsReadSilentlyAsNoThumbnail) {
  auto map = [](auto fill) {
    ArgMap m;
    fill(&m);
    return m.toByteArray();
  };
  ArgList duplicateKey;  // the later pair wins
  for (bool value : {false, true}) {
    ArgList inner;
    inner.appendBool(value);
    duplicateKey.appendInt16(1);
    duplicateKey.appendByteArray(inner.data());
  }
  struct Case {
    const char* what;
    QByteArray bytes;
    bool hasThumbnail;
  };
  const Case cases[] = {
      {"empty", QByteArray(), false},
      {"not an argument list", QByteArray("\xff\x01\x02", 3), false},
      {"truncated", QByteArray::fromHex("040100180200000001"), false},
      {"odd element count", QByteArray::fromHex("040100"), false},
      {"key 1 as Int8", map([](ArgMap* m) { m->insertInt8(1, 1); }), false},
      {"unknown key beside key 1",
       map([](ArgMap* m) {
         m->insertBool(1, true);
         m->insertString(2, QStringLiteral("x"));
       }),
       true},
      {"only an unknown key", map([](ArgMap* m) { m->insertBool(9, true); }), false},
      {"key twice", duplicateKey.data(), true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(AttachmentProperties::fromByteArray(c.bytes).hasThumbnail(), c.hasThumbnail) << c.what;
    EXPECT_EQ(log.count(), 0) << c.what;
  }
}

TEST(AttachmentTest, NullAttachment) {
  const Attachment null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.attachmentId(), 0);
  EXPECT_EQ(null.textMessageId(), 0);
  EXPECT_EQ(null.roomId(), 0);
  EXPECT_EQ(null.createdUtcMillis(), 0);
  EXPECT_EQ(null.lastModifiedUtcMillis(), 0);
  EXPECT_EQ(null.attachmentState(), S(S::UploadFromClientToServerInProgress));
  EXPECT_TRUE(null.attachmentState().isShowProgressToUserRequired());
  EXPECT_FALSE(null.properties().hasThumbnail());
  EXPECT_EQ(null.toString(), "QString Attachment[Null]");
}

TEST(AttachmentTest, FieldsTextAndEquality) {
  const Attachment a = attachment(5);
  EXPECT_FALSE(a.isNull());
  EXPECT_EQ(a.fileName(), "a.txt");
  EXPECT_EQ(a.fileSize(), 100);
  EXPECT_EQ(a.fileChecksum(), QByteArray::fromHex("0aff"));
  EXPECT_TRUE(a.properties().hasThumbnail());
  EXPECT_EQ(a.toString(),
            "QString Attachment[m_attachmentId=5, m_textMessageId=10, m_roomId=20, "
            "m_attachmentState.name()=ReadyForDownloadFromServerToClient, m_fileName=a.txt, "
            "m_fileSize=100, QString(m_fileChecksum.toHex())=0aff, "
            "m_properties=QString AttachmentProperties[m_hasThumbnail=true], "
            "m_createdUtcMillis=1000, m_lastModifiedUtcMillis=2000]");

  Attachment touched = a;
  touched.setLastModifiedUtcMillis(3000);
  EXPECT_EQ(touched.lastModifiedUtcMillis(), 3000);

  struct Case {
    const char* what;
    Attachment other;
    bool isEqual;
    bool isEqualByKeys;
  };
  const Case cases[] = {
      {"copy", a, true, true},
      {"other name", attachment(5, 10, 20, QStringLiteral("b.txt")), false, true},
      {"other state",
       Attachment(5, 10, 20, S::Initial, "a.txt", 100, QByteArray::fromHex("0aff"),
                  AttachmentProperties(true), 1000, 2000),
       false, true},
      {"other size",
       Attachment(5, 10, 20, S::ReadyForDownloadFromServerToClient, "a.txt", 101,
                  QByteArray::fromHex("0aff"), AttachmentProperties(true), 1000, 2000),
       false, true},
      {"other checksum",
       Attachment(5, 10, 20, S::ReadyForDownloadFromServerToClient, "a.txt", 100,
                  QByteArray::fromHex("0afe"), AttachmentProperties(true), 1000, 2000),
       false, true},
      {"other properties",
       Attachment(5, 10, 20, S::ReadyForDownloadFromServerToClient, "a.txt", 100,
                  QByteArray::fromHex("0aff"), AttachmentProperties(false), 1000, 2000),
       false, true},
      {"other change time", touched, false, true},
      {"other room", attachment(5, 10, 21), false, false},
      {"other text message", attachment(5, 11, 20), false, false},
      {"other id", attachment(6), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a == c.other, c.isEqual) << c.what;
    EXPECT_EQ(a != c.other, !c.isEqual) << c.what;
    EXPECT_EQ(Attachment::isEqualByDatabaseKeys(a, c.other), c.isEqualByKeys) << c.what;
  }
  // The null flag is no key: a null attachment matches the keys 0, 0, 0.
  const Attachment zeroKeys(0, 0, 0, S::UploadFromClientToServerInProgress, QString(), 0, QByteArray(),
                            AttachmentProperties(), 0, 0);
  EXPECT_TRUE(Attachment::isEqualByDatabaseKeys(Attachment(), zeroKeys));
  EXPECT_NE(Attachment(), zeroKeys);
}

TEST(AttachmentSetTest, SortedByIdOnePerId) {
  const AttachmentSet set({attachment(7), attachment(3), attachment(7), attachment(5)});
  EXPECT_EQ(idsOf(set.attachments()), (QList<qint64>{3, 5, 7}));
  EXPECT_EQ(set.attachmentIds(), (FlatSet<qint64>{3, 5, 7}));
  EXPECT_EQ(set.toString(), "QString AttachmentSet[3, 5, 7]");
  EXPECT_EQ(AttachmentSet().toString(), "QString AttachmentSet[]");

  EXPECT_EQ(set.findByAttachmentId(5), attachment(5));
  for (qint64 absent : {0, 4, 8, -1}) {
    const Attachment found = set.findByAttachmentId(absent);
    EXPECT_TRUE(found.isNull()) << absent;
  }
  EXPECT_TRUE(AttachmentSet().findByAttachmentId(1).isNull());
}

TEST(AttachmentSetTest, InsertReplacesOrPlaces) {
  AttachmentSet set({attachment(3), attachment(5), attachment(7)});
  set.insert(attachment(5, 10, 20, QStringLiteral("middle.txt")));  // in the middle
  set.insert(attachment(7, 10, 20, QStringLiteral("last.txt")));    // the last one
  EXPECT_EQ(set.size(), 3);
  EXPECT_EQ(set.findByAttachmentId(5).fileName(), "middle.txt");
  EXPECT_EQ(set.findByAttachmentId(7).fileName(), "last.txt");

  set.insert(attachment(1));
  set.insert(attachment(6));
  set.insert(attachment(9));
  EXPECT_EQ(idsOf(set.attachments()), (QList<qint64>{1, 3, 5, 6, 7, 9}));
  EXPECT_EQ(set, AttachmentSet({attachment(9), attachment(6), attachment(1), attachment(3),
                                attachment(5, 10, 20, QStringLiteral("middle.txt")),
                                attachment(7, 10, 20, QStringLiteral("last.txt"))}));
}

}  // namespace attachment_test
