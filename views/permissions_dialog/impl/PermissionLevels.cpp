/*
 * Manages the switches of one column of a permission table, for global and for room permissions
 * alike. A level creates a switch for each key, spreads a permissions chain over them and collects
 * their own states again for a request. When a switch reports a change, adjust() works out anew
 * which switches are enabled; this touches neither their states nor their read-only mode. The
 * table places the switches it gets from find(), and the level deletes those left over.
 */
#include "views/permissions_dialog/impl/PermissionLevels.h"


#include "model_types/GlobalPermissionKey.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/GlobalPermissionsChain.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "model_types/RoomPermissionsChain.h"
#include "views/permissions_dialog/impl/PermissionStateSwitch.h"

namespace permissions_dialog_impl {

namespace {

// The switches are made without a parent and adopted by the table's grid; those a table never
// placed go with their level.
template <typename Level>
QList<PermissionStateSwitch*> makeLevelSwitches(Level* level, int count) {
  QList<PermissionStateSwitch*> switches;
  for (int index = 0; index < count; ++index) {
    auto* cell = new PermissionStateSwitch(nullptr);
    // Signal is connected to signal, so an edit of any switch leaves the level as its own
    // editedByUser and the table needs one connection per column.
    QObject::connect(cell, &PermissionStateSwitch::editedByUser, level, &Level::editedByUser);
    switches.append(cell);
  }
  return switches;
}

// Placed switches belong to their parent widget, and deleting them here too would destroy them
// twice. The check reads each pointer, so placed switches must still exist when the level is
// destroyed.
void deleteUnplacedSwitches(const QList<PermissionStateSwitch*>& switches) {
  for (PermissionStateSwitch* cell : switches) {
    if (!cell->parent()) delete cell;
  }
}

// Looks at the state the whole chain resolves to and not at the choice made in this column, so a
// right inherited from a lower level counts as granted.
bool resolvesToGranted(const PermissionStateSwitch* cell) {
  return cell->permissionStateChain().derivativeState() == PermissionState::Granted;
}

}  // namespace

// --- GlobalPermissionLevel ---

GlobalPermissionLevel::GlobalPermissionLevel(QObject* parent) : QObject(parent) {
  m_switches = makeLevelSwitches(this, int(GlobalPermissions::keys().size()));
  for (PermissionStateSwitch* cell : std::as_const(m_switches)) {
    connect(cell, &PermissionStateSwitch::changed, this, &GlobalPermissionLevel::adjust);
  }
}

GlobalPermissionLevel::~GlobalPermissionLevel() { deleteUnplacedSwitches(m_switches); }

PermissionStateSwitch* GlobalPermissionLevel::find(const GlobalPermissionKey& key) const {
  // Keys count from 1 and the list from 0: key 1 is at index 0 and key 7 at index 6. Key 0 gives
  // -1 and key 8 gives 7, and both return null.
  const int index = int(key.value()) - 1;
  return index >= 0 && index < m_switches.size() ? m_switches.at(index) : nullptr;
}

void GlobalPermissionLevel::setReadOnly(bool readOnly) {
  for (PermissionStateSwitch* cell : std::as_const(m_switches)) cell->setReadOnly(readOnly);
}

void GlobalPermissionLevel::setGlobalPermissionsChain(const GlobalPermissionsChain& chain) {
  for (const GlobalPermissionKey& key : GlobalPermissions::keys()) {
    // Used without a null check, which relies on keys() holding just the values from 1 to its own
    // size.
    find(key)->setPermissionStateChain(chain.chain(key));
  }
}

GlobalPermissions GlobalPermissionLevel::toGlobalPermissions() const {
  GlobalPermissions permissions;
  for (const GlobalPermissionKey& key : GlobalPermissions::keys()) {
    // Takes the state chosen in this column, not the resolved one; otherwise a right merely
    // inherited from the basic level would be stored as a personal setting.
    permissions.setState(key, find(key)->permissionStateChain().selectedState());
  }
  return permissions;
}

void GlobalPermissionLevel::adjust() {
  // Renewing the token depends on the right to change the password. A disabled switch keeps its
  // state, which toGlobalPermissions() still returns.
  find(GlobalPermissionKey::CanRenewWebApiAccessToken)
      ->setEnabled(resolvesToGranted(find(GlobalPermissionKey::CanChangePassword)));
}

// --- RoomPermissionLevel ---

RoomPermissionLevel::RoomPermissionLevel(QObject* parent) : QObject(parent) {
  m_switches = makeLevelSwitches(this, int(RoomPermissions::keys().size()));
  for (PermissionStateSwitch* cell : std::as_const(m_switches)) {
    connect(cell, &PermissionStateSwitch::changed, this, &RoomPermissionLevel::adjust);
  }
}

RoomPermissionLevel::~RoomPermissionLevel() { deleteUnplacedSwitches(m_switches); }

PermissionStateSwitch* RoomPermissionLevel::find(const RoomPermissionKey& key) const {
  const int index = int(key.value()) - 1;
  return index >= 0 && index < m_switches.size() ? m_switches.at(index) : nullptr;
}

void RoomPermissionLevel::setReadOnly(bool readOnly) {
  for (PermissionStateSwitch* cell : std::as_const(m_switches)) cell->setReadOnly(readOnly);
}

void RoomPermissionLevel::setRoomPermissionsChain(const RoomPermissionsChain& chain) {
  for (const RoomPermissionKey& key : RoomPermissions::keys()) {
    find(key)->setPermissionStateChain(chain.chain(key));
  }
}

RoomPermissions RoomPermissionLevel::toRoomPermissions() const {
  RoomPermissions permissions;
  for (const RoomPermissionKey& key : RoomPermissions::keys()) {
    permissions.setState(key, find(key)->permissionStateChain().selectedState());
  }
  return permissions;
}

// Runs through all rules on each change, so it does not matter which switch changed or in what
// order a chain is loaded.
void RoomPermissionLevel::adjust() {
  using K = RoomPermissionKey;
  const auto granted = [this](K::Value key) { return resolvesToGranted(find(key)); };
  const bool mainThread = granted(K::CanSendTextMessagesInMainThread);
  for (const K::Value key : {K::CanEditOrDeleteOwnTextMessagesInMainThread, K::CanSendFilesIntoRoomInMainThread,
                             K::CanCreateIssues, K::CanCreateMeetings}) {
    find(key)->setEnabled(mainThread);
  }
  // Both rights are tested because a disabled switch keeps its state: if sending is not granted
  // while editing still resolves to Granted, testing editing alone would leave this switch
  // enabled.
  find(K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread)
      ->setEnabled(mainThread && granted(K::CanEditOrDeleteOwnTextMessagesInMainThread));

  // The discussion rights follow their own sending right, so they stay enabled when sending in the
  // main thread is not granted.
  const bool discussion = granted(K::CanSendTextMessagesInDiscussion);
  for (const K::Value key : {K::CanEditOrDeleteOwnTextMessagesInDiscussion, K::CanSendFilesIntoRoomInDiscussion}) {
    find(key)->setEnabled(discussion);
  }
  find(K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion)
      ->setEnabled(discussion && granted(K::CanEditOrDeleteOwnTextMessagesInDiscussion));

  // Recording meetings hangs on the intercom right, whereas creating them follows the main thread
  // above.
  const bool intercom = granted(K::CanUseIntercom);
  for (const K::Value key : {K::CanIntercomListen, K::CanIntercomTalk, K::CanIntercomWatchVideo,
                             K::CanIntercomStreamVideo, K::CanRecordMeetings}) {
    find(key)->setEnabled(intercom);
  }
}

}  // namespace permissions_dialog_impl

#include "views/permissions_dialog/impl/moc_PermissionLevels.cpp"
