#pragma once
// A link of the program's own scheme to one user, room, text message or attachment by id
// ("quelda:///room/7"). Written by the copy-link actions, read when a link in a message is clicked.
#include <QString>
#include <QtGlobal>

class HrefToken;
class QUrl;

namespace text_message_view_kit {

class EntityUrl {
 public:
  enum EntityType : qint32 {
    None = 0,
    User = 1,
    Room = 2,
    Message = 3,
    Attachment = 4,
  };

  EntityUrl() = default;
  EntityUrl(EntityUrl::EntityType type, long long id) : m_entityType(type), m_entityId(id) {}

  // Null for None (and, logged, for a type outside the enumeration).
  QString toUrlString() const;

  // None/-1 for anything that is not exactly an entity link.
  static EntityUrl fromUrl(const QUrl& url);
  static bool isSchemeValid(const QUrl& url);
  // A pasted entity link detected in plain text often runs into the text after it
  // ("quelda:///room/12)."): the link is cut back to end after the id (and its optional slash).
  static void processQueldaUrlInHrefToken(HrefToken* token);

  bool operator==(const EntityUrl& other) const {
    return m_entityType == other.m_entityType && m_entityId == other.m_entityId;
  }

  EntityType m_entityType = None;
  qint64 m_entityId = -1;
};

}  // namespace text_message_view_kit
