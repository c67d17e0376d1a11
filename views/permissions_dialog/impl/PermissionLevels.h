#pragma once
// A column of switches of one permission table: one switch per right, fed from a chain of levels
// of the local data, and the dependency rules that disable a switch while the right it needs does
// not resolve to Granted in the same column.
#include <QList>
#include <QObject>

class GlobalPermissionKey;
class GlobalPermissions;
class GlobalPermissionsChain;
class RoomPermissionKey;
class RoomPermissions;
class RoomPermissionsChain;

namespace permissions_dialog_impl {

class PermissionStateSwitch;

class GlobalPermissionLevel : public QObject {
  Q_OBJECT

 public:
  explicit GlobalPermissionLevel(QObject* parent);
  ~GlobalPermissionLevel() override;

  // Key order 1 to 7.
  const QList<PermissionStateSwitch*>& allPermissionStateSwitches() const { return m_switches; }
  // Null for a key outside 1 to 7.
  PermissionStateSwitch* find(const GlobalPermissionKey& key) const;
  void setReadOnly(bool readOnly);
  void setGlobalPermissionsChain(const GlobalPermissionsChain& chain);
  // The last level's state of every switch.
  GlobalPermissions toGlobalPermissions() const;

 signals:
  void editedByUser();

 private slots:
  void adjust();

 private:
  QList<PermissionStateSwitch*> m_switches;
};

class RoomPermissionLevel : public QObject {
  Q_OBJECT

 public:
  explicit RoomPermissionLevel(QObject* parent);
  ~RoomPermissionLevel() override;

  // Key order 1 to 24.
  const QList<PermissionStateSwitch*>& allPermissionStateSwitches() const { return m_switches; }
  // Null for a key outside 1 to 24.
  PermissionStateSwitch* find(const RoomPermissionKey& key) const;
  void setReadOnly(bool readOnly);
  void setRoomPermissionsChain(const RoomPermissionsChain& chain);
  RoomPermissions toRoomPermissions() const;

 signals:
  void editedByUser();

 private slots:
  void adjust();

 private:
  QList<PermissionStateSwitch*> m_switches;
};

}  // namespace permissions_dialog_impl
