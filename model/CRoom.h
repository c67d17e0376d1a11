#pragma once
// What the client knows of a room while it runs: who types in it, my intercom switches, the text
// search in it and who may control whose shared screen. The room forwards the model events of
// its parts unchanged.
#include <QObject>

class IntercomState;
class LocalTypingStates;
class ModelEvent;
class RemoteTypingStates;
class RoomPool;
class RoomRemoteControlSummary;
class TextMessageSearch;

class CRoom : public QObject {
  Q_OBJECT

 public:
  CRoom(qint64 roomId, RoomPool* pool);

  qint64 roomId() const { return m_roomId; }
  RoomPool* roomPool() const { return m_roomPool; }
  LocalTypingStates* localTypingStates() const { return m_localTypingStates; }
  RemoteTypingStates* remoteTypingStates() const { return m_remoteTypingStates; }
  IntercomState* intercomState() const { return m_intercomState; }
  TextMessageSearch* textMessageSearch() const { return m_textMessageSearch; }
  RoomRemoteControlSummary* roomRemoteControlSummary() const { return m_roomRemoteControlSummary; }

 signals:
  void modelEvent(const ModelEvent& event);

 private:
  qint64 m_roomId;
  RoomPool* m_roomPool;
  LocalTypingStates* m_localTypingStates = nullptr;
  RemoteTypingStates* m_remoteTypingStates = nullptr;
  IntercomState* m_intercomState = nullptr;
  TextMessageSearch* m_textMessageSearch = nullptr;
  RoomRemoteControlSummary* m_roomRemoteControlSummary = nullptr;
};
