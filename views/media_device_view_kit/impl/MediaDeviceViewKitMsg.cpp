#include "views/media_device_view_kit/impl/MediaDeviceViewKitMsg.h"

#include "core/internationalization/Tr.h"
#include "core/prime/Resources.h"

QUELDA_RESOURCES(media_device_view_kit);

namespace media_device_view_kit_impl {
namespace Msg {

const QString& camera() {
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

const QString& cameraAccessDenied() {
  static const Tr tr({.de = "Der Zugriff auf die Kamera ist verweigert. Um die Kamera zu nutzen, aktivieren Sie die "
                            "Anwendung Quelda in den Datenschutzeinstellungen „Kamera“ und starten Sie die "
                            "Anwendung neu.",
                      .en = "Camera access is denied. To enable camera usage check Quelda application in \"Camera\" "
                            "privacy settings and restart the application.",
                      .es = "El acceso a la cámara está denegado. Para usar la cámara, marque la aplicación Quelda "
                            "en los ajustes de privacidad «Cámara» y reinicie la aplicación.",
                      .fr = "L'accès à la caméra est refusé. Pour utiliser la caméra, cochez l'application Quelda "
                            "dans les réglages de confidentialité « Caméra » et redémarrez l'application.",
                      .hu = "A kamerához való hozzáférés meg van tagadva. A kamera használatához jelölje be a "
                            "Quelda alkalmazást a „Kamera” adatvédelmi beállításokban, majd indítsa újra az "
                            "alkalmazást.",
                      .ro = "Accesul la cameră este refuzat. Pentru a folosi camera, bifați aplicația Quelda în "
                            "setările de confidențialitate „Cameră” și reporniți aplicația.",
                      .ru = "Доступ к камере запрещён. Чтобы пользоваться камерой, отметьте приложение Quelda в "
                            "настройках конфиденциальности «Камера» и перезапустите приложение.",
                      .tr = "Kamera erişimi reddedildi. Kamerayı kullanmak için \"Kamera\" gizlilik ayarlarında "
                            "Quelda uygulamasını işaretleyin ve uygulamayı yeniden başlatın.",
                      .uk = "Доступ до камери заборонено. Щоб користуватися камерою, позначте програму Quelda в "
                            "налаштуваннях конфіденційності «Камера» і перезапустіть програму.",
                      .zh = "摄像头访问被拒绝。要使用摄像头，请在“摄像头”隐私设置中勾选 Quelda 应用程序，然后重新启"
                            "动应用程序。"});
  return tr.text();
}

const QString& microphoneAccessDenied() {
  static const Tr tr({.de = "Der Zugriff auf das Mikrofon ist verweigert. Um das Mikrofon zu nutzen, aktivieren Sie "
                            "die Anwendung Quelda in den Datenschutzeinstellungen „Mikrofon“ und starten Sie die "
                            "Anwendung neu.",
                      .en = "Microphone access is denied. To enable microphone usage check Quelda application in "
                            "\"Microphone\" privacy settings and restart the application.",
                      .es = "El acceso al micrófono está denegado. Para usar el micrófono, marque la aplicación "
                            "Quelda en los ajustes de privacidad «Micrófono» y reinicie la aplicación.",
                      .fr = "L'accès au microphone est refusé. Pour utiliser le microphone, cochez l'application "
                            "Quelda dans les réglages de confidentialité « Microphone » et redémarrez l'application.",
                      .hu = "A mikrofonhoz való hozzáférés meg van tagadva. A mikrofon használatához jelölje be a "
                            "Quelda alkalmazást a „Mikrofon” adatvédelmi beállításokban, majd indítsa újra az "
                            "alkalmazást.",
                      .ro = "Accesul la microfon este refuzat. Pentru a folosi microfonul, bifați aplicația Quelda "
                            "în setările de confidențialitate „Microfon” și reporniți aplicația.",
                      .ru = "Доступ к микрофону запрещён. Чтобы пользоваться микрофоном, отметьте приложение Quelda "
                            "в настройках конфиденциальности «Микрофон» и перезапустите приложение.",
                      .tr = "Mikrofon erişimi reddedildi. Mikrofonu kullanmak için \"Mikrofon\" gizlilik "
                            "ayarlarında Quelda uygulamasını işaretleyin ve uygulamayı yeniden başlatın.",
                      .uk = "Доступ до мікрофона заборонено. Щоб користуватися мікрофоном, позначте програму Quelda "
                            "в налаштуваннях конфіденційності «Мікрофон» і перезапустіть програму.",
                      .zh = "麦克风访问被拒绝。要使用麦克风，请在“麦克风”隐私设置中勾选 Quelda 应用程序，然后重新启"
                            "动应用程序。"});
  return tr.text();
}

const QString& screenRecordingAccessDenied() {
  static const Tr tr({.de = "Der Zugriff auf die Bildschirmaufnahme ist verweigert. Um den Bildschirm aufzunehmen, "
                            "aktivieren Sie die Anwendung Quelda in den Datenschutzeinstellungen "
                            "„Bildschirmaufnahme“ und starten Sie die Anwendung neu.",
                      .en = "Screen recording access is denied. To enable screen recording check Quelda application "
                            "in \"Screen Recording\" privacy settings and restart the application.",
                      .es = "El acceso a la grabación de pantalla está denegado. Para grabar la pantalla, marque la "
                            "aplicación Quelda en los ajustes de privacidad «Grabación de pantalla» y reinicie la "
                            "aplicación.",
                      .fr = "L'accès à l'enregistrement de l'écran est refusé. Pour enregistrer l'écran, cochez "
                            "l'application Quelda dans les réglages de confidentialité « Enregistrement de l'écran "
                            "» et redémarrez l'application.",
                      .hu = "A képernyőrögzítéshez való hozzáférés meg van tagadva. A képernyő rögzítéséhez jelölje "
                            "be a Quelda alkalmazást a „Képernyőrögzítés” adatvédelmi beállításokban, majd indítsa "
                            "újra az alkalmazást.",
                      .ro = "Accesul la înregistrarea ecranului este refuzat. Pentru a înregistra ecranul, bifați "
                            "aplicația Quelda în setările de confidențialitate „Înregistrarea ecranului” și "
                            "reporniți aplicația.",
                      .ru = "Доступ к записи экрана запрещён. Чтобы записывать экран, отметьте приложение Quelda в "
                            "настройках конфиденциальности «Запись экрана» и перезапустите приложение.",
                      .tr = "Ekran kaydı erişimi reddedildi. Ekranı kaydetmek için \"Ekran Kaydı\" gizlilik "
                            "ayarlarında Quelda uygulamasını işaretleyin ve uygulamayı yeniden başlatın.",
                      .uk = "Доступ до запису екрана заборонено. Щоб записувати екран, позначте програму Quelda в "
                            "налаштуваннях конфіденційності «Запис екрана» і перезапустіть програму.",
                      .zh = "屏幕录制访问被拒绝。要录制屏幕，请在“屏幕录制”隐私设置中勾选 Quelda 应用程序，然后重新"
                            "启动应用程序。"});
  return tr.text();
}

const QString& remoteControlAccessDenied() {
  static const Tr tr({.de = "Der Zugriff für die Fernsteuerung ist verweigert. Um die Fernsteuerung zu erlauben, "
                            "aktivieren Sie die Anwendung Quelda in den Datenschutzeinstellungen „Bedienungshilfen“ "
                            "und starten Sie die Anwendung neu.",
                      .en = "Remote control access is denied. To enable remote control check Quelda application in "
                            "\"Accessibility\" privacy settings and restart the application.",
                      .es = "El acceso al control remoto está denegado. Para permitir el control remoto, marque la "
                            "aplicación Quelda en los ajustes de privacidad «Accesibilidad» y reinicie la "
                            "aplicación.",
                      .fr = "L'accès au contrôle à distance est refusé. Pour autoriser le contrôle à distance, "
                            "cochez l'application Quelda dans les réglages de confidentialité « Accessibilité » et "
                            "redémarrez l'application.",
                      .hu = "A távvezérléshez való hozzáférés meg van tagadva. A távvezérlés engedélyezéséhez "
                            "jelölje be a Quelda alkalmazást a „Kisegítő lehetőségek” adatvédelmi beállításokban, "
                            "majd indítsa újra az alkalmazást.",
                      .ro = "Accesul pentru control de la distanță este refuzat. Pentru a permite controlul de la "
                            "distanță, bifați aplicația Quelda în setările de confidențialitate „Accesibilitate” și "
                            "reporniți aplicația.",
                      .ru = "Доступ к удалённому управлению запрещён. Чтобы разрешить удалённое управление, "
                            "отметьте приложение Quelda в настройках конфиденциальности «Универсальный доступ» и "
                            "перезапустите приложение.",
                      .tr = "Uzaktan denetim erişimi reddedildi. Uzaktan denetimi etkinleştirmek için "
                            "\"Erişilebilirlik\" gizlilik ayarlarında Quelda uygulamasını işaretleyin ve uygulamayı "
                            "yeniden başlatın.",
                      .uk = "Доступ до віддаленого керування заборонено. Щоб дозволити віддалене керування, "
                            "позначте програму Quelda в налаштуваннях конфіденційності «Універсальний доступ» і "
                            "перезапустіть програму.",
                      .zh = "远程控制访问被拒绝。要允许远程控制，请在“辅助功能”隐私设置中勾选 Quelda 应用程序，然后"
                            "重新启动应用程序。"});
  return tr.text();
}

}  // namespace Msg

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() { ensure_media_device_view_kit_resources(); }

QString Resources::testSoundResourceName() const { return QStringLiteral(":/media_device_view_kit_impl/test.wav"); }

}  // namespace media_device_view_kit_impl
