/*
 * Puts one button per action on the panel and runs each action through the profile's ViewContext.
 * Synchronisation goes to the controller, the three deletions to the engine behind the model. User
 * and room deletion follow one path: take the current ids, stop when there are none, pick one at
 * random and hand it to the engine for that kind of object. The panel keeps no state but the
 * context pointer, so each click works on the data of that moment.
 */
#include "app/test_launchpad/impl/TestSuitePanelImpl.h"

#include <QRandomGenerator64>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "controller/Controller.h"
#include "core/internationalization/Tr.h"
#include "engine/Engine.h"
#include "engine/RandomGapTextMessageDeleter.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/RoomSet.h"
#include "model_types/UserSet.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace test_launchpad_impl {
namespace {

// Texts of the window title and the buttons, each in ten languages. The panel asks for them once,
// in its constructor, so an open window keeps its wording. The initialisers must follow the order
// in which Tr declares its languages, as C++ requires of designated initialisers.
struct TestSuiteMsg {
  static QString title() {
    return Tr({.de = "Testpanel",
               .en = "Test Suite Panel",
               .es = "Panel de pruebas",
               .fr = "Panneau de tests",
               .hu = "Tesztpanel",
               .ro = "Panou de teste",
               .ru = "Панель тестов",
               .tr = "Test paneli",
               .uk = "Панель тестів",
               .zh = "测试面板"})
        .text();
  }
  static QString startSynchronization() {
    return Tr({.de = "Synchronisierung starten",
               .en = "Start Synchronization",
               .es = "Iniciar sincronización",
               .fr = "Démarrer la synchronisation",
               .hu = "Szinkronizálás indítása",
               .ro = "Pornește sincronizarea",
               .ru = "Начать синхронизацию",
               .tr = "Eşitlemeyi başlat",
               .uk = "Почати синхронізацію",
               .zh = "开始同步"})
        .text();
  }
  static QString deleteRandomUser() {
    return Tr({.de = "Zufälligen Benutzer lokal löschen",
               .en = "Locally Delete a Random User",
               .es = "Eliminar localmente un usuario al azar",
               .fr = "Supprimer localement un utilisateur au hasard",
               .hu = "Véletlen felhasználó helyi törlése",
               .ro = "Șterge local un utilizator aleatoriu",
               .ru = "Локально удалить случайного пользователя",
               .tr = "Rastgele bir kullanıcıyı yerel olarak sil",
               .uk = "Локально видалити випадкового користувача",
               .zh = "本地删除随机用户"})
        .text();
  }
  static QString deleteRandomRoom() {
    return Tr({.de = "Zufälligen Raum lokal löschen",
               .en = "Locally Delete a Random Room",
               .es = "Eliminar localmente una sala al azar",
               .fr = "Supprimer localement un salon au hasard",
               .hu = "Véletlen szoba helyi törlése",
               .ro = "Șterge local o cameră aleatorie",
               .ru = "Локально удалить случайную комнату",
               .tr = "Rastgele bir odayı yerel olarak sil",
               .uk = "Локально видалити випадкову кімнату",
               .zh = "本地删除随机房间"})
        .text();
  }
  static QString deleteRandomTextMessages() {
    return Tr({.de = "Zufällige Textnachrichten lokal löschen",
               .en = "Locally Delete Random Text Messages",
               .es = "Eliminar localmente mensajes de texto al azar",
               .fr = "Supprimer localement des messages texte au hasard",
               .hu = "Véletlen szöveges üzenetek helyi törlése",
               .ro = "Șterge local mesaje text aleatorii",
               .ru = "Локально удалить случайные текстовые сообщения",
               .tr = "Rastgele metin mesajlarını yerel olarak sil",
               .uk = "Локально видалити випадкові текстові повідомлення",
               .zh = "本地删除随机文本消息"})
        .text();
  }
};

// One id of the set, chosen uniformly; 0 for an empty set.
template <typename Set>
qint64 randomIdOf(const Set& ids) {
  if (ids.isEmpty()) return 0;
  // bounded(n) yields 0 to n - 1, so the offset stays short of end(): with three ids it is 0, 1 or
  // 2. An empty set has to be turned away before this, having no element to dereference.
  const auto index = qsizetype(QRandomGenerator64::global()->bounded(quint64(ids.size())));
  return *(ids.begin() + index);
}

}  // namespace

TestSuitePanelImpl::TestSuitePanelImpl(ViewContext* viewContext, QWidget* parent)
    : TestSuitePanel(parent), m_viewContext(viewContext) {
  setWindowTitle(TestSuiteMsg::title());
  auto* layout = new QVBoxLayout(this);
  // One row per button, in the order shown from top to bottom. A new action needs a text, a slot
  // without parameters and a row here; the loop does the rest.
  const struct {
    QString text;
    void (TestSuitePanelImpl::*slot)();
  } buttons[] = {{TestSuiteMsg::startSynchronization(), &TestSuitePanelImpl::startSynchronization},
                 {TestSuiteMsg::deleteRandomUser(), &TestSuitePanelImpl::locallyDeleteRandomUser},
                 {TestSuiteMsg::deleteRandomRoom(), &TestSuitePanelImpl::locallyDeleteRandomRoom},
                 {TestSuiteMsg::deleteRandomTextMessages(), &TestSuitePanelImpl::locallyDeleteRandomTextMessages}};
  for (const auto& button : buttons) {
    auto* widget = new MButton(button.text, this);
    // The panel is the receiver, so Qt drops the connection when either it or the button is
    // destroyed.
    connect(widget, &MButton::clicked, this, button.slot);
    layout->addWidget(widget);
  }
}

// Builds a new panel on each call, without a parent. The popup receives it under a name derived
// from the class, the same for each call.
void TestSuitePanelImpl::popup(ViewContext* viewContext) {
  auto* panel = new TestSuitePanelImpl(viewContext, nullptr);
  ToolWidgetPopup(viewContext, ToolWidgetPopup::nameOf<TestSuitePanelImpl>()).popUp(panel);
}

void TestSuitePanelImpl::startSynchronization() { m_viewContext->controller()->startSyncCycle(); }

void TestSuitePanelImpl::locallyDeleteRandomUser() {
  UserEngine* users = m_viewContext->model()->engine()->userEngine();
  const auto ids = users->allUsers().userIds();
  // randomIdOf answers 0 for an empty set; without this return that 0 would go to the engine as
  // the id of a user to delete.
  if (ids.isEmpty()) return;
  users->deleteUserByUserId(randomIdOf(ids));
}

void TestSuitePanelImpl::locallyDeleteRandomRoom() {
  RoomEngine* rooms = m_viewContext->model()->engine()->roomEngine();
  const auto ids = rooms->allRooms().roomIds();
  // As for users: with no rooms there is no id to pass on, and the click does nothing.
  if (ids.isEmpty()) return;
  rooms->deleteRoomByRoomId(randomIdOf(ids));
}

// The work is handed to a deleter object that is given the engine and the panel; no pointer to it
// is kept here.
void TestSuitePanelImpl::locallyDeleteRandomTextMessages() {
  (new RandomGapTextMessageDeleter(m_viewContext->model()->engine(), this))->startAndDeleteLater();
}

}  // namespace test_launchpad_impl

// Lets callers open the panel through the public header, which does not name the implementation
// class.
void TestSuitePanel::popup(ViewContext* viewContext) { test_launchpad_impl::TestSuitePanelImpl::popup(viewContext); }

#include "app/test_launchpad/impl/moc_TestSuitePanelImpl.cpp"
