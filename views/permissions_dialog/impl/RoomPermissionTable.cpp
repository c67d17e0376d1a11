/*
 * Shows the rights of a room type as a grid with one row per right and up to three level columns,
 * broadest on the left: all rooms of the type, one room, one member of it. loadControls() is the
 * path from the engine into the switches; it runs at the start, when a watcher reports a change
 * and after an edit. Edits go the other way: a level's editedByUser signal leads to a handler that
 * sends the level to the server. The constructor creates the levels first, since loading, headers,
 * rows and read-only state depend on which levels exist.
 */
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

// The tables' section titles and headers have no Chinese wording: Chinese shows the English ones,
// "Intercom" among them.
struct RoomPermissionSection {
  // Kept as a Tr and turned into text when a table is built, so the static list does not fix the
  // language.
  Tr title;
  QList<RoomPermissionKey::Value> keys;
};

// Sets which rights have a row and in which order: sections and keys appear from top to bottom as
// listed, and a right missing here has no switch in the table. The four sections hold 8, 6, 6 and
// 4 keys.
const QList<RoomPermissionSection>& roomPermissionSections() {
  using K = RoomPermissionKey;
  // Static, so the returned reference stays valid and the two room tables of a dialog share one
  // list.
  static const QList<RoomPermissionSection> sections{
      {Tr::inSomeLanguages({.de = "Im Hauptverlauf kann ein Benutzer",
                            .en = "In the main thread a user can",
                            .es = "En el hilo principal un usuario puede",
                            .fr = "Dans le fil principal, un utilisateur peut",
                            .hu = "Amit a felhasználó a fő szálban tehet",
                            .ro = "Ce poate face un utilizator în firul principal",
                            .ru = "В основной ленте пользователь может",
                            .tr = "Ana akışta kullanıcının yapabilecekleri",
                            .uk = "В основній стрічці користувач може"}),
       {K::CanSendTextMessagesInMainThread, K::CanSendFilesIntoRoomInMainThread,
        K::CanEditOrDeleteOwnTextMessagesInMainThread, K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread,
        K::CanCreateIssues, K::CanCreateMeetings, K::CanReactToTextMessagesWithEmojiInMainThread,
        K::UiCanSeeWhoReadTextMessageInMainThread}},
      {Tr::inSomeLanguages({.de = "In der Diskussion kann ein Benutzer",
                            .en = "In the discussion a user can",
                            .es = "En la discusión un usuario puede",
                            .fr = "Dans la discussion, un utilisateur peut",
                            .hu = "Amit a felhasználó a beszélgetésben tehet",
                            .ro = "Ce poate face un utilizator în discuție",
                            .ru = "В обсуждении пользователь может",
                            .tr = "Tartışmada kullanıcının yapabilecekleri",
                            .uk = "В обговоренні користувач може"}),
       {K::CanSendTextMessagesInDiscussion, K::CanSendFilesIntoRoomInDiscussion,
        K::CanEditOrDeleteOwnTextMessagesInDiscussion, K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion,
        K::CanReactToTextMessagesWithEmojiInDiscussion, K::UiCanSeeWhoReadTextMessageInDiscussion}},
      {Tr::inSomeLanguages({.de = "Gegensprechanlage",
                            .en = "Intercom",
                            .es = "Intercomunicador",
                            .fr = "Interphone",
                            .hu = "Hangosbeszélő",
                            .ro = "Interfon",
                            .ru = "Интерком",
                            .tr = "İnterkom",
                            .uk = "Інтерком"}),
       {K::CanUseIntercom, K::CanIntercomListen, K::CanIntercomTalk, K::CanIntercomWatchVideo,
        K::CanIntercomStreamVideo, K::CanRecordMeetings}},
      {Tr::inSomeLanguages({.de = "Sonstiges",
                            .en = "Misc",
                            .es = "Varios",
                            .fr = "Divers",
                            .hu = "Egyéb",
                            .ro = "Diverse",
                            .ru = "Разное",
                            .tr = "Diğer",
                            .uk = "Різне"}),
       {K::CanChangePropertiesOfUnrelatedIssues, K::CanShareScreen, K::CanSendNudge, K::UiCanSeeRoomSidebar}},
  };
  return sections;
}

// Names are free text, so one with an ampersand or angle brackets must not be read as markup.
// Escaping comes before the bold tags are added; the other way round it would turn the tags
// themselves into visible text.
QString boldEscaped(const QString& text) { return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"); }

}  // namespace

// --- Headers ---

RoomPermissionTableHeaderImpl::RoomPermissionTableHeaderImpl(QWidget* parent, const QString& headerName,
                                                             const QString& subscript)
    : PermissionTableColumnHeader(parent) {
  setHeaderName(headerName);
  setHeaderSubscript(subscript);
}

// Used briefly by the table's constructor to make the column headers. The widgets belong to the
// parent given to the create functions, not to this object, so they outlive it.
RoomPermissionTableHeader::RoomPermissionTableHeader(const RoomType& roomType, qint64 userId, qint64 roomId,
                                                     ViewContext* viewContext)
    : m_roomType(roomType), m_userId(userId), m_roomId(roomId), m_viewContext(viewContext) {}

// Serves private chats as well, despite its name: the text is chosen by m_roomType.
RoomPermissionTableHeaderImpl* RoomPermissionTableHeader::createCommonToAllInAnyPublicRoomHeader(QWidget* parent) const {
  return new RoomPermissionTableHeaderImpl(parent, commonToAllInAnyPublicRoomHeaderName(), setByAdminSubscriptText());
}

// The subscript names the moderator because this level and the individual one are unlocked by the
// right to moderate the room, while the first column asks for the admin right.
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
  static const Tr privateChats = Tr::inSomeLanguages(
      {.de = "Gemeinsam für alle Benutzer in allen privaten Chats",
       .en = "Common to All Users in All Private Chats",
       .es = "Comunes para todos los usuarios en todos los chats privados",
       .fr = "Communes à tous les utilisateurs dans toutes les conversations privées",
       .hu = "Minden felhasználóra érvényes minden privát csevegésben",
       .ro = "Comune tuturor utilizatorilor în toate chaturile private",
       .ru = "Общие для всех пользователей во всех личных чатах",
       .tr = "Tüm özel sohbetlerde tüm kullanıcılar için ortak",
       .uk = "Спільні для всіх користувачів в усіх особистих чатах"});
  static const Tr groupChats = Tr::inSomeLanguages(
      {.de = "Gemeinsam für alle Benutzer in allen Gruppenchats",
       .en = "Common to All Users in All Group Chats",
       .es = "Comunes para todos los usuarios en todos los chats de grupo",
       .fr = "Communes à tous les utilisateurs dans toutes les conversations de groupe",
       .hu = "Minden felhasználóra érvényes minden csoportos csevegésben",
       .ro = "Comune tuturor utilizatorilor în toate chaturile de grup",
       .ru = "Общие для всех пользователей во всех групповых чатах",
       .tr = "Tüm grup sohbetlerinde tüm kullanıcılar için ortak",
       .uk = "Спільні для всіх користувачів в усіх групових чатах"});
  // Any type other than Private gets the group chat wording, the same split as in loadControls()
  // and in the handler that sends the first column.
  return m_roomType == RoomType::Private ? privateChats.text() : groupChats.text();
}

// The name passes displaySafe() first and the HTML escaping last, so nothing alters the text
// between escaping and tagging.
QString RoomPermissionTableHeader::boldRoomName() const {
  return boldEscaped(
      StringUtil::displaySafe(m_viewContext->model()->engine()->roomEngine()->findRoomByRoomId(m_roomId).roomName()));
}

QString RoomPermissionTableHeader::commonToAllInSpecificPublicRoomHeaderName() const {
  static const Tr tr = Tr::inSomeLanguages({.de = "Gemeinsam für alle Benutzer in %1",
                                            .en = "Common to All Users in %1",
                                            .es = "Comunes para todos los usuarios en %1",
                                            .fr = "Communes à tous les utilisateurs dans %1",
                                            .hu = "Minden felhasználóra érvényes itt: %1",
                                            .ro = "Comune tuturor utilizatorilor în %1",
                                            .ru = "Общие для всех пользователей в %1",
                                            .tr = "%1 içindeki tüm kullanıcılar için ortak",
                                            .uk = "Спільні для всіх користувачів у %1"});
  return tr.text().arg(boldRoomName());
}

QString RoomPermissionTableHeader::individualInSpecificPublicRoomHeaderName() const {
  // %1 is the user and %2 the room in all the languages, though Hungarian and Turkish put the room
  // first. The markers must keep their numbers when a text is changed.
  static const Tr tr = Tr::inSomeLanguages({.de = "Individuell für %1 in %2",
                                            .en = "Individual to %1 in %2",
                                            .es = "Individuales para %1 en %2",
                                            .fr = "Propres à %1 dans %2",
                                            .hu = "Egyéni engedélyek itt: %2, felhasználó: %1",
                                            .ro = "Individuale pentru %1 în %2",
                                            .ru = "Индивидуальные для %1 в %2",
                                            .tr = "%2 içinde %1 için bireysel",
                                            .uk = "Індивідуальні для %1 у %2"});
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(m_userId);
  // Both names go in through one arg() call, which fills the markers in a single pass. With two
  // chained calls, a user named "%2" would have the room name put in place of his own.
  return tr.text().arg(boldEscaped(user.displayName()), boldRoomName());
}

// Matches the lock set in the table's constructor: the first column is read-only while the
// viewer's admin right is denied.
QString RoomPermissionTableHeader::setByAdminSubscriptText() const {
  static const Tr tr = Tr::inSomeLanguages({.de = "Vom Administrator festgelegt",
                                            .en = "Set by Admin",
                                            .es = "Definido por el administrador",
                                            .fr = "Défini par l'administrateur",
                                            .hu = "A rendszergazda állítja be",
                                            .ro = "Stabilit de administrator",
                                            .ru = "Задаётся администратором",
                                            .tr = "Yönetici belirler",
                                            .uk = "Задається адміністратором"});
  return tr.text();
}

QString RoomPermissionTableHeader::setByModeratorSubscriptText() const {
  static const Tr tr = Tr::inSomeLanguages({.de = "Vom Moderator festgelegt",
                                            .en = "Set by Moderator",
                                            .es = "Definido por el moderador",
                                            .fr = "Défini par le modérateur",
                                            .hu = "A moderátor állítja be",
                                            .ro = "Stabilit de moderator",
                                            .ru = "Задаётся модератором",
                                            .tr = "Moderatör belirler",
                                            .uk = "Задається модератором"});
  return tr.text();
}

// --- Table ---

RoomPermissionTable::RoomPermissionTable(const RoomType& roomType, ViewContext* viewContext, QWidget* parent)
    : RoomPermissionTable(roomType, -1, -1, viewContext, parent) {}

// An id of -1 leaves out the columns that need it. Room 42 with user 7 gives three levels and room
// 42 alone two, while user 7 without a room gives one, the same as the shorter constructor.
RoomPermissionTable::RoomPermissionTable(const RoomType& roomType, qint64 userId, qint64 roomId,
                                         ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomType(roomType), m_userId(userId), m_roomId(roomId), m_viewContext(viewContext) {
  // The levels are children of the table. The rest of the class tests the other two for null to
  // see whether their column exists.
  m_anyRoomLevel = new RoomPermissionLevel(this);
  if (m_roomId != -1) {
    m_specificRoomLevel = new RoomPermissionLevel(this);
    // An individual level exists only together with a room level; loadControls() relies on this
    // when it returns early without a room level.
    if (m_userId != -1) m_individualLevel = new RoomPermissionLevel(this);
  }
  // Fills the switches before the edit signals are connected, so this first fill cannot reach the
  // handlers that send requests.
  loadControls();

  Engine* engine = viewContext->model()->engine();
  // A change from any source rebuilds all chains and not just one column, because a broader level
  // also feeds the columns to its right.
  const auto reload = [this] { loadControls(); };
  auto* privateWatcher = new ServerPropertyWatcher(ServerPropertyType::BasicPrivateRoomPermissions, engine, this);
  QObject::connect(privateWatcher, &ServerPropertyWatcher::serverPropertyChanged, this, reload);
  auto* publicWatcher = new ServerPropertyWatcher(ServerPropertyType::BasicPublicRoomPermissions, engine, this);
  QObject::connect(publicWatcher, &ServerPropertyWatcher::serverPropertyChanged, this, reload);
  // Covers the room's own rights, which loadControls() reads from the room's properties.
  auto* roomWatcher = new RoomWatcher(m_roomId, engine, this);
  QObject::connect(roomWatcher, &RoomWatcher::roomUpdated, this, reload);
  // Covers the personal rights, which are kept with the relation between user and room.
  auto* relationWatcher = new UserToRoomRelationWatcher(m_userId, m_roomId, engine, this);
  QObject::connect(relationWatcher, &UserToRoomRelationWatcher::userToRoomRelationUpdated, this, reload);

  // Edits by the user lead to a request, changes reported by the watchers only to a reload. Keep
  // the two paths apart, or a change that came from the server would be sent back to it.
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
    // The headers go in before the rows because addSectionTitle() spans columnCount() columns, and
    // that number is right only once the last header is placed: 2, 3 or 4. Column 0 of this row
    // stays empty, as the titles below need no header.
    const RoomPermissionTableHeader header(m_roomType, m_userId, m_roomId, viewContext);
    m_grid->addWidget(header.createCommonToAllInAnyPublicRoomHeader(this), 0, 1);
    if (m_specificRoomLevel) m_grid->addWidget(header.createCommonToAllInSpecificPublicRoomHeader(this), 0, 2);
    if (m_individualLevel) m_grid->addWidget(header.createIndividualInSpecificPublicRoomHeader(this), 0, 3);
  }
  // Rows are appended below what the grid already holds. With the headers in row 0, the first
  // section title lands in row 1, its eight rights in rows 2 to 9 and the next title in row 10.
  for (const RoomPermissionSection& section : roomPermissionSections()) {
    addSectionTitle(section.title.text());
    for (const RoomPermissionKey::Value key : section.keys) addPermission(key);
  }
  // rowCount() is the first row after the last right, 29 with the present lists. It stays empty
  // and takes the spare height, so the rows above keep together at the top.
  m_grid->setRowStretch(m_grid->rowCount(), 1);
  const int columns = m_individualLevel ? 4 : m_specificRoomLevel ? 3 : 2;
  // The title column gets 4 of 7, 10 of 16 or 4 of 6 parts of the width, about 57, 63 or 67
  // percent, as far as the minimum widths allow. A list needs one entry per column, title
  // included.
  const QList<int> stretches = columns == 4 ? QList<int>{4, 1, 1, 1} : columns == 3 ? QList<int>{10, 3, 3} : QList<int>{4, 2};
  for (int column = 0; column < stretches.size(); ++column) m_grid->setColumnStretch(column, stretches.at(column));

  const qint64 myUserId = viewContext->model()->myUserId();
  auto* adminWatcher = new AdminActionPermissionWatcher(myUserId, engine, this);
  // Asks the watcher for the permission on each run, so the same lambda serves the initial state
  // and later changes.
  const auto applyAdmin = [this, adminWatcher] { m_anyRoomLevel->setReadOnly(adminWatcher->permission().isDenied()); };
  QObject::connect(adminWatcher, &PermissionWatcher::changed, this, applyAdmin);
  // The signal tells of later changes, so the present state is applied once by hand.
  applyAdmin();
  // The same condition as for creating m_specificRoomLevel, which is why the lambda uses that
  // pointer without a test but checks m_individualLevel. One moderation right locks or unlocks
  // both columns.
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

// Builds each level's chain from the broadest rights to its own, which come last: one link for the
// first column, two for the room, three for the member. It touches neither grid nor headers, so it
// can run before the layout exists and be repeated at any time.
void RoomPermissionTable::loadControls() {
  Engine* engine = m_viewContext->model()->engine();
  ServerPropertyEngine* properties = engine->serverPropertyEngine();
  const RoomPermissions basicPublic = properties->basicPublicRoomPermissions();
  RoomPermissionsChain anyRoom;
  anyRoom.append(m_roomType == RoomType::Private ? properties->basicPrivateRoomPermissions() : basicPublic, false);
  m_anyRoomLevel->setRoomPermissionsChain(anyRoom);
  // Without a room level m_roomId is -1, so the room lookup below has nothing to find.
  if (!m_specificRoomLevel) return;
  const RoomPermissions specific =
      engine->roomEngine()->findRoomByRoomId(m_roomId).properties().specificRoomPermissions();
  RoomPermissionsChain specificRoom;
  // Starts from the public rights whatever m_roomType says; the dialog gives a room only to the
  // RoomType::Public table.
  specificRoom.append(basicPublic, false);
  specificRoom.append(specific, true);
  m_specificRoomLevel->setRoomPermissionsChain(specificRoom);
  if (!m_individualLevel) return;
  // Works on a copy, so specificRoom itself stays at two links while the member's chain grows to
  // three.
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
  // rowCount() gives the next free row, and the title spans the whole width of the grid. The grid
  // takes over the box, while the label is already a child of the table.
  m_grid->addLayout(box, m_grid->rowCount(), 0, 1, m_grid->columnCount());
}

void RoomPermissionTable::addPermission(const RoomPermissionKey& key) {
  // Read once before anything is added: the first addWidget() enlarges the grid, and asking again
  // would put the switches one row below their title.
  const int row = m_grid->rowCount();
  // Only the vertical alignment is set, so the title fills the width of its column, whereas the
  // switches keep their own size in the middle of their cells.
  m_grid->addWidget(new PermissionTitleWidget(key, this), row, 0, Qt::AlignVCenter);
  // The switches come from the levels and are only placed here, so a key listed in a section must
  // be one that find() knows. The null tests below mirror those for the headers, which keeps each
  // switch under its own header.
  m_grid->addWidget(m_anyRoomLevel->find(key), row, 1, Qt::AlignCenter);
  if (m_specificRoomLevel) m_grid->addWidget(m_specificRoomLevel->find(key), row, 2, Qt::AlignCenter);
  if (m_individualLevel) m_grid->addWidget(m_individualLevel->find(key), row, 3, Qt::AlignCenter);
}

void RoomPermissionTable::onCommonToAllInAnyRoomLevelEdited() {
  // Taken before loadControls(), which refills the level from the engine and would replace the
  // user's choice. The value covers the level's rights as a whole, not just the one that was
  // switched.
  const RoomPermissions permissions = m_anyRoomLevel->toRoomPermissions();
  Network* network = m_viewContext->network();
  if (m_roomType == RoomType::Private) {
    network->sendUserTriggeredRequest(SetBasicPrivateRoomPermissionsRequest(Request::nextRequestId(), permissions), this);
  } else {
    network->sendUserTriggeredRequest(SetBasicPublicRoomPermissionsRequest(Request::nextRequestId(), permissions), this);
  }
  // Sets the switches from the engine's data again, so they show what is stored there and not
  // merely what was clicked. When the engine's copy changes later, a watcher runs the same reload.
  loadControls();
}

// Connected only when the room level exists, so neither the pointer nor m_roomId needs a test. The
// level is read for the request first and reloaded afterwards, in the same order as above.
void RoomPermissionTable::onCommonToAllInSpecificPublicRoomLevelEdited() {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetSpecificRoomPermissionsRequest(Request::nextRequestId(), m_roomId, m_specificRoomLevel->toRoomPermissions()),
      this);
  loadControls();
}

// The request names both user and room, as personal rights belong to the pair. Both ids are set
// whenever this runs, since the signal is connected only for an existing individual level.
void RoomPermissionTable::onIndividualInSpecificPublicRoomLevelEdited() {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetPersonalRoomPermissionsRequest(Request::nextRequestId(), m_userId, m_roomId,
                                        m_individualLevel->toRoomPermissions()),
      this);
  loadControls();
}

}  // namespace permissions_dialog_impl
