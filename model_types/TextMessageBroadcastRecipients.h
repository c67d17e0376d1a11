#pragma once
// To whom one text is posted at once: listed users, listed rooms, or all users or all rooms.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class TextMessageBroadcastRecipients {
 public:
  // The null value: nobody.
  TextMessageBroadcastRecipients() = default;
  // The id lists are kept as given: order and duplicates included.
  TextMessageBroadcastRecipients(const QList<qint64>& userIdsToSendTo, bool isSendToAllUsers,
                                 const QList<qint64>& roomIdsToSendTo, bool isSendToAllRooms);

  bool isNull() const { return m_isNull; }
  const QList<qint64>& userIdsToSendTo() const { return m_userIdsToSendTo; }
  bool isSendToAllUsers() const { return m_isSendToAllUsers; }
  const QList<qint64>& roomIdsToSendTo() const { return m_roomIdsToSendTo; }
  bool isSendToAllRooms() const { return m_isSendToAllRooms; }

  // Empty for the null value, else an argument list: user ids, all users, room ids, all rooms.
  QByteArray toByteArray() const;
  // Empty bytes give the null value silently; unreadable ones give it after a critical log line.
  static TextMessageBroadcastRecipients fromByteArray(const QByteArray& bytes);

  QString toString() const;

 private:
  bool m_isNull = true;
  QList<qint64> m_userIdsToSendTo;
  bool m_isSendToAllUsers = false;
  QList<qint64> m_roomIdsToSendTo;
  bool m_isSendToAllRooms = false;
};
