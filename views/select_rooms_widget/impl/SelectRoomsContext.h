#pragma once
// The model behind the room selection: which rooms are offered (my rooms of the allowed types, not
// excluded) in which order, which of them are selected, and the search phrase that hides rooms
// from the grid without changing either.
#include <QList>
#include <QObject>
#include <QString>

#include "core/prime/FlatSet.h"
#include "model_types/RoomType.h"

class EngineEvent;
class ViewContext;

namespace select_rooms_widget_impl {

class SelectRoomsContext : public QObject {
  Q_OBJECT

 public:
  SelectRoomsContext(ViewContext* viewContext, QObject* parent);

  ViewContext* viewContext() const { return m_viewContext; }
  const QString& searchPhrase() const { return m_searchPhrase; }
  const FlatSet<RoomType>& roomTypes() const { return m_roomTypes; }
  int roomsSortOrder() const { return m_sortOrder; }
  const QList<qint64>& roomIdsToSelect() const { return m_roomIdsToSelect; }
  const FlatSet<long long>& selectedRoomIds() const { return m_selectedRoomIds; }
  const FlatSet<long long>& excludedRoomIds() const { return m_excludedRoomIds; }

  void setSearchPhrase(const QString& phrase);
  void setRoomTypes(const FlatSet<RoomType>& roomTypes);
  void setRoomsExcludedFromSelection(const FlatSet<long long>& roomIds);
  void setRoomsSelected(const FlatSet<long long>& roomIds);
  void setRoomSelected(qint64 roomId, bool selected);
  void setRoomsSortOrder(int order);

 signals:
  void searchPhraseChanged();
  void roomIdsToSelectChanged();
  void selectedRoomIdsChanged();

 public slots:
  void onEngineEvent(const EngineEvent& event);
  void refreshRoomIdsToSelect();

 private:
  void sortRoomIdsToSelect(QList<qint64>* roomIds) const;

  ViewContext* m_viewContext;
  QString m_searchPhrase;
  FlatSet<RoomType> m_roomTypes;
  int m_sortOrder;
  QList<qint64> m_roomIdsToSelect;
  FlatSet<long long> m_selectedRoomIds;
  FlatSet<long long> m_excludedRoomIds;
};

}  // namespace select_rooms_widget_impl
