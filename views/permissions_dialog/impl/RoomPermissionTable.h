#pragma once
// The "Private Chats" and "Group Chats" tabs: the 24 room rights in four titled sections, as rows;
// the basic level of all rooms of the type as the first column, a public room's own level as the
// second (when a room is given) and one member's level in that room as the third (when a user is
// given too). An edit sends the whole column; the switches show the stored state until the
// server's change arrives. Administrators edit the first column, the room's moderators the others.
#include <QWidget>

#include "model_types/RoomType.h"
#include "views/permissions_dialog/impl/PermissionTableColumnHeader.h"

class QGridLayout;
class RoomPermissionKey;
class ViewContext;

namespace permissions_dialog_impl {

class RoomPermissionLevel;

class RoomPermissionTableHeaderImpl : public PermissionTableColumnHeader {
 public:
  RoomPermissionTableHeaderImpl(QWidget* parent, const QString& headerName, const QString& subscript);
};

// Makes the column headers of one table.
class RoomPermissionTableHeader {
 public:
  RoomPermissionTableHeader(const RoomType& roomType, qint64 userId, qint64 roomId, ViewContext* viewContext);

  RoomPermissionTableHeaderImpl* createCommonToAllInAnyPublicRoomHeader(QWidget* parent) const;
  RoomPermissionTableHeaderImpl* createCommonToAllInSpecificPublicRoomHeader(QWidget* parent) const;
  RoomPermissionTableHeaderImpl* createIndividualInSpecificPublicRoomHeader(QWidget* parent) const;

 private:
  QString commonToAllInAnyPublicRoomHeaderName() const;
  QString commonToAllInSpecificPublicRoomHeaderName() const;
  QString individualInSpecificPublicRoomHeaderName() const;
  QString setByAdminSubscriptText() const;
  QString setByModeratorSubscriptText() const;
  QString boldRoomName() const;

  RoomType m_roomType;
  qint64 m_userId;
  qint64 m_roomId;
  ViewContext* m_viewContext;
};

class RoomPermissionTable : public QWidget {
 public:
  RoomPermissionTable(const RoomType& roomType, ViewContext* viewContext, QWidget* parent);
  RoomPermissionTable(const RoomType& roomType, qint64 userId, qint64 roomId, ViewContext* viewContext,
                      QWidget* parent);

  RoomPermissionLevel* anyRoomLevel() const { return m_anyRoomLevel; }
  // Null without a room.
  RoomPermissionLevel* specificRoomLevel() const { return m_specificRoomLevel; }
  // Null without a room and a user.
  RoomPermissionLevel* individualLevel() const { return m_individualLevel; }
  QGridLayout* grid() const { return m_grid; }

 private:
  void loadControls();
  void addSectionTitle(const QString& title);
  void addPermission(const RoomPermissionKey& key);
  void onCommonToAllInAnyRoomLevelEdited();
  void onCommonToAllInSpecificPublicRoomLevelEdited();
  void onIndividualInSpecificPublicRoomLevelEdited();

  RoomType m_roomType;
  qint64 m_userId;
  qint64 m_roomId;
  ViewContext* m_viewContext;
  RoomPermissionLevel* m_anyRoomLevel;
  RoomPermissionLevel* m_specificRoomLevel = nullptr;
  RoomPermissionLevel* m_individualLevel = nullptr;
  QGridLayout* m_grid = nullptr;
};

}  // namespace permissions_dialog_impl
