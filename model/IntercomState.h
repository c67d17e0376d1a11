#pragma once
// My four intercom switches in one room. Each switch that changes is announced on its own.
#include <QObject>
#include <QString>

class ModelEvent;

class IntercomState : public QObject {
  Q_OBJECT

 public:
  IntercomState(qint64 roomId, QObject* parent);

  qint64 roomId() const { return m_roomId; }
  bool isListenEnabled() const { return m_isListenEnabled; }
  bool isTalkEnabled() const { return m_isTalkEnabled; }
  bool isWatchVideoEnabled() const { return m_isWatchVideoEnabled; }
  bool isVideoStreamEnabled() const { return m_isVideoStreamEnabled; }
  bool isAnyEnabled() const;

  void setListenEnabled(bool enabled);
  void setTalkEnabled(bool enabled);
  void setWatchVideoEnabled(bool enabled);
  void setVideoStreamEnabled(bool enabled);
  // Listen, talk, watch video, stream video in this order, one event per switch that changed.
  void setAllEnabled(bool enabled);

  QString toString() const;

 signals:
  void modelEvent(const ModelEvent& event);

 private:
  void setSwitch(bool* theSwitch, bool enabled);

  qint64 m_roomId;
  bool m_isListenEnabled = false;
  bool m_isTalkEnabled = false;
  bool m_isWatchVideoEnabled = false;
  bool m_isVideoStreamEnabled = false;
};
