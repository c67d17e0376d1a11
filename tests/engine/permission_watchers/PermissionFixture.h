#pragma once
// A real engine on the storage cache over a database file in a folder of its own, with builders
// of the users, rooms, memberships and basic permission sets the watchers read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <typeinfo>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvent.h"
#include "engine/RoomEngine.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/UserEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/impl/EngineImpl.h"
#include "engine/permission_watchers/Permission.h"
#include "engine/permission_watchers/PermissionWatcher.h"
#include "model_types/Attachment.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/Room.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageType.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "storage/RoomDao.h"
#include "storage/Storage.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"

// Readable failure messages. Every test file that compares answers includes this header, so that
// gtest's printer of Permission is the same in all of them.
inline void PrintTo(const Permission& permission, std::ostream* os) { *os << permission.toString().toStdString(); }

class PermissionFixture : public ::testing::Test {
 protected:
  using RoomKey = RoomPermissionKey::Value;
  using GlobalKey = GlobalPermissionKey::Value;
  using State = PermissionState::Value;

  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    openEngine();
  }

  void TearDown() override { m_engine.reset(); }

  // A new engine over a new, empty database; SetUp() opens the first. A test that runs a table of
  // worlds calls SetUp() again for each row.
  void openEngine() {
    m_engine.reset();
    ++m_databaseCount;
    const QString folder = QStringLiteral("profile%1/").arg(m_databaseCount);
    auto* database = new StorageImpl(m_dir.filePath(folder + StorageImpl::databaseFileName()), nullptr);
    m_storage = StorageCache::createImpl(database, nullptr);
    m_engine = std::make_unique<engine_impl::EngineImpl>(m_storage, nullptr);
  }

  Engine* engine() const { return m_engine.get(); }

  // The watchers look again on the turn after the events that may change their answers.
  static void nextTurn() { QCoreApplication::sendPostedEvents(); }

  // Through the user engine, so that a watcher alive at the time sees the event.
  void addUser(qint64 userId, bool isAdmin = false, UserStatus status = UserStatus::Active,
               const GlobalPermissions& personal = GlobalPermissions()) {
    engine()->userEngine()->createUser(makeUser(userId, isAdmin, status, personal));
  }
  void updateUser(qint64 userId, bool isAdmin, UserStatus status,
                  const GlobalPermissions& personal = GlobalPermissions()) {
    engine()->userEngine()->updateUser(makeUser(userId, isAdmin, status, personal));
  }
  static User makeUser(qint64 userId, bool isAdmin, UserStatus status, const GlobalPermissions& personal) {
    UserProperties properties;
    properties.setPersonalGlobalPermissions(personal);
    return User(userId, QStringLiteral("user%1").arg(userId), QString(), status, isAdmin, properties, 1000, 2000);
  }

  static RoomProperties roomProperties(bool canSelfAdd, bool canSelfRemove,
                                       const RoomPermissions& specific = RoomPermissions()) {
    return RoomProperties(specific, false, canSelfAdd, canSelfRemove);
  }

  // Seeded straight into the storage: a room may exist here before it has members.
  void addRoom(qint64 roomId, RoomType type = RoomType::Public,
               const RoomProperties& properties = roomProperties(false, true)) {
    m_storage->roomDao()->insertOrReplaceRoom(
        Room(roomId, type, type == RoomType::Public ? QStringLiteral("Room %1").arg(roomId) : QString(),
             properties, 1, 1));
  }
  // Through the room engine.
  void updateRoom(qint64 roomId, RoomType type, const RoomProperties& properties) {
    engine()->roomEngine()->updateRoom(Room(roomId, type, QStringLiteral("Room %1").arg(roomId), properties, 1, 2));
  }

  static UserToRoomRelation membership(qint64 userId, qint64 roomId, bool isModerator = false,
                                       const RoomPermissions& personal = RoomPermissions()) {
    return UserToRoomRelation(userId, roomId, UserToRoomRelationProperties(isModerator, false, false, false, personal));
  }
  void addMember(qint64 userId, qint64 roomId, bool isModerator = false,
                 const RoomPermissions& personal = RoomPermissions()) {
    engine()->userToRoomRelationEngine()->createUserToRoomRelation(membership(userId, roomId, isModerator, personal));
  }
  void updateMember(qint64 userId, qint64 roomId, bool isModerator,
                    const RoomPermissions& personal = RoomPermissions()) {
    engine()->userToRoomRelationEngine()->updateUserToRoomRelation(membership(userId, roomId, isModerator, personal));
  }
  void removeMember(qint64 userId, qint64 roomId) {
    engine()->userToRoomRelationEngine()->deleteUserToRoomRelationByUserIdAndRoomId(userId, roomId);
  }

  // Through the text message engine; the new message's id.
  qint64 addTextMessage(qint64 authorUserId, qint64 roomId, qint64 parentTextMessageId = 0,
                        TextMessageType type = TextMessageType::Regular, const FlatSet<qint64>& issueAssignees = {}) {
    TextMessageProperties properties;
    properties.setIssueAssignees(issueAssignees);
    return engine()->textMessageEngine()->createTextMessage(authorUserId, roomId, parentTextMessageId, type,
                                                           TextMarkupType::TextPlain, QStringLiteral("text"),
                                                           properties);
  }
  // Through the attachment engine; the new attachment's id.
  qint64 addAttachment(qint64 textMessageId) {
    return engine()->attachmentEngine()->createAttachment(textMessageId, QStringLiteral("file.txt"), 10).attachmentId();
  }

  void setBasicGlobal(const GlobalPermissions& permissions) {
    engine()->serverPropertyEngine()->setBasicGlobalPermissions(permissions);
  }
  void setBasicPublicRoom(const RoomPermissions& permissions) {
    engine()->serverPropertyEngine()->setBasicPublicRoomPermissions(permissions);
  }
  void setBasicPrivateRoom(const RoomPermissions& permissions) {
    engine()->serverPropertyEngine()->setBasicPrivateRoomPermissions(permissions);
  }

  // Every key `rest`, then the listed keys as given.
  static RoomPermissions roomSet(State rest, std::initializer_list<std::pair<RoomKey, State>> states = {}) {
    RoomPermissions permissions;
    for (const RoomPermissionKey& key : RoomPermissions::keys())
      permissions.setState(key, rest);
    for (const auto& [key, state] : states)
      permissions.setState(key, state);
    return permissions;
  }
  static GlobalPermissions globalSet(State rest, std::initializer_list<std::pair<GlobalKey, State>> states = {}) {
    GlobalPermissions permissions;
    for (const GlobalPermissionKey& key : GlobalPermissions::keys())
      permissions.setState(key, rest);
    for (const auto& [key, state] : states)
      permissions.setState(key, state);
    return permissions;
  }

  // The answer of a new watcher of the class on the arguments (requester last), checked against
  // the answer of its clone.
  template <typename Watcher, typename... Args>
  Permission answerOf(Args... args) {
    Watcher watcher(args..., engine(), nullptr);
    QObject parent;
    PermissionWatcher* copy = watcher.clone(&parent);
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_EQ(copy->permission(), watcher.permission()) << "clone of " << typeid(Watcher).name();
    return watcher.permission();
  }

  // One row of a table of answers.
  struct PermissionCase {
    const char* label;
    std::function<Permission()> answer;
    Permission expected;
  };
  static void expectAnswers(const QList<PermissionCase>& cases) {
    for (const PermissionCase& c : cases)
      EXPECT_EQ(c.answer(), c.expected) << c.label;
  }

  QTemporaryDir m_dir;
  Storage* m_storage = nullptr;  // owned by the engine
  std::unique_ptr<engine_impl::EngineImpl> m_engine;
  int m_databaseCount = 0;
};

// Shorthands of the permission tables.
using K = RoomPermissionKey;
using G = GlobalPermissionKey;
inline constexpr PermissionState::Value D = PermissionState::Denied;
inline constexpr PermissionState::Value A = PermissionState::Granted;  // "allowed"
inline constexpr PermissionState::Value I = PermissionState::Inherited;

inline Permission granted() { return Permission::granted(); }
inline Permission denied(const QString& reason = QString()) { return Permission::denied(reason); }
inline QString noMembership(qint64 userId, qint64 roomId) {
  return EngineError::msgUserToRoomRelationNotFound(userId, roomId);
}

// Users and the room that the rule tables of several watchers share.
inline constexpr qint64 kModerator = 2;  // the only moderator of the public rooms
inline constexpr qint64 kAdmin = 3;      // active administrator, plain member of kRoom
inline constexpr qint64 kOutsider = 5;   // active, member of nothing
inline constexpr qint64 kNobody = 99;    // no such user
inline constexpr qint64 kRoom = 10;      // public
