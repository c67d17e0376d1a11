#include "views/intercom_view_kit/impl/IntercomMsg.h"

#include <QMap>
#include <QStringList>

#include "core/internationalization/Tr.h"

namespace intercom_view_kit_impl {
namespace Msg {

namespace {
// One "|"-separated text per language: German, English, Spanish, French, Hungarian, Romanian,
// Russian, Turkish, Ukrainian, Chinese.
Tr intercomTr(const char* texts) {
  const QStringList parts = QString::fromUtf8(texts).split(QLatin1Char('|'));
  QMap<Tr::LanguageId, QString> map;
  const QList<Tr::LanguageId> ids = Tr::allLanguageIds();
  for (qsizetype i = 0; i < parts.size() && i < ids.size(); ++i) map.insert(ids.at(i), parts.at(i));
  return Tr(map);
}
}  // namespace

#define QUELDA_INTERCOM_TEXT(name, texts) \
  const QString& name() {                 \
    static const Tr tr = intercomTr(texts); \
    return tr.text();                     \
  }

QUELDA_INTERCOM_TEXT(listen, "Zuhören|Listen|Escuchar|Écouter|Hallgatás|Ascultă|Слушать|Dinle|Слухати|收听")
QUELDA_INTERCOM_TEXT(talk, "Sprechen|Talk|Hablar|Parler|Beszéd|Vorbește|Говорить|Konuş|Говорити|通话")
QUELDA_INTERCOM_TEXT(watch, "Ansehen|Watch|Ver|Regarder|Nézés|Urmărește|Смотреть|İzle|Дивитися|观看")
QUELDA_INTERCOM_TEXT(stream, "Senden|Stream|Transmitir|Diffuser|Közvetítés|Transmite|Транслировать|Yayınla|Транслювати|推流")
QUELDA_INTERCOM_TEXT(recordMeeting,
                     "Besprechung aufnehmen|Record meeting|Grabar reunión|Enregistrer la réunion|Megbeszélés rögzítése|"
                     "Înregistrează ședința|Записать встречу|Toplantıyı kaydet|Записати зустріч|录制会议")
QUELDA_INTERCOM_TEXT(stopRecording,
                     "Aufnahme beenden|Stop recording|Detener grabación|Arrêter l'enregistrement|Felvétel leállítása|"
                     "Oprește înregistrarea|Остановить запись|Kaydı durdur|Зупинити запис|停止录制")
QUELDA_INTERCOM_TEXT(intercom, "Gegensprechanlage|Intercom|Intercomunicador|Interphone|Kaputelefon|Interfon|Интерком|"
                               "İnterkom|Інтерком|对讲")
QUELDA_INTERCOM_TEXT(meetingRecordingInProgress,
                     "Besprechung wird aufgenommen|Meeting recording in progress|Grabación de la reunión en curso|"
                     "Enregistrement de la réunion en cours|Megbeszélés rögzítése folyamatban|Înregistrarea ședinței "
                     "în curs|Идёт запись встречи|Toplantı kaydı sürüyor|Триває запис зустрічі|正在录制会议")
QUELDA_INTERCOM_TEXT(audio, "Audio|Audio|Audio|Audio|Hang|Audio|Звук|Ses|Звук|音频")
QUELDA_INTERCOM_TEXT(video, "Video|Video|Vídeo|Vidéo|Videó|Video|Видео|Video|Відео|视频")
QUELDA_INTERCOM_TEXT(microphoneAccessDenied,
                     "Zugriff auf das Mikrofon verweigert!|Microphone access denied!|¡Acceso al micrófono denegado!|"
                     "Accès au microphone refusé !|Mikrofon-hozzáférés megtagadva!|Accesul la microfon refuzat!|"
                     "Доступ к микрофону запрещён!|Mikrofon erişimi reddedildi!|Доступ до мікрофона заборонено!|"
                     "麦克风访问被拒绝！")
QUELDA_INTERCOM_TEXT(microphoneAccessHint,
                     "Um das Mikrofon zu nutzen, aktivieren Sie die Anwendung Quelda in den Datenschutzeinstellungen "
                     "\"Mikrofon\" und starten Sie die Anwendung neu.|To enable microphone usage check Quelda "
                     "application in \"Microphone\" privacy settings and restart application.|Para usar el micrófono, "
                     "marque la aplicación Quelda en la configuración de privacidad \"Micrófono\" y reinicie la "
                     "aplicación.|Pour utiliser le microphone, cochez l'application Quelda dans les réglages de "
                     "confidentialité \"Microphone\" et redémarrez l'application.|A mikrofon használatához jelölje be a "
                     "Quelda alkalmazást a \"Mikrofon\" adatvédelmi beállításokban, és indítsa újra az alkalmazást.|"
                     "Pentru a folosi microfonul, bifați aplicația Quelda în setările de confidențialitate \"Microfon\" "
                     "și reporniți aplicația.|Чтобы использовать микрофон, отметьте приложение Quelda в настройках "
                     "конфиденциальности \"Микрофон\" и перезапустите приложение.|Mikrofonu kullanmak için \"Mikrofon\" "
                     "gizlilik ayarlarında Quelda uygulamasını işaretleyin ve uygulamayı yeniden başlatın.|Щоб "
                     "використовувати мікрофон, позначте застосунок Quelda у налаштуваннях конфіденційності "
                     "\"Мікрофон\" і перезапустіть застосунок.|要使用麦克风，请在\"麦克风\"隐私设置中勾选 Quelda 应用并重新启动应用。")
QUELDA_INTERCOM_TEXT(cameraAccessDenied,
                     "Zugriff auf die Kamera verweigert!|Camera access denied!|¡Acceso a la cámara denegado!|Accès à "
                     "la caméra refusé !|Kamera-hozzáférés megtagadva!|Accesul la cameră refuzat!|Доступ к камере "
                     "запрещён!|Kamera erişimi reddedildi!|Доступ до камери заборонено!|摄像头访问被拒绝！")
QUELDA_INTERCOM_TEXT(cameraAccessHint,
                     "Um die Kamera zu nutzen, aktivieren Sie die Anwendung Quelda in den Datenschutzeinstellungen "
                     "\"Kamera\" und starten Sie die Anwendung neu.|To enable camera usage check Quelda application in "
                     "\"Camera\" privacy settings and restart application.|Para usar la cámara, marque la aplicación "
                     "Quelda en la configuración de privacidad \"Cámara\" y reinicie la aplicación.|Pour utiliser la "
                     "caméra, cochez l'application Quelda dans les réglages de confidentialité \"Caméra\" et redémarrez "
                     "l'application.|A kamera használatához jelölje be a Quelda alkalmazást a \"Kamera\" adatvédelmi "
                     "beállításokban, és indítsa újra az alkalmazást.|Pentru a folosi camera, bifați aplicația Quelda "
                     "în setările de confidențialitate \"Cameră\" și reporniți aplicația.|Чтобы использовать камеру, "
                     "отметьте приложение Quelda в настройках конфиденциальности \"Камера\" и перезапустите "
                     "приложение.|Kamerayı kullanmak için \"Kamera\" gizlilik ayarlarında Quelda uygulamasını "
                     "işaretleyin ve uygulamayı yeniden başlatın.|Щоб використовувати камеру, позначте застосунок "
                     "Quelda у налаштуваннях конфіденційності \"Камера\" і перезапустіть застосунок.|要使用摄像头，请在"
                     "\"摄像头\"隐私设置中勾选 Quelda 应用并重新启动应用。")

#undef QUELDA_INTERCOM_TEXT

}  // namespace Msg
}  // namespace intercom_view_kit_impl
