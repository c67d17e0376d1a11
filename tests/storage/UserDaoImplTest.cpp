/*
 * Drives the user and user-picture DAOs against an SQLite database and checks what they store,
 * return and refuse. Rows go in through the DAOs and are read back through them, or with raw SQL
 * where the stored form itself matters. Tests that expect data to survive a reopen commit first,
 * so that it no longer hangs on an open transaction. Users are inserted before their pictures,
 * because a picture without its user is refused.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QtEndian>

#include "DatabaseStorageFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/UserPicture.h"
#include "model_types/UserSet.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/RoomDao.h"
#include "support/LogCapture.h"

namespace {

class UserDaoImplTest : public DatabaseStorageFixture {
 protected:
  UserDao* users() const { return storage()->userDao(); }
  UserPictureDao* pictures() const { return storage()->userPictureDao(); }

  // Keeps the order of the set, so the id texts compared below also check that order: ascending,
  // even for rows inserted as 4, 1, 3, 2, 7.
  static QList<qint64> idsOf(const UserSet& set) { return set.userIds().list(); }
};

// Each pair adds 16 bytes, two little-endian 64-bit numbers, with no count or separator. The
// digest depends on the order of the pairs, so callers list them by ascending id.
QByteArray sha1OfPairs(const QList<QPair<qint64, qint64>>& pairs) {
  QByteArray bytes;
  for (const auto& pair : pairs) {
    char buffer[16];
    qToLittleEndian<qint64>(pair.first, buffer);
    qToLittleEndian<qint64>(pair.second, buffer + 8);
    // The length must be given: the number 1 is stored as 01 and seven zero bytes, and an append
    // without a length would stop at the first zero.
    bytes.append(buffer, 16);
  }
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

TEST_F(UserDaoImplTest, UsersRoundTripAndSurviveReopening) {
  // The last two names come back unchanged only if text outside ASCII is kept and quotes are
  // handled as data, both in the insert and in the lookup by name.
  const User users_[] = {
      makeUser(1, "alice", true),
      makeUser(2, "bob", false, UserStatus::Suspended),
      makeUser(9, "Grüße 日本", false, UserStatus::DeletionInProgress),
      User(12, "quote'\"; DROP TABLE USER; --", QString(), UserStatus::Active, true, UserProperties(), 0, 0),
  };
  for (const User& user : users_)
    users()->insertOrReplaceUser(user);
  commit();
  reopen();
  for (const User& user : users_) {
    EXPECT_EQ(users()->findUserByUserId(user.userId()), user) << user.toString().toStdString();
    EXPECT_EQ(users()->findUserByUserName(user.userName()), user);
  }
  EXPECT_EQ(idsText(idsOf(users()->selectAllUsers())), "1,2,9,12");
}

TEST_F(UserDaoImplTest, ThePasswordHashIsNeverStored) {
  const User withHash(5, "carol", User::passwordHash("secret"), UserStatus::Active, false, UserProperties(), 1, 2);
  // With an empty hash going in, the checks below would pass without proving anything.
  ASSERT_FALSE(withHash.passwordHash().isEmpty());
  users()->insertOrReplaceUser(withHash);
  commit();
  EXPECT_EQ(queryStrings("SELECT PASSWORD_HASH FROM USER WHERE USER_ID = 5"), QStringList({QString()}));
  // QString treats null and empty as equal, so the check above cannot tell NULL from empty text.
  // This one can, as NULL = '' is not true in SQL.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER WHERE PASSWORD_HASH = '' AND typeof(PASSWORD_HASH) = 'text'"), 1);
  const User found = users()->findUserByUserId(5);
  EXPECT_TRUE(found.passwordHash().isEmpty());
  EXPECT_EQ(found.userName(), "carol");
}

TEST_F(UserDaoImplTest, LookupsOfMissingUsersGiveNullUsers) {
  users()->insertOrReplaceUser(makeUser(1, "Alice"));
  // Each row pairs two independent misses. The names differ from the stored "Alice" only in case
  // or by a trailing space, or are empty, so the match has to be exact.
  const struct {
    qint64 userId;
    const char* userName;
  } misses[] = {{2, "alice"}, {0, "ALICE"}, {-1, "Alice "}, {1000, ""}};
  for (const auto& miss : misses) {
    EXPECT_TRUE(users()->findUserByUserId(miss.userId).isNull());
    EXPECT_TRUE(users()->findUserByUserName(miss.userName).isNull()) << miss.userName;
  }
  // User 1 exists but has no picture, which gives a null picture and no exception.
  EXPECT_TRUE(storage()->userPictureDao()->findUserPictureByUserId(1).isNull());
}

TEST_F(UserDaoImplTest, AdminRoleSelectionsSplitAllUsers) {
  const struct {
    qint64 id;
    bool isAdmin;
  } rows[] = {{4, true}, {1, false}, {3, false}, {2, true}, {7, false}};
  for (const auto& row : rows)
    users()->insertOrReplaceUser(makeUser(row.id, QString("user%1").arg(row.id), row.isAdmin));
  EXPECT_EQ(idsText(idsOf(users()->selectUsersByAdminRole(true))), "2,4");
  EXPECT_EQ(idsText(idsOf(users()->selectUsersByAdminRole(false))), "1,3,7");
  // The set is held in a local so that it outlives the loop over its users.
  const UserSet admins = users()->selectUsersByAdminRole(true);
  for (const User& admin : admins.users())
    EXPECT_TRUE(admin.isAdmin());
}

TEST_F(UserDaoImplTest, ReplacingKeepsOneRowPerIdAndPerName) {
  users()->insertOrReplaceUser(makeUser(1, "alice"));
  users()->insertOrReplaceUser(makeUser(1, "alice-renamed", true));
  EXPECT_EQ(users()->findUserByUserId(1).userName(), "alice-renamed");
  EXPECT_TRUE(users()->findUserByUserName("alice").isNull());
  // A new id with an existing name takes the name's row over.
  users()->insertOrReplaceUser(makeUser(2, "alice-renamed"));
  // The new row collided with the name held by id 1. REPLACE deletes the colliding row before it
  // inserts, so id 1 disappears although the call named only id 2.
  EXPECT_TRUE(users()->findUserByUserId(1).isNull());
  EXPECT_EQ(users()->findUserByUserName("alice-renamed").userId(), 2);
  EXPECT_EQ(idsText(idsOf(users()->selectAllUsers())), "2");
}

TEST_F(UserDaoImplTest, AReferencedUserCannotLoseItsRow) {
  users()->insertOrReplaceUser(makeUser(1, "alice"));
  storage()->roomDao()->insertOrReplaceRoom(makeRoom(10));
  storage()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, 10));
  pictures()->insertOrReplaceUserPicture(UserPicture(1, "png", UserPictureProperties(), 5, 6));
  commit();
  EXPECT_THROW(users()->deleteUserByUserId(1), DataLayerException);
  EXPECT_THROW(users()->insertOrReplaceUser(makeUser(2, "alice")), DataLayerException);  // REPLACE would delete 1
  // The two refused statements must leave the transaction usable and add nothing to it: user 1 is
  // unchanged and user 2 absent afterwards.
  commit();
  EXPECT_EQ(users()->findUserByUserId(1), makeUser(1, "alice"));
  EXPECT_TRUE(users()->findUserByUserId(2).isNull());

  // The picture and the membership go first; while they existed, the same delete was refused.
  pictures()->deleteUserPictureByUserId(1);
  storage()->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10);
  users()->deleteUserByUserId(1);
  commit();
  EXPECT_TRUE(users()->findUserByUserId(1).isNull());
}

TEST_F(UserDaoImplTest, UserIdsComeFromTheCounterNotFromTheTable) {
  users()->insertOrReplaceUser(makeUser(100, "existing"));
  // Id 100 is taken, yet the counter starts at 1 and not at 101. It goes on with 3 after the
  // reopen, so its state is kept in the database.
  EXPECT_EQ(users()->nextUserId(), 1);
  EXPECT_EQ(users()->nextUserId(), 2);
  commit();
  reopen();
  EXPECT_EQ(users()->nextUserId(), 3);
}

TEST_F(UserDaoImplTest, PicturesRoundTripOnePerUserAndNeedTheirUser) {
  for (qint64 id : {1, 2, 3})
    users()->insertOrReplaceUser(makeUser(id, QString("u%1").arg(id)));
  // The header contains zero bytes, so its length of 10 is passed explicitly. At 70010 bytes the
  // image is larger than SQLite's largest page and has to span several.
  const QByteArray image = QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) + QByteArray(70000, '\x42');
  pictures()->insertOrReplaceUserPicture(UserPicture(1, image, UserPictureProperties(), 10, 11));
  pictures()->insertOrReplaceUserPicture(UserPicture(2, QByteArray(), UserPictureProperties(), 20, 21));
  pictures()->insertOrReplaceUserPicture(UserPicture(1, image + "more", UserPictureProperties(), 12, 13));
  commit();
  const UserPicture first = pictures()->findUserPictureByUserId(1);
  EXPECT_FALSE(first.isNull());
  EXPECT_EQ(first.imageData(), image + "more");
  EXPECT_EQ(first.createdUtcMillis(), 12);
  EXPECT_EQ(first.lastModifiedUtcMillis(), 13);
  EXPECT_TRUE(pictures()->findUserPictureByUserId(2).imageData().isEmpty());
  // Three inserts leave two rows: the second one for user 1 replaced the first, times included,
  // and the empty image of user 2 still counts as a picture.
  EXPECT_EQ(pictures()->userPictureCount(), 2);

  // -1 stands for no picture, whether the user exists (3) or not (99).
  const struct {
    qint64 userId;
    qint64 lastModified;
  } times[] = {{1, 13}, {2, 21}, {3, -1}, {99, -1}};
  for (const auto& t : times)
    EXPECT_EQ(pictures()->userPictureLastModifiedUtcMillisByUserId(t.userId), t.lastModified) << t.userId;

  EXPECT_THROW(pictures()->insertOrReplaceUserPicture(UserPicture(99, "x", UserPictureProperties(), 1, 1)),
               DataLayerException);
  pictures()->deleteUserPictureByUserId(1);
  commit();
  EXPECT_TRUE(pictures()->findUserPictureByUserId(1).isNull());
  EXPECT_EQ(pictures()->userPictureCount(), 1);
}

TEST_F(UserDaoImplTest, PicturesChecksumIsSha1OverIdAndTimePairs) {
  for (qint64 id : {1, 2, 3})
    users()->insertOrReplaceUser(makeUser(id, QString("u%1").arg(id)));
  const QByteArray emptyDigest = QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha1);
  // No pairs means the SHA-1 of zero bytes, not an empty array. Users without pictures give the
  // same digest as an empty set.
  EXPECT_EQ(pictures()->usersPicturesChecksumByUsersIds(FlatSet<qint64>()), emptyDigest);
  EXPECT_EQ(pictures()->usersPicturesChecksumByUsersIds(FlatSet<qint64>({1, 2})), emptyDigest);

  // User 2's picture is inserted first, yet the digest expected below starts with user 1: the
  // order follows the ids, not the inserts.
  pictures()->insertOrReplaceUserPicture(UserPicture(2, "b", UserPictureProperties(), 0, 2000));
  pictures()->insertOrReplaceUserPicture(UserPicture(1, "a", UserPictureProperties(), 0, 1000));
  const QByteArray both = pictures()->usersPicturesChecksumByUsersIds(FlatSet<qint64>({1, 2, 3}));
  EXPECT_EQ(both.size(), 20);
  EXPECT_EQ(both, sha1OfPairs({{1, 1000}, {2, 2000}}));
  // Spells out the hashed bytes without the helper, so that a mistake shared by helper and DAO
  // would show. 1000 is 0x03e8, stored as e8 03, and 2000 is 0x07d0, stored as d0 07.
  EXPECT_EQ(both.toHex(), QCryptographicHash::hash(QByteArray::fromHex("0100000000000000e803000000000000"
                                                                        "0200000000000000d007000000000000"),
                                                   QCryptographicHash::Sha1)
                              .toHex());
  EXPECT_EQ(pictures()->usersPicturesChecksumByUsersIds(FlatSet<qint64>({2})), sha1OfPairs({{2, 2000}}));

  // The image bytes do not count; the time does.
  pictures()->insertOrReplaceUserPicture(UserPicture(1, "other image", UserPictureProperties(), 0, 1000));
  // Leaving user 3 out of the set changes nothing either, as a user without a picture adds no
  // bytes.
  EXPECT_EQ(pictures()->usersPicturesChecksumByUsersIds(FlatSet<qint64>({1, 2})), both);
  pictures()->insertOrReplaceUserPicture(UserPicture(1, "other image", UserPictureProperties(), 0, 1001));
  EXPECT_NE(pictures()->usersPicturesChecksumByUsersIds(FlatSet<qint64>({1, 2})), both);
}

TEST_F(UserDaoImplTest, AnUnknownStatusNumberIsReadAsSuspended) {
  users()->insertOrReplaceUser(makeUser(1, "alice"));
  commit();
  // Raw SQL plants a number that the status enum does not name.
  database()->exec("UPDATE USER SET ACCOUNT_STATUS = 77 WHERE USER_ID = 1");
  // Created before the read, because the message is logged while the row is turned into a user.
  LogCapture log;
  EXPECT_EQ(users()->findUserByUserId(1).status(), UserStatus::Suspended);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 77"));
}

TEST_F(UserDaoImplTest, TablesAndIndexesAreCreatedOnce) {
  // The name filter leaves out the indexes SQLite makes itself, whose names begin with
  // sqlite_autoindex_.
  EXPECT_EQ(queryStrings("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'USER' AND name LIKE "
                         "'IDX_%' ORDER BY name"),
            QStringList({"IDX_USER_IS_ADMIN", "IDX_USER_USER_NAME"}));
  reopen();
  // tbl_name matches a table's own entry and those of its indexes, so a second set of indexes made
  // on reopening would raise the count.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM sqlite_schema WHERE tbl_name IN ('USER', 'USER_PICTURE')"), 5);
}

}  // namespace
