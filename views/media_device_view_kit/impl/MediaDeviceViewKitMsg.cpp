#include "views/media_device_view_kit/impl/MediaDeviceViewKitMsg.h"

#include <QMap>
#include <QStringList>

#include "core/internationalization/Tr.h"

static void initMediaDeviceViewKitResources() { Q_INIT_RESOURCE(media_device_view_kit); }

namespace media_device_view_kit_impl {
namespace Msg {

namespace {
// One "|"-separated text per language: German, English, Spanish, French, Hungarian, Romanian,
// Russian, Turkish, Ukrainian, Chinese.
Tr deviceKitTr(const char* texts) {
  const QStringList parts = QString::fromUtf8(texts).split(QLatin1Char('|'));
  QMap<Tr::LanguageId, QString> map;
  const QList<Tr::LanguageId> ids = Tr::allLanguageIds();
  for (qsizetype i = 0; i < parts.size() && i < ids.size(); ++i) map.insert(ids.at(i), parts.at(i));
  return Tr(map);
}
}  // namespace

const QString& camera() {
  static const Tr tr = deviceKitTr("Kamera|Camera|Cámara|Caméra|Kamera|Cameră|Камера|Kamera|Камера|摄像头");
  return tr.text();
}

const QString& microphone() {
  static const Tr tr =
      deviceKitTr("Mikrofon|Microphone|Micrófono|Microphone|Mikrofon|Microfon|Микрофон|Mikrofon|Мікрофон|麦克风");
  return tr.text();
}

const QString& speaker() {
  static const Tr tr =
      deviceKitTr("Lautsprecher|Speaker|Altavoz|Haut-parleur|Hangszóró|Difuzor|Динамик|Hoparlör|Динамік|扬声器");
  return tr.text();
}

const QString& notificationsRinging() {
  static const Tr tr = deviceKitTr(
      "Benachrichtigungen (Klingeln usw.)|Notifications (ringing, etc.)|Notificaciones (timbre, etc.)|Notifications "
      "(sonnerie, etc.)|Értesítések (csengetés stb.)|Notificări (sonerie etc.)|Уведомления (звонок и т. п.)|Bildirimler "
      "(zil vb.)|Сповіщення (дзвінок тощо)|通知（铃声等）");
  return tr.text();
}

const QString& notificationSoundDevice() {
  static const Tr tr = deviceKitTr(
      "Gerät für Benachrichtigungstöne|Notification Sound Device|Dispositivo de sonido de notificaciones|Périphérique "
      "des sons de notification|Értesítési hangok eszköze|Dispozitiv pentru sunetele notificărilor|Устройство для "
      "звуков уведомлений|Bildirim Sesi Cihazı|Пристрій для звуків сповіщень|通知声音设备");
  return tr.text();
}

const QString& reduceOtherSounds() {
  static const Tr tr = deviceKitTr(
      "Lautstärke anderer Töne während eines Gesprächs verringern|Reduce the volume of other sounds during a "
      "conversation|Reducir el volumen de otros sonidos durante una conversación|Baisser le volume des autres sons "
      "pendant une conversation|Más hangok halkítása beszélgetés közben|Reduce volumul altor sunete în timpul unei "
      "conversații|Уменьшать громкость других звуков во время разговора|Konuşma sırasında diğer seslerin seviyesini "
      "azalt|Зменшувати гучність інших звуків під час розмови|通话期间降低其他声音的音量");
  return tr.text();
}

const QString& accessDeniedTemplate() {
  static const Tr tr = deviceKitTr(
      "%1-Zugriff ist verweigert. Um die Nutzung (%2) zu erlauben, prüfen Sie die Anwendung Quelda in den "
      "Datenschutzeinstellungen \"%3\" und starten Sie die Anwendung neu.|%1 access is denied. To enable %2 usage "
      "check Quelda application in \"%3\" privacy settings and restart the application.|El acceso a %1 está "
      "denegado. Para permitir el uso de %2, marque la aplicación Quelda en los ajustes de privacidad \"%3\" y "
      "reinicie la aplicación.|L'accès à %1 est refusé. Pour autoriser l'utilisation de %2, cochez l'application "
      "Quelda dans les réglages de confidentialité \"%3\" et redémarrez l'application.|A(z) %1 hozzáférés "
      "megtagadva. A(z) %2 használatához jelölje be a Quelda alkalmazást a(z) \"%3\" adatvédelmi beállításokban, "
      "majd indítsa újra az alkalmazást.|Accesul la %1 este refuzat. Pentru a permite utilizarea %2, bifați "
      "aplicația Quelda în setările de confidențialitate \"%3\" și reporniți aplicația.|Доступ к %1 запрещён. "
      "Чтобы разрешить использование (%2), отметьте приложение Quelda в настройках конфиденциальности \"%3\" и "
      "перезапустите приложение.|%1 erişimi reddedildi. %2 kullanımını etkinleştirmek için \"%3\" gizlilik "
      "ayarlarında Quelda uygulamasını işaretleyin ve uygulamayı yeniden başlatın.|Доступ до %1 заборонено. Щоб "
      "дозволити використання (%2), позначте програму Quelda у налаштуваннях конфіденційності \"%3\" і "
      "перезапустіть програму.|%1 访问被拒绝。要启用 %2，请在“%3”隐私设置中勾选 Quelda 应用程序并重新启动应用程序。");
  return tr.text();
}

}  // namespace Msg

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() { initMediaDeviceViewKitResources(); }

QString Resources::testSoundResourceName() const { return QStringLiteral(":/media_device_view_kit_impl/test.wav"); }

}  // namespace media_device_view_kit_impl
