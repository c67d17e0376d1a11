/*
 * Gives message tests a small fixed world and turns the events the engine raises into short
 * strings. SetUp builds on EngineFixture, adds the rows and hooks the recorder into m_onEvent;
 * from then on an event is described, appended to m_named and handed to the test's own
 * m_onNamedEvent, if set. The helpers seed and read the storage directly, past the engine, so a
 * test can check the engine's work against the rows themselves.
 */
#pragma once
// The engine fixture with users, rooms and memberships seeded, a clock that stands still, and a
// recorder that names each event by what it changed ("MessageDeleted:21", "AttachmentDeleted:100").
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "EngineFixture.h"
#include "core/time/UtcClock.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"

class TextMessageEngineFixture : public EngineFixture {
 protected:
  // Start value of the clock, far above the creation time of 1000 that message() uses by default,
  // so a rewritten time shows.
  static constexpr qint64 kNow = 1'700'000'000'000LL;

  // Users 1 to 4; rooms 10 (users 1 and 2) and 20 (users 1 and 3); user 4 is in no room.
  void SetUp() override {
    // The base comes first, since it provides the storage used below.
    EngineFixture::SetUp();
    m_clock = std::make_unique<ManualUtcClock>(kNow);
    for (qint64 userId = 1; userId <= 4; ++userId)
      m_storage->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
    seedMembership(1, 10);
    seedMembership(2, 10);
    seedMembership(1, 20);
    seedMembership(3, 20);
    // Set after the users and memberships are in, so their seeding leaves nothing in m_named. The
    // name is appended before the test's handler runs: if the handler makes the engine raise more
    // events, they are listed after the one that caused them.
    m_onEvent = [this](const EngineEvent& event) {
      m_named.append(describe(event));
      // Calling an empty std::function would throw.
      if (m_onNamedEvent)
        m_onNamedEvent(event);
    };
  }

  void TearDown() override {
    // The clock is released last, so it still exists while the base tears down.
    EngineFixture::TearDown();
    m_clock.reset();
  }

  TextMessageEngine* engine() const { return m_engine->textMessageEngine(); }

  // A parentId of 0 makes a top-level message. Created and modified times start equal, so a later
  // modified time shows that a row was changed.
  static TextMessage message(qint64 id, qint64 userId, qint64 roomId, qint64 parentId = 0,
                             const QString& text = QStringLiteral("hello"), qint64 createdUtcMillis = 1000) {
    return TextMessage(id, userId, roomId, parentId, TextMessageType::Regular, TextMarkupType::TextPlain, text,
                       TextMessageProperties(), createdUtcMillis, createdUtcMillis);
  }

  // Seeded straight into the storage: the data a test starts from, not a change under test.
  void seed(const TextMessage& textMessage) { m_storage->textMessageDao()->insertTextMessage(textMessage); }
  // The message must be seeded first, because its room id is copied from the stored row.
  void seedAttachment(qint64 attachmentId, qint64 textMessageId) {
    const TextMessage textMessage = stored(textMessageId);
    m_storage->attachmentDao()->insertAttachment(Attachment(attachmentId, textMessageId, textMessage.roomId(),
                                                            AttachmentState::Initial, "f.txt", 10, QByteArray(),
                                                            AttachmentProperties(), 1, 1));
  }

  // Reads the row anew on each call; a missing one comes back as a null message.
  TextMessage stored(qint64 textMessageId) const {
    return m_storage->textMessageDao()->findTextMessageByTextMessageId(textMessageId);
  }
  FlatSet<qint64> allIds() const { return m_storage->textMessageDao()->selectAllTextMessageIds(); }

  // Joins the ids in the set's own order, as in "5,6,7"; an empty set gives an empty string.
  static QString ids(const TextMessageSet& textMessages) {
    QStringList list;
    for (const TextMessage& textMessage : textMessages)
      list.append(QString::number(textMessage.textMessageId()));
    return list.join(',');
  }
  static QString ids(const FlatSet<qint64>& set) {
    QStringList list;
    for (qint64 id : set)
      list.append(QString::number(id));
    return list.join(',');
  }

  // The type picks the cast, so a case must name the class that belongs to it. Types without a
  // case give their type name, such as "LocalDataItemCreatedEngineEvent", so an unexpected event
  // also shows up and breaks a comparison of m_named.
  static QString describe(const EngineEvent& event) {
    switch (event.type().value()) {
      // For example "Created:5,6 new"; the suffix appears only for newly created messages.
      case EngineEventType::TextMessagesCreated: {
        const auto& created = static_cast<const TextMessagesCreatedEngineEvent&>(event);
        return "Created:" + ids(created.textMessages()) + (created.isNewlyCreated() ? " new" : "");
      }
      case EngineEventType::TextMessagesUpdated:
        return "Updated:" + ids(static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages());
      case EngineEventType::TextMessageDeleted:
        return "MessageDeleted:" +
               QString::number(static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().textMessageId());
      case EngineEventType::AttachmentDeleted:
        return "AttachmentDeleted:" +
               QString::number(static_cast<const AttachmentDeletedEngineEvent&>(event).attachmentId());
      case EngineEventType::TextMessagesMarkedAsRead:
        return "MarkedAsRead:" +
               QString::number(static_cast<const TextMessagesMarkedAsReadEngineEvent&>(event).userId());
      case EngineEventType::UserToRoomRelationDeleted: {
        const auto& deleted = static_cast<const UserToRoomRelationDeletedEngineEvent&>(event);
        return QStringLiteral("RelationDeleted:%1/%2").arg(deleted.userId()).arg(deleted.roomId());
      }
      case EngineEventType::RoomDeleted:
        return "RoomDeleted:" + QString::number(static_cast<const RoomDeletedEngineEvent&>(event).roomId());
      default:
        return event.type().name();
    }
  }

  std::unique_ptr<ManualUtcClock> m_clock;
  QStringList m_named;
  // Optional. It runs while the engine is still raising the event, so it may call the engine again
  // and change what is left to do.
  std::function<void(const EngineEvent&)> m_onNamedEvent;
};
