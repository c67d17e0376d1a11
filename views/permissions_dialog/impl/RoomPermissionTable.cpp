#include "views/permissions_dialog/impl/RoomPermissionTable.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/entity_watchers/RoomWatcher.h"
#include "engine/entity_watchers/ServerPropertyWatcher.h"
#include "engine/entity_watchers/UserToRoomRelationWatcher.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "engine/permission_watchers/ModeratePublicRoomPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "model_types/RoomPermissionsChain.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "network/Network.h"
#include "protocol/SetBasicPrivateRoomPermissionsRequest.h"
#include "protocol/SetBasicPublicRoomPermissionsRequest.h"
#include "protocol/SetPersonalRoomPermissionsRequest.h"
#include "protocol/SetRoomLevelPermissionsRequest.h"
#include "view_util/ViewContext.h"
#include "views/permissions_dialog/impl/PermissionLevels.h"
#include "views/permissions_dialog/impl/PermissionStateSwitch.h"
#include "views/permissions_dialog/impl/PermissionTitleWidget.h"
#include "widgets/title_label/TitleLabel.h"

namespace permissions_dialog_impl {

namespace {

Tr roomTableTr(const char* english, const char* german, const char* russian) {
  return Tr({{Tr::English, QString::fromUtf8(english)},
             {Tr::German, QString::fromUtf8(german)},
             {Tr::Russian, QString::fromUtf8(russian)}});
}

struct RoomPermissionSection {
  Tr title;
  QList<RoomPermissionKey::Value> keys;
};

const QList<RoomPermissionSection>& roomPermissionSections() {
  using K = RoomPermissionKey;
  static const QList<RoomPermissionSection> sections{
      {roomTableTr("In the main thread a user can", "Im Hauptverlauf kann ein Benutzer", "В основной ленте пользователь может"),
       {K::CanSendTextMessagesInMainThread, K::CanSendFilesIntoRoomInMainThread,
        K::CanEditOrDeleteOwnTextMessagesInMainThread, K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread,
        K::CanCreateIssues, K::CanCreateMeetings, K::CanReactToTextMessagesWithEmojiInMainThread,
        K::UiCanSeeWhoReadTextMessageInMainThread}},
      {roomTableTr("In the discussion a user can", "In der Diskussion kann ein Benutzer", "В обсуждении пользователь может"),
       {K::CanSendTextMessagesInDiscussion, K::CanSendFilesIntoRoomInDiscussion,
        K::CanEditOrDeleteOwnTextMessagesInDiscussion, K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion,
        K::CanReactToTextMessagesWithEmojiInDiscussion, K::UiCanSeeWhoReadTextMessageInDiscussion}},
      {Tr({{Tr::English, QStringLiteral("Intercom")},
           {Tr::German, QStringLiteral("Intercom")},
           {Tr::Russian, QStringLiteral("Интерком")},
           {Tr::Chinese, QStringLiteral("Intercom")}}),
       {K::CanUseIntercom, K::CanIntercomListen, K::CanIntercomTalk, K::CanIntercomWatchVideo,
        K::CanIntercomStreamVideo, K::CanRecordMeetings}},
      {roomTableTr("Misc", "Sonstiges", "Разное"),
       {K::CanChangePropertiesOfUnrelatedIssues, K::CanShareScreen, K::CanSendNudge, K::UiCanSeeRoomSidebar}},
  };
  return sections;
}

QString boldEscaped(const QString& text) { return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"); }

}  // namespace

// --- Headers ---

RoomPermissionTableHeaderImpl::RoomPermissionTableHeaderImpl(QWidget* parent, const QString& headerName,
                                                             const QString& subscript)
    : PermissionTableColumnHeader(parent) {
  setHeaderName(headerName);
  setHeaderSubscript(subscript);
}

RoomPermissionTableHeader::RoomPermissionTableHeader(const RoomType& roomType, qint64 userId, qint64 roomId,
                                                     ViewContext* viewContext)
    : m_roomType(roomType), m_userId(userId), m_roomId(roomId), m_viewContext(viewContext) {}

RoomPermissionTableHeaderImpl* RoomPermissionTableHeader::createCommonToAllInAnyPublicRoomHeader(QWidget* parent) const {
  return new RoomPermissionTableHeaderImpl(parent, commonToAllInAnyPublicRoomHeaderName(), setByAdminSubscriptText());
}

RoomPermissionTableHeaderImpl* RoomPermissionTableHeader::createCommonToAllInSpecificPublicRoomHeader(
    QWidget* parent) const {
  return new RoomPermissionTableHeaderImpl(parent, commonToAllInSpecificPublicRoomHeaderName(),
                                           setByModeratorSubscriptText());
}

RoomPermissionTableHeaderImpl* RoomPermissionTableHeader::createIndividualInSpecificPublicRoomHeader(
    QWidget* parent) const {
  return new RoomPermissionTableHeaderImpl(parent, individualInSpecificPublicRoomHeaderName(),
                                           setByModeratorSubscriptText());
}

QString RoomPermissionTableHeader::commonToAllInAnyPublicRoomHeaderName() const {
  static const Tr privateChats = roomTableTr("Common to All Users in All Private Chats",
                                             "Gemeinsam für alle Benutzer in allen Private Chats",
                                             "Общие для всех пользователей во всех личных чатах");
  static const Tr groupChats = roomTableTr("Common to All Users in All Group Chats",
                                           "Gemeinsam für alle Benutzer in allen Gruppenchats",
                                           "Общие для всех пользователей во всех групповых чатах");
  return m_roomType == RoomType::Private ? privateChats.text() : groupChats.text();
}

QString RoomPermissionTableHeader::boldRoomName() const {
  return boldEscaped(
      StringUtil::displaySafe(m_viewContext->model()->engine()->roomEngine()->findRoomByRoomId(m_roomId).roomName()));
}

QString RoomPermissionTableHeader::commonToAllInSpecificPublicRoomHeaderName() const {
  static const Tr tr = roomTableTr("Common to All Users in %1", "Gemeinsam für alle Benutzer in %1",
                                   "Общие для всех пользователей в %1");
  return tr.text().arg(boldRoomName());
}

QString RoomPermissionTableHeader::individualInSpecificPublicRoomHeaderName() const {
  static const Tr tr = roomTableTr("Individual to %1 in %2", "Individuell für %1 in %2", "Индивидуальные для %1 в %2");
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(m_userId);
  return tr.text().arg(boldEscaped(user.displayName()), boldRoomName());
}

QString RoomPermissionTableHeader::setByAdminSubscriptText() const {
  static const Tr tr = roomTableTr("Set by Admin", "Vom Administrator festgelegt", "Задаётся администратором");
  return tr.text();
}

QString RoomPermissionTableHeader::setByModeratorSubscriptText() const {
  static const Tr tr = roomTableTr("Set by Moderator", "Vom Moderator festgelegt", "Задаётся модератором");
  return tr.text();
}

// --- Table ---

RoomPermissionTable::RoomPermissionTable(const RoomType& roomType, ViewContext* viewContext, QWidget* parent)
    : RoomPermissionTable(roomType, -1, -1, viewContext, parent) {}

RoomPermissionTable::RoomPermissionTable(const RoomType& roomType, qint64 userId, qint64 roomId,
                                         ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomType(roomType), m_userId(userId), m_roomId(roomId), m_viewContext(viewContext) {
  m_anyRoomLevel = new RoomPermissionLevel(this);
  if (m_roomId != -1) {
    m_specificRoomLevel = new RoomPermissionLevel(this);
    if (m_userId != -1) m_individualLevel = new RoomPermissionLevel(this);
  }
  loadControls();

  Engine* engine = viewContext->model()->engine();
  const auto reload = [this] { loadControls(); };
  auto* privateWatcher = new ServerPropertyWatcher(ServerPropertyType::BasicPrivateRoomPermissions, engine, this);
  QObject::connect(privateWatcher, &ServerPropertyWatcher::serverPropertyChanged, this, reload);
  auto* publicWatcher = new ServerPropertyWatcher(ServerPropertyType::BasicPublicRoomPermissions, engine, this);
  QObject::connect(publicWatcher, &ServerPropertyWatcher::serverPropertyChanged, this, reload);
  auto* roomWatcher = new RoomWatcher(m_roomId, engine, this);
  QObject::connect(roomWatcher, &RoomWatcher::roomUpdated, this, reload);
  auto* relationWatcher = new UserToRoomRelationWatcher(m_userId, m_roomId, engine, this);
  QObject::connect(relationWatcher, &UserToRoomRelationWatcher::userToRoomRelationUpdated, this, reload);

  QObject::connect(m_anyRoomLevel, &RoomPermissionLevel::editedByUser, this,
                   [this] { onCommonToAllInAnyRoomLevelEdited(); });
  if (m_specificRoomLevel) {
    QObject::connect(m_specificRoomLevel, &RoomPermissionLevel::editedByUser, this,
                     [this] { onCommonToAllInSpecificPublicRoomLevelEdited(); });
  }
  if (m_individualLevel) {
    QObject::connect(m_individualLevel, &RoomPermissionLevel::editedByUser, this,
                     [this] { onIndividualInSpecificPublicRoomLevelEdited(); });
  }

  const DpiInfo dpi(this);
  m_grid = new QGridLayout(this);
  m_grid->setContentsMargins(dpi.dipToLogicalMargins(10, 10, 14, 10));
  m_grid->setHorizontalSpacing(dpi.dipToLogicalX(8));
  m_grid->setVerticalSpacing(dpi.dipToLogicalY(4));
  {
    const RoomPermissionTableHeader header(m_roomType, m_userId, m_roomId, viewContext);
    m_grid->addWidget(header.createCommonToAllInAnyPublicRoomHeader(this), 0, 1);
    if (m_specificRoomLevel) m_grid->addWidget(header.createCommonToAllInSpecificPublicRoomHeader(this), 0, 2);
    if (m_individualLevel) m_grid->addWidget(header.createIndividualInSpecificPublicRoomHeader(this), 0, 3);
  }
  for (const RoomPermissionSection& section : roomPermissionSections()) {
    addSectionTitle(section.title.text());
    for (const RoomPermissionKey::Value key : section.keys) addPermission(key);
  }
  m_grid->setRowStretch(m_grid->rowCount(), 1);
  const int columns = m_individualLevel ? 4 : m_specificRoomLevel ? 3 : 2;
  const QList<int> stretches = columns == 4 ? QList<int>{4, 1, 1, 1} : columns == 3 ? QList<int>{10, 3, 3} : QList<int>{4, 2};
  for (int column = 0; column < stretches.size(); ++column) m_grid->setColumnStretch(column, stretches.at(column));

  const qint64 myUserId = viewContext->model()->myUserId();
  auto* adminWatcher = new AdminActionPermissionWatcher(myUserId, engine, this);
  const auto applyAdmin = [this, adminWatcher] { m_anyRoomLevel->setReadOnly(adminWatcher->permission().isDenied()); };
  QObject::connect(adminWatcher, &PermissionWatcher::changed, this, applyAdmin);
  applyAdmin();
  if (m_roomId != -1) {
    auto* moderateWatcher = new ModeratePublicRoomPermissionWatcher(m_roomId, myUserId, engine, this);
    const auto applyModerate = [this, moderateWatcher] {
      const bool readOnly = moderateWatcher->permission().isDenied();
      m_specificRoomLevel->setReadOnly(readOnly);
      if (m_individualLevel) m_individualLevel->setReadOnly(readOnly);
    };
    QObject::connect(moderateWatcher, &PermissionWatcher::changed, this, applyModerate);
    applyModerate();
  }
}

void RoomPermissionTable::loadControls() {
  Engine* engine = m_viewContext->model()->engine();
  ServerPropertyEngine* properties = engine->serverPropertyEngine();
  const RoomPermissions basicPublic = properties->basicPublicRoomPermissions();
  RoomPermissionsChain anyRoom;
  anyRoom.append(m_roomType == RoomType::Private ? properties->basicPrivateRoomPermissions() : basicPublic, false);
  m_anyRoomLevel->setRoomPermissionsChain(anyRoom);
  if (!m_specificRoomLevel) return;
  const RoomPermissions specific =
      engine->roomEngine()->findRoomByRoomId(m_roomId).properties().specificRoomPermissions();
  RoomPermissionsChain specificRoom;
  specificRoom.append(basicPublic, false);
  specificRoom.append(specific, true);
  m_specificRoomLevel->setRoomPermissionsChain(specificRoom);
  if (!m_individualLevel) return;
  RoomPermissionsChain individual = specificRoom;
  individual.append(engine->userToRoomRelationEngine()
                        ->findUserToRoomRelationByUserIdAndRoomId(m_userId, m_roomId)
                        .properties()
                        .personalRoomPermissions(),
                    false);
  m_individualLevel->setRoomPermissionsChain(individual);
}

void RoomPermissionTable::addSectionTitle(const QString& title) {
  const DpiInfo dpi(this);
  auto* box = new QHBoxLayout();
  box->setContentsMargins(dpi.dipToLogicalMargins(0, 12, 0, 4));
  auto* label = new TitleLabel(3, title, this);
  QFont font = label->font();
  font.setWeight(QFont::Bold);
  label->setFont(font);
  box->addWidget(label, 1, Qt::AlignVCenter);
  m_grid->addLayout(box, m_grid->rowCount(), 0, 1, m_grid->columnCount());
}

void RoomPermissionTable::addPermission(const RoomPermissionKey& key) {
  const int row = m_grid->rowCount();
  m_grid->addWidget(new PermissionTitleWidget(key, this), row, 0, Qt::AlignVCenter);
  m_grid->addWidget(m_anyRoomLevel->find(key), row, 1, Qt::AlignCenter);
  if (m_specificRoomLevel) m_grid->addWidget(m_specificRoomLevel->find(key), row, 2, Qt::AlignCenter);
  if (m_individualLevel) m_grid->addWidget(m_individualLevel->find(key), row, 3, Qt::AlignCenter);
}

void RoomPermissionTable::onCommonToAllInAnyRoomLevelEdited() {
  const RoomPermissions permissions = m_anyRoomLevel->toRoomPermissions();
  Network* network = m_viewContext->network();
  if (m_roomType == RoomType::Private) {
    network->sendUserTriggeredRequest(SetBasicPrivateRoomPermissionsRequest(Request::nextRequestId(), permissions), this);
  } else {
    network->sendUserTriggeredRequest(SetBasicPublicRoomPermissionsRequest(Request::nextRequestId(), permissions), this);
  }
  loadControls();
}

void RoomPermissionTable::onCommonToAllInSpecificPublicRoomLevelEdited() {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetSpecificRoomPermissionsRequest(Request::nextRequestId(), m_roomId, m_specificRoomLevel->toRoomPermissions()),
      this);
  loadControls();
}

void RoomPermissionTable::onIndividualInSpecificPublicRoomLevelEdited() {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetPersonalRoomPermissionsRequest(Request::nextRequestId(), m_userId, m_roomId,
                                        m_individualLevel->toRoomPermissions()),
      this);
  loadControls();
}

}  // namespace permissions_dialog_impl
