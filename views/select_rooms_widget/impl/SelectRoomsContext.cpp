#include "views/select_rooms_widget/impl/SelectRoomsContext.h"

#include <QHash>

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"

namespace select_rooms_widget_impl {

namespace {

// Each room's time is looked up once per sort.
class CmpByLastMsgTime {
 public:
  explicit CmpByLastMsgTime(Engine* engine) : m_engine(engine) {}

  bool operator()(qint64 a, qint64 b) {
    const qint64 timeA = getRoomLastMsgTime(a);
    const qint64 timeB = getRoomLastMsgTime(b);
    if (timeA != timeB) return timeA > timeB;
    return a < b;
  }

  qint64 getRoomLastMsgTime(long long roomId) {
    const auto found = m_cache.constFind(roomId);
    if (found != m_cache.constEnd()) return found.value();
    const Room room = m_engine->roomEngine()->findRoomByRoomId(roomId);
    const TextMessage last = m_engine->textMessageEngine()->lastTopLevelTextMessageInRoom(roomId);
    const qint64 time = qMax(room.isNull() ? 0 : room.createdUtcMillis(), last.isNull() ? 0 : last.createdUtcMillis());
    m_cache.insert(roomId, time);
    return time;
  }

 private:
  Engine* m_engine;
  QHash<long long, long long> m_cache;
};

// Each room's display name is taken once per sort.
class CmpByName {
 public:
  explicit CmpByName(Model* model) : m_model(model) {}

  bool operator()(qint64 a, qint64 b) {
    const int order = QString::compare(nameOf(a), nameOf(b), Qt::CaseSensitive);
    if (order != 0) return order < 0;
    return a < b;
  }

 private:
  const QString& nameOf(long long roomId) {
    auto found = m_cache.find(roomId);
    if (found == m_cache.end()) found = m_cache.insert(roomId, m_model->roomDisplayName(roomId));
    return found.value();
  }

  Model* m_model;
  QHash<long long, QString> m_cache;
};

}  // namespace

SelectRoomsContext::SelectRoomsContext(ViewContext* viewContext, QObject* parent)
    : QObject(parent),
      m_viewContext(viewContext),
      m_roomTypes(RoomType::all()),
      m_sortOrder(SelectRoomsWidget::ByLastMessageTime) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &SelectRoomsContext::onEngineEvent);
  refreshRoomIdsToSelect();
}

void SelectRoomsContext::setSearchPhrase(const QString& phrase) {
  if (phrase == m_searchPhrase) return;
  m_searchPhrase = phrase;
  emit searchPhraseChanged();
}

void SelectRoomsContext::setRoomTypes(const FlatSet<RoomType>& roomTypes) {
  if (roomTypes == m_roomTypes) return;
  m_roomTypes = roomTypes;
  refreshRoomIdsToSelect();
}

void SelectRoomsContext::setRoomsExcludedFromSelection(const FlatSet<long long>& roomIds) {
  if (roomIds == m_excludedRoomIds) return;
  m_excludedRoomIds = roomIds;
  refreshRoomIdsToSelect();
}

void SelectRoomsContext::setRoomsSelected(const FlatSet<long long>& roomIds) {
  FlatSet<long long> selection;
  for (const qint64 roomId : m_roomIdsToSelect) {
    if (roomIds.contains(roomId)) selection.insert(roomId);
  }
  if (selection == m_selectedRoomIds) return;
  m_selectedRoomIds = selection;
  emit selectedRoomIdsChanged();
}

void SelectRoomsContext::setRoomSelected(qint64 roomId, bool selected) {
  if (selected && m_roomIdsToSelect.contains(roomId)) {
    if (m_selectedRoomIds.contains(roomId)) return;
    m_selectedRoomIds.insert(roomId);
    emit selectedRoomIdsChanged();
    return;
  }
  if (m_selectedRoomIds.remove(roomId)) emit selectedRoomIdsChanged();
}

void SelectRoomsContext::setRoomsSortOrder(int order) {
  if (order == m_sortOrder) return;
  m_sortOrder = order;
  sortRoomIdsToSelect(&m_roomIdsToSelect);
  emit roomIdsToSelectChanged();
}

void SelectRoomsContext::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::RoomCreated: {
      const qint64 roomId = static_cast<const RoomCreatedEngineEvent&>(event).roomId();
      const Room room = m_viewContext->model()->engine()->roomEngine()->findRoomByRoomId(roomId);
      if (!room.isNull() && m_roomTypes.contains(room.roomType())) refreshRoomIdsToSelect();
      break;
    }
    case EngineEventType::RoomUpdated:
      if (m_roomIdsToSelect.contains(static_cast<const RoomUpdatedEngineEvent&>(event).roomId())) {
        refreshRoomIdsToSelect();
      }
      break;
    case EngineEventType::RoomDeleted:
      if (m_roomIdsToSelect.contains(static_cast<const RoomDeletedEngineEvent&>(event).roomId())) {
        refreshRoomIdsToSelect();
      }
      break;
    default:
      break;
  }
}

void SelectRoomsContext::refreshRoomIdsToSelect() {
  Model* model = m_viewContext->model();
  QList<qint64> roomIds;
  // The set is ordered by id: the ids come out ascending.
  for (const Room& room : model->engine()->roomEngine()->roomsByUserId(model->myUserId())) {
    if (m_roomTypes.contains(room.roomType()) && !m_excludedRoomIds.contains(room.roomId())) {
      roomIds.append(room.roomId());
    }
  }
  sortRoomIdsToSelect(&roomIds);
  if (roomIds == m_roomIdsToSelect) return;
  m_roomIdsToSelect = roomIds;
  emit roomIdsToSelectChanged();
  // Drops the rooms no longer offered.
  setRoomsSelected(m_selectedRoomIds);
}

void SelectRoomsContext::sortRoomIdsToSelect(QList<qint64>* roomIds) const {
  switch (m_sortOrder) {
    // By reference: std::sort copies comparators, and each copy would fill a cache of its own.
    case SelectRoomsWidget::ByLastMessageTime: {
      CmpByLastMsgTime cmp(m_viewContext->model()->engine());
      std::sort(roomIds->begin(), roomIds->end(), std::ref(cmp));
      break;
    }
    case SelectRoomsWidget::ByName: {
      CmpByName cmp(m_viewContext->model());
      std::sort(roomIds->begin(), roomIds->end(), std::ref(cmp));
      break;
    }
    default:
      std::sort(roomIds->begin(), roomIds->end());
      break;
  }
}

}  // namespace select_rooms_widget_impl

#include "views/select_rooms_widget/impl/moc_SelectRoomsContext.cpp"
