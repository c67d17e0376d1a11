/*
 * Checks how the engine stores, replaces and deletes user pictures and how it derives thumbnails
 * and a checksum from them. Changes are followed through the stored record, its times and the
 * recorded events. The thumbnail tests also write through the DAO, past the engine, to tell an
 * answer from the cache from one made anew. SetUp() creates user 1, since pictures are accepted
 * for stored users only.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "EngineFixture.h"
#include "core/time/UtcClock.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "model_types/UserPicture.h"
#include "model_types/UserPictureProperties.h"
#include "storage/UserPictureDao.h"
#include "support/LogCapture.h"
#include "support/PlainPictures.h"

class UserPictureEngineImplTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_engine->userEngine()->createUser(makeUser(1, "ann"));
    // Creating ann was announced as well; without this the event counts and lists below would be
    // off by one.
    m_events.clear();
  }
  UserPictureEngine* engine() const { return m_engine->userPictureEngine(); }

  // Time moves only when a test advances it, so stored times can be compared exactly.
  ManualUtcClock m_clock{1'700'000'000'000LL};
};

TEST_F(UserPictureEngineImplTest, PicturesOfUnknownUsersAreRefusedAndChangeNothing) {
  // Both ways to save must refuse: raw image bytes with properties, and a finished UserPicture
  // with its own times.
  const QList<std::function<void()>> refused = {
      [&] {
        engine()->createOrUpdateUserPicture(7, plain_pictures::pngOf(QSize(4, 4), Qt::red), UserPictureProperties());
      },
      [&] { engine()->createOrUpdateUserPicture(UserPicture(7, "bytes", UserPictureProperties(), 1, 2)); },
  };
  for (const auto& call : refused) {
    LogCapture log;
    call();
    EXPECT_TRUE(log.contains(QtCriticalMsg, "User not found by userId=7."));
    EXPECT_TRUE(engine()->findUserPictureByUserId(7).isNull());
    EXPECT_EQ(engine()->userPictureCount(), 0);
    EXPECT_TRUE(m_events.isEmpty());
  }
}

TEST_F(UserPictureEngineImplTest, ReplacingKeepsTheCreationTimeAndAnnouncesEachChange) {
  engine()->createOrUpdateUserPicture(1, "first", UserPictureProperties());
  // The clock has not moved since the first save, so this is the time it must have stored.
  const qint64 created = m_clock.now();
  m_clock.advance(5000);
  engine()->createOrUpdateUserPicture(1, "second", UserPictureProperties());

  // The bytes and the change time are those of the second save, while the creation time is still
  // that of the first, 5000 ms earlier.
  const UserPicture picture = engine()->findUserPictureByUserId(1);
  EXPECT_EQ(picture.imageData(), "second");
  EXPECT_EQ(picture.createdUtcMillis(), created);
  EXPECT_EQ(picture.lastModifiedUtcMillis(), created + 5000);
  EXPECT_EQ(engine()->userPictureLastModifiedUtcMillisByUserId(1), created + 5000);
  // -1 means there is no picture, which keeps it apart from a real time.
  EXPECT_EQ(engine()->userPictureLastModifiedUtcMillisByUserId(2), -1);
  EXPECT_EQ(engine()->userPictureCount(), 1);
  EXPECT_EQ(m_events.size(), 2);
  // A first picture and a replacement give the same event, and its text names the user but not the
  // image data.
  for (const RecordedEvent& event : m_events)
    EXPECT_EQ(event.text, eventLabel("UserPictureChangedEngineEvent") + "[m_userId=1]");
}

TEST_F(UserPictureEngineImplTest, DeletingAnnouncesEvenWithoutAPicture) {
  engine()->deleteUserPictureByUserId(1);
  engine()->createOrUpdateUserPicture(1, "x", UserPictureProperties());
  engine()->deleteUserPictureByUserId(1);
  // The first deletion found nothing to remove and is announced all the same, so a listener can't
  // take the event as proof that there was a picture.
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::UserPictureDeleted,
                                                         EngineEventType::UserPictureChanged,
                                                         EngineEventType::UserPictureDeleted}));
  EXPECT_TRUE(engine()->findUserPictureByUserId(1).isNull());
}

TEST_F(UserPictureEngineImplTest, ThumbnailsAreStretchedTo64SquareAndFollowPictureChanges) {
  // The picture is three times as wide as high, so a square result shows that its proportions are
  // not kept.
  engine()->createOrUpdateUserPicture(1, plain_pictures::pngOf(QSize(300, 100), Qt::red), UserPictureProperties());
  const QImage first = QImage::fromData(engine()->findUserThumbnailByUserId(1), "JPEG");
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(64, 64));
  // JPEG is lossy, so the colour is tested against a threshold and not for exactly 255.
  EXPECT_GT(qRed(first.pixel(32, 32)), 200);

  // The first thumbnail has been asked for already; a blue one now proves that saving drops the
  // old answer.
  engine()->createOrUpdateUserPicture(1, plain_pictures::pngOf(QSize(10, 10), Qt::blue), UserPictureProperties());
  const QImage second = QImage::fromData(engine()->findUserThumbnailByUserId(1), "JPEG");
  EXPECT_GT(qBlue(second.pixel(32, 32)), 200);
}

TEST_F(UserPictureEngineImplTest, AnUndecodablePictureGivesAnEmptyThumbnailFromTheCacheUntilItChanges) {
  engine()->createOrUpdateUserPicture(1, "not an image", UserPictureProperties());
  // Bytes that are no image are stored without complaint; the failure shows only here, as an empty
  // thumbnail that is then remembered.
  EXPECT_TRUE(engine()->findUserThumbnailByUserId(1).isEmpty());
  // Behind the engine's back: the cached answer stands until the engine changes the picture.
  m_storage->userPictureDao()->insertOrReplaceUserPicture(
      UserPicture(1, plain_pictures::pngOf(QSize(8, 8), Qt::green), UserPictureProperties(), 1, 2));
  EXPECT_TRUE(engine()->findUserThumbnailByUserId(1).isEmpty());
  // The same picture as the one written past the engine; what makes the difference is that this
  // save goes through the engine.
  engine()->createOrUpdateUserPicture(1, plain_pictures::pngOf(QSize(8, 8), Qt::green), UserPictureProperties());
  EXPECT_FALSE(engine()->findUserThumbnailByUserId(1).isEmpty());
}

TEST_F(UserPictureEngineImplTest, AThumbnailOfAnUnknownUserIsNotRemembered) {
  // Empty as for an undecodable picture, but this answer must not be kept, or the user created
  // next would go on without a thumbnail.
  EXPECT_TRUE(engine()->findUserThumbnailByUserId(2).isEmpty());
  m_engine->userEngine()->createUser(makeUser(2, "bob"));
  // Stored behind the engine's back, so only a missing cache entry lets the picture count.
  m_storage->userPictureDao()->insertOrReplaceUserPicture(
      UserPicture(2, plain_pictures::pngOf(QSize(8, 8), Qt::green), UserPictureProperties(), 1, 2));
  EXPECT_FALSE(engine()->findUserThumbnailByUserId(2).isEmpty());
}

TEST_F(UserPictureEngineImplTest, TheChecksumCoversOnlyUsersWithPictures) {
  m_engine->userEngine()->createUser(makeUser(2, "bob"));
  const QByteArray none = engine()->usersPicturesChecksumByUsersIds({1, 2});
  engine()->createOrUpdateUserPicture(1, "x", UserPictureProperties());
  const QByteArray one = engine()->usersPicturesChecksumByUsersIds({1, 2});
  EXPECT_EQ(one.size(), 20);
  EXPECT_NE(one, none);
  // User 2 has no picture, so leaving that id out gives the same checksum.
  EXPECT_EQ(engine()->usersPicturesChecksumByUsersIds({1}), one);
}
