#pragma once
// Who is typing in one runtime room: my own typing as the room's editor reports it, and other
// users' typing as their broadcasts report it. A state is keyed by (user id, editing message id;
// -1 for a new message), announces itself with a positive event when it begins and a negative one
// when it ends, and ends by itself when the reports stop.
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CRoom;
class GreenTimer;
class ModelEvent;

// What the two kinds of state share: the key, the time to live and the positive announcement.
class TypingState : public QObject {
  Q_OBJECT

 public:
  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }
  qint64 editingTextMessageId() const { return m_editingTextMessageId; }
  // (Re)starts the time to live; at its end the state deletes itself on the next turn of the loop.
  void resetTtlTimer(int millis);
  QString toString() const;

 signals:
  void modelEvent(const ModelEvent& event);

 public slots:
  void emitPositiveTypingStateModelEvent();

 protected:
  TypingState(qint64 userId, qint64 roomId, qint64 editingTextMessageId, bool isLocal);

 private:
  qint64 m_userId;
  qint64 m_roomId;
  qint64 m_editingTextMessageId;
  bool m_isLocal;
  GreenTimer* m_ttlTimer = nullptr;
};

// My typing: announced on the next turn of the loop and again every 10 s until it ends.
class LocalTypingState : public TypingState {
  Q_OBJECT

 public:
  static constexpr qint64 kRepeatMillis = 10000;
  LocalTypingState(qint64 userId, qint64 roomId, qint64 editingTextMessageId);

 private:
  GreenTimer* m_repeatTimer = nullptr;
};

// Another user's typing: announced once, at the next coalesced tick.
class RemoteTypingState : public TypingState {
  Q_OBJECT

 public:
  RemoteTypingState(qint64 userId, qint64 roomId, qint64 editingTextMessageId);
};

// The states of one room of one kind, in creation order. Owns its states.
class TypingStates : public QObject {
  Q_OBJECT

 public:
  ~TypingStates() override;

  CRoom* room() const { return m_room; }
  TypingState* findTypingState(qint64 userId, qint64 editingTextMessageId) const;
  void deleteTypingStateIfAny(qint64 userId, qint64 editingTextMessageId);
  int size() const { return int(m_typingStates.size()); }

 signals:
  void modelEvent(const ModelEvent& event);

 private slots:
  void onTypingStateDestroyed(QObject* objTypingState);

 protected:
  TypingStates(CRoom* room, bool isLocal);
  TypingState* getOrCreate(qint64 userId, qint64 editingTextMessageId);
  // Applies one report: a positive one creates or renews the state, a negative one ends it.
  void onReport(qint64 userId, bool isTyping, qint64 editingTextMessageId, int ttlMillis);
  int countOfUser(qint64 userId) const;
  const QList<TypingState*> states() const;

 private:
  // The key is copied out: at the end of a state only its QObject part is left to look at.
  struct Entry {
    TypingState* state;
    qint64 userId;
    qint64 roomId;
    qint64 editingTextMessageId;
  };

  CRoom* m_room;
  bool m_isLocal;
  QList<Entry> m_typingStates;
};

class LocalTypingStates : public TypingStates {
  Q_OBJECT

 public:
  static constexpr int kTtlMillis = 5000;
  explicit LocalTypingStates(CRoom* room);

  // From the room's message editor; the state is my user's.
  void onTypingStateChangedInLocalTextMessageEditor(bool isTyping, qint64 editingTextMessageId);
  LocalTypingState* getOrCreateTypingState(qint64 userId, qint64 editingTextMessageId);
  LocalTypingState* findTypingState(qint64 userId, qint64 editingTextMessageId) const;
};

class RemoteTypingStates : public TypingStates {
  Q_OBJECT

 public:
  static constexpr int kTtlMillis = 15000;
  // A user may type a new message and edit others at once; more states than this per user are
  // not kept, so a stream of broadcasts cannot grow the set without bound.
  static constexpr int kMaxStatesPerUser = 3;
  explicit RemoteTypingStates(CRoom* room);

  // A broadcast of this room. Broadcasts of users who are not members of the room are dropped.
  void onIncomingTypingStateBroadcast(qint64 userId, bool isTyping, qint64 editingTextMessageId);
  RemoteTypingState* getOrCreateTypingState(qint64 userId, qint64 editingTextMessageId);
  RemoteTypingState* findTypingState(qint64 userId, qint64 editingTextMessageId) const;
  // User id to editing message id, in list order: a later state of a user replaces an earlier one.
  QMap<qint64, qint64> typingUsers() const;
};
