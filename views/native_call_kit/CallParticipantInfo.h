#pragma once
// One side of a call as the call's own presentation shows it: the user, the name and the picture.
#include <QImage>
#include <QString>
#include <QtGlobal>

class CallParticipantInfo {
 public:
  // The null value: no user.
  CallParticipantInfo() = default;
  CallParticipantInfo(qint64 userId, const QString& displayName, const QImage& picture);

  bool isNull() const { return m_isNull; }
  qint64 userId() const { return m_userId; }
  const QString& userDisplayName() const { return m_userDisplayName; }
  const QImage& userPicture() const { return m_userPicture; }

  QString toString() const;

 private:
  bool m_isNull = true;
  qint64 m_userId = 0;
  QString m_userDisplayName;
  QImage m_userPicture;
};
