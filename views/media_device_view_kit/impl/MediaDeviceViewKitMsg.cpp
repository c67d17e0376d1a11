/*
 * Supplies the pickers' translated texts and the path of the built-in test sound. Each text
 * function owns one static table with a string per language and hands out a reference to the text
 * that table yields. The watchers take their names from here, the pickers build titles and labels
 * from the same texts, and the permission banner fills the one text that has placeholders. The
 * sound path is reached through a single shared object whose construction registers the module's
 * resources, so whoever holds that object can already use the path.
 */
#include "views/media_device_view_kit/impl/MediaDeviceViewKitMsg.h"

#include "core/internationalization/Tr.h"
#include "core/prime/Resources.h"

// Stands at global scope, before the namespace opens. The Resources constructor below calls
// ensure_media_device_view_kit_resources(), which carries the same module name, so rename the two
// together.
QUELDA_RESOURCES(media_device_view_kit);

namespace media_device_view_kit_impl {
namespace Msg {

const QString& camera() {
  // Built on the first call and kept until the program ends, so the returned reference outlives
  // the call. Designated initializers must follow the declaration order of the fields, so a new
  // language goes in at the same position in every table.
  static const Tr tr({.de = "Kamera",
                      .en = "Camera",
                      .es = "Cámara",
                      .fr = "Caméra",
                      .hu = "Kamera",
                      .ro = "Cameră",
                      .ru = "Камера",
                      .tr = "Kamera",
                      .uk = "Камера",
                      .zh = "摄像头"});
  return tr.text();
}

// Both the microphone watcher's name and the start of the picker's title. The title appends the
// gain, as in "Microphone - 100%", so a translation has to work as a plain noun in front of " - ".
const QString& microphone() {
  static const Tr tr({.de = "Mikrofon",
                      .en = "Microphone",
                      .es = "Micrófono",
                      .fr = "Microphone",
                      .hu = "Mikrofon",
                      .ro = "Microfon",
                      .ru = "Микрофон",
                      .tr = "Mikrofon",
                      .uk = "Мікрофон",
                      .zh = "麦克风"});
  return tr.text();
}

// Used like microphone(), for the voice speaker: a volume of 1.5 gives the title "Speaker - 150%".
const QString& speaker() {
  static const Tr tr({.de = "Lautsprecher",
                      .en = "Speaker",
                      .es = "Altavoz",
                      .fr = "Haut-parleur",
                      .hu = "Hangszóró",
                      .ro = "Difuzor",
                      .ru = "Динамик",
                      .tr = "Hoparlör",
                      .uk = "Динамік",
                      .zh = "扬声器"});
  return tr.text();
}

// Only names the notification watcher; the title above that picker comes from
// notificationSoundDevice(), so the two can be worded independently.
const QString& notificationsRinging() {
  static const Tr tr({.de = "Benachrichtigungen (Klingeln usw.)",
                      .en = "Notifications (ringing, etc.)",
                      .es = "Notificaciones (timbre, etc.)",
                      .fr = "Notifications (sonnerie, etc.)",
                      .hu = "Értesítések (csengetés stb.)",
                      .ro = "Notificări (sonerie etc.)",
                      .ru = "Уведомления (звонок и т. п.)",
                      .tr = "Bildirimler (zil vb.)",
                      .uk = "Сповіщення (дзвінок тощо)",
                      .zh = "通知（铃声等）"});
  return tr.text();
}

const QString& notificationSoundDevice() {
  static const Tr tr({.de = "Gerät für Benachrichtigungstöne",
                      .en = "Notification Sound Device",
                      .es = "Dispositivo de sonido de notificaciones",
                      .fr = "Périphérique des sons de notification",
                      .hu = "Értesítési hangok eszköze",
                      .ro = "Dispozitiv pentru sunetele notificărilor",
                      .ru = "Устройство для звуков уведомлений",
                      .tr = "Bildirim Sesi Cihazı",
                      .uk = "Пристрій для звуків сповіщень",
                      .zh = "通知声音设备"});
  return tr.text();
}

const QString& reduceOtherSounds() {
  static const Tr tr({.de = "Lautstärke anderer Töne während eines Gesprächs verringern",
                      .en = "Reduce the volume of other sounds during a conversation",
                      .es = "Reducir el volumen de otros sonidos durante una conversación",
                      .fr = "Baisser le volume des autres sons pendant une conversation",
                      .hu = "Más hangok halkítása beszélgetés közben",
                      .ro = "Reduce volumul altor sunete în timpul unei conversații",
                      .ru = "Уменьшать громкость других звуков во время разговора",
                      .tr = "Konuşma sırasında diğer seslerin seviyesini azalt",
                      .uk = "Зменшувати гучність інших звуків під час розмови",
                      .zh = "通话期间降低其他声音的音量"});
  return tr.text();
}

// %1 and %3: the target's name, %2: the name in lower case. The names stay English in every
// language, since they name the panes of the system's privacy settings.
const QString& accessDeniedTemplate() {
  // A translation may move the placeholders but must keep all three. QString::arg with several
  // arguments gives the first argument to the lowest number present, so a text without %2 would
  // put the lower-case name where %3 stands. With the name "Camera" the English text starts
  // "Camera access is denied. To enable camera usage".
  static const Tr tr({.de = "%1-Zugriff ist verweigert. Um die Nutzung (%2) zu erlauben, prüfen Sie die Anwendung "
                            "Quelda in den Datenschutzeinstellungen \"%3\" und starten Sie die Anwendung neu.",
                      .en = "%1 access is denied. To enable %2 usage check Quelda application in \"%3\" privacy "
                            "settings and restart the application.",
                      .es = "El acceso a %1 está denegado. Para permitir el uso de %2, marque la aplicación Quelda "
                            "en los ajustes de privacidad \"%3\" y reinicie la aplicación.",
                      .fr = "L'accès à %1 est refusé. Pour autoriser l'utilisation de %2, cochez l'application "
                            "Quelda dans les réglages de confidentialité \"%3\" et redémarrez l'application.",
                      .hu = "A(z) %1 hozzáférés megtagadva. A(z) %2 használatához jelölje be a Quelda alkalmazást "
                            "a(z) \"%3\" adatvédelmi beállításokban, majd indítsa újra az alkalmazást.",
                      .ro = "Accesul la %1 este refuzat. Pentru a permite utilizarea %2, bifați aplicația Quelda în "
                            "setările de confidențialitate \"%3\" și reporniți aplicația.",
                      .ru = "Доступ к %1 запрещён. Чтобы разрешить использование (%2), отметьте приложение Quelda в "
                            "настройках конфиденциальности \"%3\" и перезапустите приложение.",
                      .tr = "%1 erişimi reddedildi. %2 kullanımını etkinleştirmek için \"%3\" gizlilik ayarlarında "
                            "Quelda uygulamasını işaretleyin ve uygulamayı yeniden başlatın.",
                      .uk = "Доступ до %1 заборонено. Щоб дозволити використання (%2), позначте програму Quelda у "
                            "налаштуваннях конфіденційності \"%3\" і перезапустіть програму.",
                      .zh = "%1 访问被拒绝。要启用 %2，请在“%3”隐私设置中勾选 Quelda 应用程序并重新启动应用程序。"});
  return tr.text();
}

}  // namespace Msg

const Resources& Resources::global() {
  // Constructed on the first call, and C++ runs that construction once even if several threads
  // arrive together.
  static const Resources instance;
  return instance;
}

// Private, so callers go through global() and the resources are registered before a path is handed
// out.
Resources::Resources() { ensure_media_device_view_kit_resources(); }

// The ":/" prefix makes Qt read from the compiled-in resources instead of the disk, so the rest
// must match the name under which the sound is built in.
QString Resources::testSoundResourceName() const { return QStringLiteral(":/media_device_view_kit_impl/test.wav"); }

}  // namespace media_device_view_kit_impl
