#pragma once
// The peer's in-memory users and rooms. Passwords stay in this process's memory; nothing is
// stored, and the peer never logs them.
#include <QList>
#include <QString>

#include <optional>

#include "protocol/LoginResponseStatus.h"

struct PeerAccount {
  QString userName;
  QString password;
  qint64 userId = -1;
  // An account that is not active is refused with AccountIsNotActiveError.
  bool isActive = true;
  // When set, every login of this user name gets this status instead of the password check: the
  // way to see the directory-server and unknown failures.
  std::optional<LoginResponseStatus> forcedLoginStatus;
};

// A room as the peer keeps it; later issues serve rooms, memberships and messages from here.
struct PeerRoom {
  qint64 roomId = -1;
  QString name;
  bool isPublic = true;
  QList<qint64> memberUserIds;
};

// A verification mail the peer "sent" during a self-registration; it stays in the peer's outbox
// for the test to read the code from.
struct PeerMail {
  QString userName;
  QString emailAddress;
  QString verificationCode;
};
