#include "app/test_launchpad/impl/TestSuitePanelImpl.h"

#include <QRandomGenerator64>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "controller/Controller.h"
#include "core/internationalization/Tr.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/RandomGapTextMessageDeleter.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/RoomSet.h"
#include "model_types/UserSet.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace test_launchpad_impl {
namespace {

struct TestSuiteMsg {
  static QString title() {
    return Tr({{Tr::German, "Testpanel"}, {Tr::English, "Test Suite Panel"}, {Tr::Spanish, "Panel de pruebas"},
               {Tr::French, "Panneau de tests"}, {Tr::Hungarian, "Tesztpanel"}, {Tr::Romanian, "Panou de teste"},
               {Tr::Russian, "Панель тестов"}, {Tr::Turkish, "Test paneli"}, {Tr::Ukrainian, "Панель тестів"},
               {Tr::Chinese, "测试面板"}})
        .text();
  }
  static QString startSynchronization() {
    return Tr({{Tr::German, "Synchronisierung starten"}, {Tr::English, "Start Synchronization"},
               {Tr::Spanish, "Iniciar sincronización"}, {Tr::French, "Démarrer la synchronisation"},
               {Tr::Hungarian, "Szinkronizálás indítása"}, {Tr::Romanian, "Pornește sincronizarea"},
               {Tr::Russian, "Начать синхронизацию"}, {Tr::Turkish, "Eşitlemeyi başlat"},
               {Tr::Ukrainian, "Почати синхронізацію"}, {Tr::Chinese, "开始同步"}})
        .text();
  }
  static QString deleteRandomUser() {
    return Tr({{Tr::German, "Zufälligen Benutzer lokal löschen"}, {Tr::English, "Locally Delete a Random User"},
               {Tr::Spanish, "Eliminar localmente un usuario al azar"},
               {Tr::French, "Supprimer localement un utilisateur au hasard"},
               {Tr::Hungarian, "Véletlen felhasználó helyi törlése"},
               {Tr::Romanian, "Șterge local un utilizator aleatoriu"},
               {Tr::Russian, "Локально удалить случайного пользователя"},
               {Tr::Turkish, "Rastgele bir kullanıcıyı yerel olarak sil"},
               {Tr::Ukrainian, "Локально видалити випадкового користувача"}, {Tr::Chinese, "本地删除随机用户"}})
        .text();
  }
  static QString deleteRandomRoom() {
    return Tr({{Tr::German, "Zufälligen Raum lokal löschen"}, {Tr::English, "Locally Delete a Random Room"},
               {Tr::Spanish, "Eliminar localmente una sala al azar"},
               {Tr::French, "Supprimer localement un salon au hasard"},
               {Tr::Hungarian, "Véletlen szoba helyi törlése"}, {Tr::Romanian, "Șterge local o cameră aleatorie"},
               {Tr::Russian, "Локально удалить случайную комнату"},
               {Tr::Turkish, "Rastgele bir odayı yerel olarak sil"},
               {Tr::Ukrainian, "Локально видалити випадкову кімнату"}, {Tr::Chinese, "本地删除随机房间"}})
        .text();
  }
  static QString deleteRandomTextMessages() {
    return Tr({{Tr::German, "Zufällige Textnachrichten lokal löschen"},
               {Tr::English, "Locally Delete Random Text Messages"},
               {Tr::Spanish, "Eliminar localmente mensajes de texto al azar"},
               {Tr::French, "Supprimer localement des messages texte au hasard"},
               {Tr::Hungarian, "Véletlen szöveges üzenetek helyi törlése"},
               {Tr::Romanian, "Șterge local mesaje text aleatorii"},
               {Tr::Russian, "Локально удалить случайные текстовые сообщения"},
               {Tr::Turkish, "Rastgele metin iletilerini yerel olarak sil"},
               {Tr::Ukrainian, "Локально видалити випадкові текстові повідомлення"},
               {Tr::Chinese, "本地删除随机文本消息"}})
        .text();
  }
};

// One id of the set, chosen uniformly; 0 for an empty set.
template <typename Set>
qint64 randomIdOf(const Set& ids) {
  if (ids.isEmpty()) return 0;
  const auto index = qsizetype(QRandomGenerator64::global()->bounded(quint64(ids.size())));
  return *(ids.begin() + index);
}

}  // namespace

TestSuitePanelImpl::TestSuitePanelImpl(ViewContext* viewContext, QWidget* parent)
    : TestSuitePanel(parent), m_viewContext(viewContext) {
  setWindowTitle(TestSuiteMsg::title());
  auto* layout = new QVBoxLayout(this);
  const struct {
    QString text;
    void (TestSuitePanelImpl::*slot)();
  } buttons[] = {{TestSuiteMsg::startSynchronization(), &TestSuitePanelImpl::startSynchronization},
                 {TestSuiteMsg::deleteRandomUser(), &TestSuitePanelImpl::locallyDeleteRandomUser},
                 {TestSuiteMsg::deleteRandomRoom(), &TestSuitePanelImpl::locallyDeleteRandomRoom},
                 {TestSuiteMsg::deleteRandomTextMessages(), &TestSuitePanelImpl::locallyDeleteRandomTextMessages}};
  for (const auto& button : buttons) {
    auto* widget = new MButton(button.text, this);
    connect(widget, &MButton::clicked, this, button.slot);
    layout->addWidget(widget);
  }
}

void TestSuitePanelImpl::popup(ViewContext* viewContext) {
  auto* panel = new TestSuitePanelImpl(viewContext, nullptr);
  // The helper keeps the signature's leading "static void"; the key holds the class name alone.
  const QString className = StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO));
  const ToolWidgetKey key(className.section(QLatin1Char(' '), -1), viewContext->profile()->profileName());
  ToolWidget::popup(panel, viewContext->hostWidgetForPopupIn(), key);
}

void TestSuitePanelImpl::startSynchronization() { m_viewContext->controller()->startSyncCycle(); }

void TestSuitePanelImpl::locallyDeleteRandomUser() {
  UserEngine* users = m_viewContext->model()->engine()->userEngine();
  const auto ids = users->allUsers().userIds();
  if (ids.isEmpty()) return;
  users->deleteUserByUserId(randomIdOf(ids));
}

void TestSuitePanelImpl::locallyDeleteRandomRoom() {
  RoomEngine* rooms = m_viewContext->model()->engine()->roomEngine();
  const auto ids = rooms->allRooms().roomIds();
  if (ids.isEmpty()) return;
  rooms->deleteRoomByRoomId(randomIdOf(ids));
}

void TestSuitePanelImpl::locallyDeleteRandomTextMessages() {
  (new RandomGapTextMessageDeleter(m_viewContext->model()->engine(), this))->startAndDeleteLater();
}

}  // namespace test_launchpad_impl

void TestSuitePanel::popup(ViewContext* viewContext) { test_launchpad_impl::TestSuitePanelImpl::popup(viewContext); }

#include "app/test_launchpad/impl/moc_TestSuitePanelImpl.cpp"
