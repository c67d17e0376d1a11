#include <gtest/gtest.h>

#include "model_types/UserPicture.h"
#include "support/LogCapture.h"

namespace {

TEST(UserPictureTest, RecordAndText) {
  const UserPicture null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.userId(), 0);
  EXPECT_TRUE(null.imageData().isEmpty());
  EXPECT_EQ(null.toString(), "QString UserPicture[Null]");

  const UserPicture picture(42, QByteArray(300, '\x89'), UserPictureProperties(), 1000, -2000);
  EXPECT_FALSE(picture.isNull());
  EXPECT_EQ(picture.userId(), 42);
  EXPECT_EQ(picture.imageData().size(), 300);
  EXPECT_EQ(picture.createdUtcMillis(), 1000);
  EXPECT_EQ(picture.lastModifiedUtcMillis(), -2000);
  EXPECT_EQ(picture.toString(),
            "QString UserPicture[m_userId=42, m_imageData.length()=300, "
            "m_properties=QString UserPictureProperties[], m_createdUtcMillis=1000, m_lastModifiedUtcMillis=-2000]");

  // A picture built from values is not null even without an image.
  EXPECT_FALSE(UserPicture(0, QByteArray(), UserPictureProperties(), 0, 0).isNull());
}

TEST(UserPicturePropertiesTest, HasNoFields) {
  LogCapture log;
  for (const QByteArray& bytes : {QByteArray(), QByteArray("anything"), QByteArray::fromHex("04010018")}) {
    EXPECT_EQ(UserPictureProperties::fromByteArray(bytes), UserPictureProperties());
  }
  EXPECT_TRUE(UserPictureProperties().toByteArray().isEmpty());
  EXPECT_FALSE(UserPictureProperties() != UserPictureProperties());
  EXPECT_EQ(UserPictureProperties().toString(), "QString UserPictureProperties[]");
  EXPECT_EQ(log.count(), 0);
}

}  // namespace
