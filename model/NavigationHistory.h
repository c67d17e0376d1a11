#pragma once
// Back and forward between the places the user looked at, like a browser's history. Not
// navigating: both indexes are -1 and new entries go at the end. moveBack() starts navigating;
// reaching the newest entry with moveForward(), reset() or losing the current entry ends it.
// Entries of a deleted room or message are dropped.
#include <QList>
#include <QObject>

#include "model/NavigationHistoryRoomEntry.h"

class EngineEvent;
class Model;
class ModelEvent;
class RoomDeletedEngineEvent;
class TextMessageDeletedEngineEvent;

class NavigationHistory : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxEntries = 10;

  NavigationHistory(Model* model, QObject* parent);
  ~NavigationHistory() override;

  void push(const NavigationHistoryRoomEntry& entry);
  void pop(int count);
  // Out-of-range indexes are ignored; no event.
  void replace(int index, const NavigationHistoryRoomEntry& entry);
  // The index must be valid.
  void removeAt(int index);
  void clear();
  void reset();
  void moveBack();
  void moveForward();
  bool canMoveBack() const;
  bool canMoveForward() const;
  // The shared null entry when the index is -1.
  const NavigationHistoryRoomEntry& currentEntry() const;
  const NavigationHistoryRoomEntry& previousEntry() const;
  int size() const { return int(m_entries.size()); }
  int currentIndex() const { return m_currentIndex; }
  int previousIndex() const { return m_previousIndex; }
  const QList<NavigationHistoryRoomEntry>& entries() const { return m_entries; }
  void normalizeEntriesCount();

 signals:
  void modelEvent(const ModelEvent& event);

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void handle(const RoomDeletedEngineEvent& event);
  void handle(const TextMessageDeletedEngineEvent& event);

 private:
  void emitChanged(bool isCurrentEntryChanged);
  const NavigationHistoryRoomEntry& entryAt(int index) const;
  template <typename Predicate>
  void removeWhere(Predicate predicate);

  Model* m_model;
  QList<NavigationHistoryRoomEntry> m_entries;
  int m_previousIndex = -1;
  int m_currentIndex = -1;
};
