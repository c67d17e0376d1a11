#include <gtest/gtest.h>

#include "model_types/AttachmentFileInfo.h"

namespace {

TEST(AttachmentFileInfoTest, NullValue) {
  const AttachmentFileInfo null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.attachmentId(), 0);
  EXPECT_FALSE(null.isFileExistOnServer());
  EXPECT_EQ(null.uploadedPartSize(), 0);
  EXPECT_TRUE(null.uploadedPartChecksum().isEmpty());
  EXPECT_EQ(null.toString(), "AttachmentFileInfo[Null]");
}

TEST(AttachmentFileInfoTest, FieldsTextAndEquality) {
  const AttachmentFileInfo info(5, true, 1024, QByteArray("\x0a\xff", 2));
  EXPECT_FALSE(info.isNull());
  EXPECT_EQ(info.attachmentId(), 5);
  EXPECT_TRUE(info.isFileExistOnServer());
  EXPECT_EQ(info.uploadedPartSize(), 1024);
  EXPECT_EQ(info.uploadedPartChecksum(), QByteArray("\x0a\xff", 2));
  EXPECT_EQ(info.toString(),
            "AttachmentFileInfo[m_attachmentId=5, m_isFileExistOnServer=true, "
            "m_uploadedPartSize=1024, m_uploadedPartChecksum=0aff]");
  EXPECT_EQ(AttachmentFileInfo(-1, false, 0, QByteArray()).toString(),
            "AttachmentFileInfo[m_attachmentId=-1, m_isFileExistOnServer=false, "
            "m_uploadedPartSize=0, m_uploadedPartChecksum=]");

  EXPECT_EQ(info, AttachmentFileInfo(5, true, 1024, QByteArray("\x0a\xff", 2)));
  EXPECT_NE(info, AttachmentFileInfo(5, false, 1024, QByteArray("\x0a\xff", 2)));
  EXPECT_NE(info, AttachmentFileInfo(5, true, 1023, QByteArray("\x0a\xff", 2)));
  EXPECT_NE(info, AttachmentFileInfo(5, true, 1024, QByteArray("\x0a\xfe", 2)));
  EXPECT_NE(AttachmentFileInfo(), AttachmentFileInfo(0, false, 0, QByteArray()));
}

}  // namespace
