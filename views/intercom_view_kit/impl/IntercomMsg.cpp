/*
 * Supplies the intercom's texts in ten languages. Each function keeps its own static Tr, built on
 * the first call, and returns what text() gives, so the functions share no state and may be called
 * in any order. The switch table stores the addresses of the first four and calls them when a
 * switch is constructed. The record action swaps its two texts on refresh, and the access dialog
 * picks a title and hint by device.
 */
#include "views/intercom_view_kit/impl/IntercomMsg.h"

#include "core/internationalization/Tr.h"

namespace intercom_view_kit_impl {
namespace Msg {

// The switch table stores this function's address, so its signature has to match the toolTip
// pointer there; the same goes for talk(), watch() and stream().
const QString& listen() {
  // Designated initializers must follow the order in which the fields are declared, so keep the
  // order de, en, es, fr, hu, ro, ru, tr, uk, zh in every function.
  static const Tr tr({.de = "Zuhören",
                      .en = "Listen",
                      .es = "Escuchar",
                      .fr = "Écouter",
                      .hu = "Hallgatás",
                      .ro = "Ascultă",
                      .ru = "Слушать",
                      .tr = "Dinle",
                      .uk = "Слухати",
                      .zh = "收听"});
  // Asked for on each call. A caller that copies the result, as a tool tip does, keeps that text
  // until it is set again; the switches set theirs once, in the constructor.
  return tr.text();
}

// Serves as the tool tip of the Talk switch only; the dialog for a denied microphone has separate
// texts further down.
const QString& talk() {
  static const Tr tr({.de = "Sprechen",
                      .en = "Talk",
                      .es = "Hablar",
                      .fr = "Parler",
                      .hu = "Beszéd",
                      .ro = "Vorbește",
                      .ru = "Говорить",
                      .tr = "Konuş",
                      .uk = "Говорити",
                      .zh = "通话"});
  return tr.text();
}

// None of the translations mentions video, so the tool tip relies on the eye icon from the same
// table row to make the meaning clear.
const QString& watch() {
  static const Tr tr({.de = "Ansehen",
                      .en = "Watch",
                      .es = "Ver",
                      .fr = "Regarder",
                      .hu = "Nézés",
                      .ro = "Urmărește",
                      .ru = "Смотреть",
                      .tr = "İzle",
                      .uk = "Дивитися",
                      .zh = "观看"});
  return tr.text();
}

// The sending counterpart of watch(). It leaves out the word video in the same way and is paired
// with the video icon.
const QString& stream() {
  static const Tr tr({.de = "Senden",
                      .en = "Stream",
                      .es = "Transmitir",
                      .fr = "Diffuser",
                      .hu = "Közvetítés",
                      .ro = "Transmite",
                      .ru = "Транслировать",
                      .tr = "Yayınla",
                      .uk = "Транслювати",
                      .zh = "推流"});
  return tr.text();
}

// The record action shows this whenever it is visible and its own room is not being recorded. That
// includes the disabled button, for example while another room is recorded or listening is off.
const QString& recordMeeting() {
  static const Tr tr({.de = "Besprechung aufzeichnen",
                      .en = "Record meeting",
                      .es = "Grabar reunión",
                      .fr = "Enregistrer la réunion",
                      .hu = "Értekezlet rögzítése",
                      .ro = "Înregistrează întâlnirea",
                      .ru = "Записать встречу",
                      .tr = "Toplantıyı kaydet",
                      .uk = "Записати зустріч",
                      .zh = "录制会议"});
  return tr.text();
}

// Takes the place of recordMeeting() while the action's own room is in the Recording state. Both
// are fetched again on refresh, so this pair follows a language change at the next refresh, unlike
// the switches' tool tips.
const QString& stopRecording() {
  static const Tr tr({.de = "Aufzeichnung beenden",
                      .en = "Stop recording",
                      .es = "Detener grabación",
                      .fr = "Arrêter l'enregistrement",
                      .hu = "Felvétel leállítása",
                      .ro = "Oprește înregistrarea",
                      .ru = "Остановить запись",
                      .tr = "Kaydı durdur",
                      .uk = "Зупинити запис",
                      .zh = "停止录制"});
  return tr.text();
}

// Names the feature as a whole, where the first four texts each name one switch.
const QString& intercom() {
  static const Tr tr({.de = "Gegensprechanlage",
                      .en = "Intercom",
                      .es = "Intercomunicador",
                      .fr = "Interphone",
                      .hu = "Hangosbeszélő",
                      .ro = "Interfon",
                      .ru = "Интерком",
                      .tr = "İnterkom",
                      .uk = "Інтерком",
                      .zh = "对讲"});
  return tr.text();
}

// Worded as a status and not as a command, so it cannot stand in for recordMeeting() or
// stopRecording() on a button.
const QString& meetingRecordingInProgress() {
  static const Tr tr({.de = "Besprechung wird aufgezeichnet",
                      .en = "Meeting recording in progress",
                      .es = "Grabación de la reunión en curso",
                      .fr = "Enregistrement de la réunion en cours",
                      .hu = "Értekezlet rögzítése folyamatban",
                      .ro = "Înregistrarea întâlnirii în curs",
                      .ru = "Идёт запись встречи",
                      .tr = "Toplantı kaydı sürüyor",
                      .uk = "Триває запис зустрічі",
                      .zh = "正在录制会议"});
  return tr.text();
}

// German, English, Spanish, French and Romanian share one spelling. Each field is filled in all
// the same, so the result does not depend on how Tr treats an empty one.
const QString& audio() {
  static const Tr tr({.de = "Audio",
                      .en = "Audio",
                      .es = "Audio",
                      .fr = "Audio",
                      .hu = "Hang",
                      .ro = "Audio",
                      .ru = "Звук",
                      .tr = "Ses",
                      .uk = "Звук",
                      .zh = "音频"});
  return tr.text();
}

// Spanish, French and Hungarian differ from the plain spelling only by an accent and its place, so
// these entries are not duplicates to be merged.
const QString& video() {
  static const Tr tr({.de = "Video",
                      .en = "Video",
                      .es = "Vídeo",
                      .fr = "Vidéo",
                      .hu = "Videó",
                      .ro = "Video",
                      .ru = "Видео",
                      .tr = "Video",
                      .uk = "Відео",
                      .zh = "视频"});
  return tr.text();
}

// The dialog uses this twice, as the window title and as the first line of its message, with the
// hint after a line break. It must therefore read well alone and fit on one line.
const QString& microphoneAccessDenied() {
  static const Tr tr({.de = "Zugriff auf das Mikrofon verweigert!",
                      .en = "Microphone access denied!",
                      .es = "¡Acceso al micrófono denegado!",
                      .fr = "Accès au microphone refusé !",
                      .hu = "Mikrofon-hozzáférés megtagadva!",
                      .ro = "Accesul la microfon refuzat!",
                      .ru = "Доступ к микрофону запрещён!",
                      .tr = "Mikrofon erişimi reddedildi!",
                      .uk = "Доступ до мікрофона заборонено!",
                      .zh = "麦克风访问被拒绝！"});
  return tr.text();
}

// The compiler joins neighbouring literals without a separator, so the space before a closing
// quote is part of the sentence. Without it the English text would read "settingsand". The escaped
// quotes set off the name of the privacy page.
const QString& microphoneAccessHint() {
  static const Tr tr({.de = "Um das Mikrofon zu nutzen, aktivieren Sie die Anwendung Quelda in den "
                            "Datenschutzeinstellungen \"Mikrofon\" und starten Sie die Anwendung neu.",
                      .en = "To enable microphone usage check Quelda application in \"Microphone\" privacy settings "
                            "and restart application.",
                      .es = "Para usar el micrófono, marque la aplicación Quelda en la configuración de privacidad "
                            "\"Micrófono\" y reinicie la aplicación.",
                      .fr = "Pour utiliser le microphone, cochez l'application Quelda dans les réglages de "
                            "confidentialité \"Microphone\" et redémarrez l'application.",
                      .hu = "A mikrofon használatához jelölje be a Quelda alkalmazást a \"Mikrofon\" adatvédelmi "
                            "beállításokban, és indítsa újra az alkalmazást.",
                      .ro = "Pentru a folosi microfonul, bifați aplicația Quelda în setările de confidențialitate "
                            "\"Microfon\" și reporniți aplicația.",
                      .ru = "Чтобы использовать микрофон, отметьте приложение Quelda в настройках "
                            "конфиденциальности \"Микрофон\" и перезапустите приложение.",
                      .tr = "Mikrofonu kullanmak için \"Mikrofon\" gizlilik ayarlarında Quelda uygulamasını "
                            "işaretleyin ve uygulamayı yeniden başlatın.",
                      .uk = "Щоб використовувати мікрофон, позначте застосунок Quelda у налаштуваннях "
                            "конфіденційності \"Мікрофон\" і перезапустіть застосунок.",
                      .zh = "要使用麦克风，请在\"麦克风\"隐私设置中勾选 Quelda 应用并重新启动应用。"});
  return tr.text();
}

// The dialog takes this pair for every target other than the microphone, which in the switch table
// means the camera of the StreamVideo switch.
const QString& cameraAccessDenied() {
  static const Tr tr({.de = "Zugriff auf die Kamera verweigert!",
                      .en = "Camera access denied!",
                      .es = "¡Acceso a la cámara denegado!",
                      .fr = "Accès à la caméra refusé !",
                      .hu = "Kamera-hozzáférés megtagadva!",
                      .ro = "Accesul la cameră refuzat!",
                      .ru = "Доступ к камере запрещён!",
                      .tr = "Kamera erişimi reddedildi!",
                      .uk = "Доступ до камери заборонено!",
                      .zh = "摄像头访问被拒绝！"});
  return tr.text();
}

// Matches microphoneAccessHint() sentence by sentence, with the device and the privacy page
// exchanged. The literals break at other places, though, so the joining spaces need checking when
// wording is carried from one to the other. The Chinese text is a single literal and needs none.
const QString& cameraAccessHint() {
  static const Tr tr({.de = "Um die Kamera zu nutzen, aktivieren Sie die Anwendung Quelda in den "
                            "Datenschutzeinstellungen \"Kamera\" und starten Sie die Anwendung neu.",
                      .en = "To enable camera usage check Quelda application in \"Camera\" privacy settings and "
                            "restart application.",
                      .es = "Para usar la cámara, marque la aplicación Quelda en la configuración de privacidad "
                            "\"Cámara\" y reinicie la aplicación.",
                      .fr = "Pour utiliser la caméra, cochez l'application Quelda dans les réglages de "
                            "confidentialité \"Caméra\" et redémarrez l'application.",
                      .hu = "A kamera használatához jelölje be a Quelda alkalmazást a \"Kamera\" adatvédelmi "
                            "beállításokban, és indítsa újra az alkalmazást.",
                      .ro = "Pentru a folosi camera, bifați aplicația Quelda în setările de confidențialitate "
                            "\"Cameră\" și reporniți aplicația.",
                      .ru = "Чтобы использовать камеру, отметьте приложение Quelda в настройках конфиденциальности "
                            "\"Камера\" и перезапустите приложение.",
                      .tr = "Kamerayı kullanmak için \"Kamera\" gizlilik ayarlarında Quelda uygulamasını "
                            "işaretleyin ve uygulamayı yeniden başlatın.",
                      .uk = "Щоб використовувати камеру, позначте застосунок Quelda у налаштуваннях "
                            "конфіденційності \"Камера\" і перезапустіть застосунок.",
                      .zh = "要使用摄像头，请在\"摄像头\"隐私设置中勾选 Quelda 应用并重新启动应用。"});
  return tr.text();
}

}  // namespace Msg
}  // namespace intercom_view_kit_impl
