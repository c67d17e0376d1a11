/*
 * Describes who a broadcast message goes to: lists of user and room ids, each with a flag for
 * sending to all. The byte form keeps a special case, as a null object is written as an empty
 * array and an empty array is read as a default-constructed object. Other objects are written as
 * four values in a fixed order, which the reader follows.
 */
#include "model_types/TextMessageBroadcastRecipients.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

TextMessageBroadcastRecipients::TextMessageBroadcastRecipients(const QList<qint64>& userIdsToSendTo,
                                                               bool isSendToAllUsers,
                                                               const QList<qint64>& roomIdsToSendTo,
                                                               bool isSendToAllRooms)
    : m_isNull(false),
      m_userIdsToSendTo(userIdsToSendTo),
      m_isSendToAllUsers(isSendToAllUsers),
      m_roomIdsToSendTo(roomIdsToSendTo),
      m_isSendToAllRooms(isSendToAllRooms) {}

QByteArray TextMessageBroadcastRecipients::toByteArray() const {
  // Returning before any value is written keeps null distinct from a non-null object with empty
  // lists and both flags off.
  if (m_isNull)
    return QByteArray();
  ArgList args;
  args.appendInt64List(m_userIdsToSendTo);
  args.appendBool(m_isSendToAllUsers);
  args.appendInt64List(m_roomIdsToSendTo);
  args.appendBool(m_isSendToAllRooms);
  return args.data();
}

TextMessageBroadcastRecipients TextMessageBroadcastRecipients::fromByteArray(const QByteArray& bytes) {
  // Empty input is an expected case, so it returns before the reader is made and logs no error.
  if (bytes.isEmpty())
    return TextMessageBroadcastRecipients();
  ArgReader reader(bytes);
  const QList<qint64> userIds = reader.nextInt64List();
  const bool isSendToAllUsers = reader.nextBool();
  const QList<qint64> roomIds = reader.nextInt64List();
  const bool isSendToAllRooms = reader.nextBool();
  // A failed read discards the lists as well, so a damaged record cannot yield part of the
  // recipients.
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return TextMessageBroadcastRecipients();
  }
  return TextMessageBroadcastRecipients(userIds, isSendToAllUsers, roomIds, isSendToAllRooms);
}

QString TextMessageBroadcastRecipients::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_userIdsToSendTo"), m_userIdsToSendTo);
  helper.append(QStringLiteral("m_isSendToAllUsers"), m_isSendToAllUsers);
  helper.append(QStringLiteral("m_roomIdsToSendTo"), m_roomIdsToSendTo);
  helper.append(QStringLiteral("m_isSendToAllRooms"), m_isSendToAllRooms);
  return helper.toString();
}
