/*
 * Shows the global permissions in a grid and sends edits to the server. For display,
 * loadControls() reads the permissions from the engine, builds a chain for each column and gives
 * it to that column's level, whose switches sit in the grid. An edit travels back through the
 * level's editedByUser signal into a request, after which loadControls() runs again. Watchers
 * repeat the load when the underlying data changes, and another one switches the columns between
 * read-only and editable. The levels have to exist before the first load and before rows are
 * added, since both steps use their switches.
 */
#include "views/permissions_dialog/impl/GlobalPermissionTable.h"

#include <QGridLayout>

#include "core/internationalization/Tr.h"
#include "engine/Engine.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/UserEngine.h"
#include "engine/entity_watchers/ServerPropertyWatcher.h"
#include "engine/entity_watchers/UserWatcher.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/GlobalPermissionsChain.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "protocol/SetBasicGlobalPermissionsRequest.h"
#include "protocol/SetPersonalGlobalPermissionsRequest.h"
#include "view_util/ViewContext.h"
#include "views/permissions_dialog/impl/PermissionLevels.h"
#include "views/permissions_dialog/impl/PermissionStateSwitch.h"
#include "views/permissions_dialog/impl/PermissionTitleWidget.h"

namespace permissions_dialog_impl {

namespace {

// The table's texts have no Chinese wording: Chinese shows the English ones.
const QString& commonToAllInGlobalScopeText() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Gemeinsam für alle im globalen Bereich",
                                            .en = "Common to All in Global Scope",
                                            .es = "Comunes para todos en el ámbito global",
                                            .fr = "Communes à tous dans la portée globale",
                                            .hu = "Mindenkire érvényes a globális hatókörben",
                                            .ro = "Comune tuturor în domeniul global",
                                            .ru = "Общие для всех в глобальной области",
                                            .tr = "Genel kapsamda herkes için ortak",
                                            .uk = "Спільні для всіх у глобальній області"});
  return tr.text();
}

const QString& commonToAllInGlobalScopeDescription() {
  static const Tr tr = Tr::inSomeLanguages(
      {.de = "Diese globalen Berechtigungen legt der Administrator fest; sie gelten systemweit für alle Benutzer. Der "
             "Administrator kann sie für einzelne Benutzer überschreiben",
       .en = "These global permissions are set by Administrator and are applied to all users system-wide. "
             "Administrator can override them for specific user",
       .es = "El administrador establece estos permisos globales, que se aplican a todos los usuarios del sistema. El "
             "administrador puede anularlos para un usuario concreto",
       .fr = "Ces autorisations globales sont fixées par l'administrateur et s'appliquent à tous les utilisateurs du "
             "système. L'administrateur peut les remplacer pour un utilisateur donné",
       .hu = "Ezeket a globális engedélyeket a rendszergazda állítja be, és a rendszer minden felhasználójára "
             "érvényesek. A rendszergazda egyes felhasználóknál felülbírálhatja őket",
       .ro = "Aceste permisiuni globale sunt stabilite de administrator și se aplică tuturor utilizatorilor din "
             "sistem. Administratorul le poate suprascrie pentru un anumit utilizator",
       .ru = "Эти глобальные разрешения задаёт администратор, и они действуют для всех пользователей системы. "
             "Администратор может переопределить их для отдельного пользователя",
       .tr = "Bu genel izinleri yönetici belirler ve sistemdeki tüm kullanıcılara uygulanır. Yönetici bunları belirli "
             "bir kullanıcı için geçersiz kılabilir",
       .uk = "Ці глобальні дозволи задає адміністратор, і вони діють для всіх користувачів системи. Адміністратор "
             "може перевизначити їх для окремого користувача"});
  return tr.text();
}

const QString& individualInGlobalScopeText() {
  // The placeholder %1 receives the user's name as HTML. Its place differs by language, last in
  // Hungarian and in the middle in Turkish, so the name has to be filled in with arg() and cannot
  // simply be appended.
  static const Tr tr = Tr::inSomeLanguages({.de = "Individuell für %1 im globalen Bereich",
                                            .en = "Individual to %1 in Global Scope",
                                            .es = "Individuales para %1 en el ámbito global",
                                            .fr = "Propres à %1 dans la portée globale",
                                            .hu = "Egyéni engedélyek a globális hatókörben: %1",
                                            .ro = "Individuale pentru %1 în domeniul global",
                                            .ru = "Индивидуальные для %1 в глобальной области",
                                            .tr = "Genel kapsamda %1 için bireysel",
                                            .uk = "Індивідуальні для %1 у глобальній області"});
  return tr.text();
}

// Keys 5 and 6 trade places: the meeting board is listed before the task board.
const QList<GlobalPermissionKey::Value>& globalRowOrder() {
  using K = GlobalPermissionKey;
  // A right left out of this list gets no row. Its switch then stays without a parent until the
  // level deletes it, yet its state still goes into the requests, because toGlobalPermissions()
  // walks the keys of GlobalPermissions and not this list.
  static const QList<K::Value> order{K::CanCreatePrivateRoom,   K::CanCreatePublicRoom, K::CanSeeOtherUsersPropertiesPersonalDetails,
                                     K::CanChangePassword,      K::UiCanSeeMeetingBoard, K::UiCanSeeTaskBoard,
                                     K::CanRenewWebApiAccessToken};
  return order;
}

}  // namespace

GlobalScopeHeaderCommonToAll::GlobalScopeHeaderCommonToAll(QWidget* parent) : PermissionTableColumnHeader(parent) {
  setHeaderName(commonToAllInGlobalScopeText());
  // The text is joined into HTML without escaping, so a translation that needs a < or & has to
  // spell it as an entity.
  setDescription(QStringLiteral("<p>") + commonToAllInGlobalScopeDescription() + QStringLiteral("</p>"));
}

GlobalScopeHeaderIndividual::GlobalScopeHeaderIndividual(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : PermissionTableColumnHeader(parent), m_userId(userId), m_viewContext(viewContext) {
  setHeaderName(createHeaderName());
}

// Fills the name in with a single arg() call, so a "%1" inside a nickname is inserted as it stands
// and not replaced in turn. The bold tags are added after the escaping; escaping the joined string
// would show them as text.
QString GlobalScopeHeaderIndividual::createHeaderName() const {
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(m_userId);
  // The name is the user's own text: markup in a nickname shows as typed.
  return individualInGlobalScopeText().arg(QStringLiteral("<b>") + user.displayName().toHtmlEscaped() +
                                           QStringLiteral("</b>"));
}

GlobalPermissionTable::GlobalPermissionTable(ViewContext* viewContext, QWidget* parent)
    : GlobalPermissionTable(-1, viewContext, parent) {}

GlobalPermissionTable::GlobalPermissionTable(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  // Both levels are created ahead of loadControls(), which fills them, and of addPermission(),
  // which takes switches out of them.
  m_commonToAllLevel = new GlobalPermissionLevel(this);
  // The pointer stays null when there is no user, and the rest of the class uses this null, not
  // m_userId, to tell whether there is a second column.
  if (m_userId != -1) m_individualLevel = new GlobalPermissionLevel(this);
  loadControls();

  Engine* engine = viewContext->model()->engine();
  // The basic permissions are the first entry in the chains of both columns, so a change to them
  // has to reload the personal column as well.
  auto* propertyWatcher = new ServerPropertyWatcher(ServerPropertyType::BasicGlobalPermissions, engine, this);
  QObject::connect(propertyWatcher, &ServerPropertyWatcher::serverPropertyChanged, this, [this] { loadControls(); });
  if (m_individualLevel) {
    // The personal permissions are read from the user's properties, so they are refreshed by
    // watching that user.
    auto* userWatcher = new UserWatcher(m_userId, engine, this);
    QObject::connect(userWatcher, &UserWatcher::userUpdated, this, [this] { loadControls(); });
  }
  QObject::connect(m_commonToAllLevel, &GlobalPermissionLevel::editedByUser, this,
                   [this] { onCommonToAllInGlobalScopeLevelEdited(); });
  if (m_individualLevel) {
    QObject::connect(m_individualLevel, &GlobalPermissionLevel::editedByUser, this,
                     [this] { onIndividualInGlobalScopeLevelEdited(); });
  }

  const DpiInfo dpi(this);
  // Constructed with the table as parent, the grid becomes its layout, and addWidget() then makes
  // the table the parent of each switch. The levels rely on this parent to tell placed switches
  // from those they must delete themselves.
  m_grid = new QGridLayout(this);
  m_grid->setContentsMargins(dpi.dipToLogicalMargins(10, 10, 14, 10));
  m_grid->setHorizontalSpacing(dpi.dipToLogicalX(8));
  m_grid->setVerticalSpacing(dpi.dipToLogicalY(4));
  // Column 0 stays empty in the header row, because below it that column holds the titles of the
  // rights.
  m_grid->addWidget(new GlobalScopeHeaderCommonToAll(this), 0, 1);
  if (m_individualLevel) m_grid->addWidget(new GlobalScopeHeaderIndividual(m_userId, viewContext, this), 0, 2);
  // Row 1 holds no widget and serves as a gap of 6 dip under the headers. Giving it a height also
  // raises rowCount() from 1 to 2, so the first right lands in row 2 and the seventh in row 8.
  // Without this line the rights would start in row 1.
  m_grid->setRowMinimumHeight(1, dpi.dipToLogicalY(6));
  for (const GlobalPermissionKey::Value key : globalRowOrder()) addPermission(key);
  // With the seven rights in rows 2 to 8, rowCount() is 9. The empty row 9 takes the spare height,
  // which keeps the rights together at the top.
  m_grid->setRowStretch(m_grid->rowCount(), 1);
  // With a user, the titles get 10 of 16 parts of the width and each level 3; without one, the
  // titles get 4 of 6. The list's length has to match the columns in use.
  const QList<int> stretches = m_individualLevel ? QList<int>{10, 3, 3} : QList<int>{4, 2};
  for (int column = 0; column < stretches.size(); ++column) m_grid->setColumnStretch(column, stretches.at(column));

  // Watches the viewer's own right, not that of m_userId: who is looking decides whether the
  // switches can be edited, whoever's permissions they show.
  auto* adminWatcher = new AdminActionPermissionWatcher(viewContext->model()->myUserId(), engine, this);
  const auto applyReadOnly = [this, adminWatcher] { setReadOnly(adminWatcher->permission().isDenied()); };
  QObject::connect(adminWatcher, &PermissionWatcher::changed, this, applyReadOnly);
  // The signal reports later changes only, so the state at the time of opening is applied here
  // once.
  applyReadOnly();
}

void GlobalPermissionTable::setReadOnly(bool readOnly) {
  m_commonToAllLevel->setReadOnly(readOnly);
  if (m_individualLevel) m_individualLevel->setReadOnly(readOnly);
}

void GlobalPermissionTable::loadControls() {
  Engine* engine = m_viewContext->model()->engine();
  const GlobalPermissions basic = engine->serverPropertyEngine()->basicGlobalPermissions();
  GlobalPermissionsChain commonToAll;
  // A chain with a single entry: nothing stands below the basic permissions for this column to
  // inherit from.
  commonToAll.append(basic);
  m_commonToAllLevel->setGlobalPermissionsChain(commonToAll);
  if (m_individualLevel) {
    const User user = engine->userEngine()->findUserByUserId(m_userId);
    GlobalPermissionsChain individual;
    // The order matters. The last entry is the one that toGlobalPermissions() reads back, so with
    // the two swapped an edit in this column would send the basic permissions as the user's
    // personal ones.
    individual.append(basic);
    individual.append(user.properties().personalGlobalPermissions());
    m_individualLevel->setGlobalPermissionsChain(individual);
  }
}

// Appends one row for the right. The key must be one the levels know, because find() returns null
// for others and the result goes to addWidget() unchecked.
void GlobalPermissionTable::addPermission(const GlobalPermissionKey& key) {
  // Read once, since the first addWidget() already raises the count: with the title in row 2, a
  // second call would return 3 and put the switch one row lower.
  const int row = m_grid->rowCount();
  m_grid->addWidget(new PermissionTitleWidget(key, this), row, 0, Qt::AlignVCenter);
  m_grid->addWidget(m_commonToAllLevel->find(key), row, 1, Qt::AlignCenter);
  if (m_individualLevel) m_grid->addWidget(m_individualLevel->find(key), row, 2, Qt::AlignCenter);
}

// The request has to be built before the reload. toGlobalPermissions() reads the switches, and
// loadControls() sets them back to the stored state, so in the reverse order the edit would be
// lost before it was sent.
void GlobalPermissionTable::onCommonToAllInGlobalScopeLevelEdited() {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetBasicGlobalPermissionsRequest(Request::nextRequestId(), m_commonToAllLevel->toGlobalPermissions()), this);
  loadControls();
}

// Uses m_individualLevel without a null check, because the constructor connects this handler only
// when that level exists. The order of request and reload matters here just as in the common
// column.
void GlobalPermissionTable::onIndividualInGlobalScopeLevelEdited() {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetPersonalGlobalPermissionsRequest(Request::nextRequestId(), m_userId, m_individualLevel->toGlobalPermissions()),
      this);
  loadControls();
}

}  // namespace permissions_dialog_impl
