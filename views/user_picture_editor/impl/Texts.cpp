#include "views/user_picture_editor/impl/Texts.h"

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"

namespace user_picture_editor_impl {

QString Texts::editorTitle() {
  static const Tr tr({.de = "Benutzerbild-Editor",
                      .en = "User Picture Editor",
                      .es = "Editor de imagen de usuario",
                      .fr = "Éditeur d'image de l'utilisateur",
                      .hu = "Felhasználói kép szerkesztője",
                      .ro = "Editor de imagine a utilizatorului",
                      .ru = "Редактор изображения пользователя",
                      .tr = "Kullanıcı Resmi Düzenleyici",
                      .uk = "Редактор зображення користувача",
                      .zh = "用户头像编辑器"});
  return tr.text();
}

QString Texts::openImage() {
  static const Tr tr({.de = "Bild öffnen",
                      .en = "Open Image",
                      .es = "Abrir imagen",
                      .fr = "Ouvrir une image",
                      .hu = "Kép megnyitása",
                      .ro = "Deschide imaginea",
                      .ru = "Открыть изображение",
                      .tr = "Resim Aç",
                      .uk = "Відкрити зображення",
                      .zh = "打开图片"});
  return tr.text();
}

QString Texts::imageFiles() {
  static const Tr tr({.de = "Bilddateien",
                      .en = "Image Files",
                      .es = "Archivos de imagen",
                      .fr = "Fichiers image",
                      .hu = "Képfájlok",
                      .ro = "Fișiere imagine",
                      .ru = "Файлы изображений",
                      .tr = "Resim Dosyaları",
                      .uk = "Файли зображень",
                      .zh = "图片文件"});
  return tr.text();
}

QString Texts::cameraTitle() {
  static const Tr tr({.de = "Kamera | Benutzerbild-Editor",
                      .en = "Camera | User Picture Editor",
                      .es = "Cámara | Editor de imagen de usuario",
                      .fr = "Caméra | Éditeur d'image de l'utilisateur",
                      .hu = "Kamera | Felhasználói kép szerkesztője",
                      .ro = "Cameră | Editor de imagine a utilizatorului",
                      .ru = "Камера | Редактор изображения пользователя",
                      .tr = "Kamera | Kullanıcı Resmi Düzenleyici",
                      .uk = "Камера | Редактор зображення користувача",
                      .zh = "摄像头 | 用户头像编辑器"});
  return tr.text();
}

QString Texts::shot() {
  static const Tr tr({.de = "Aufnehmen",
                      .en = "Shot",
                      .es = "Capturar",
                      .fr = "Prendre",
                      .hu = "Fotó",
                      .ro = "Captură",
                      .ru = "Снимок",
                      .tr = "Çek",
                      .uk = "Знімок",
                      .zh = "拍摄"});
  return tr.text();
}

QString Texts::deleteQuestion() {
  static const Tr tr(
      {.de = "<p><b>Avatar löschen?</b></p><p>Ihr Avatar wird aus dem Client und vom Server gelöscht.</p><p><b>Sind "
             "Sie sicher?</b></p>",
       .en = "<p><b>Delete your avatar?</b></p><p>Your avatar will be deleted from client and server.</p><p><b>Are "
             "you sure?</b></p>",
       .es = "<p><b>¿Eliminar su avatar?</b></p><p>Su avatar se eliminará del cliente y del "
             "servidor.</p><p><b>¿Está seguro?</b></p>",
       .fr = "<p><b>Supprimer votre avatar ?</b></p><p>Votre avatar sera supprimé du client et du "
             "serveur.</p><p><b>Êtes-vous sûr ?</b></p>",
       .hu = "<p><b>Törli az avatarját?</b></p><p>Az avatar törlődik a kliensből és a szerverről.</p><p><b>Biztos "
             "benne?</b></p>",
       .ro = "<p><b>Ștergeți avatarul?</b></p><p>Avatarul va fi șters din client și de pe server.</p><p><b>Sunteți "
             "sigur?</b></p>",
       .ru = "<p><b>Удалить аватар?</b></p><p>Аватар будет удалён из клиента и с сервера.</p><p><b>Вы "
             "уверены?</b></p>",
       .tr = "<p><b>Avatarınız silinsin mi?</b></p><p>Avatarınız istemciden ve sunucudan silinecek.</p><p><b>Emin "
             "misiniz?</b></p>",
       .uk = "<p><b>Видалити аватар?</b></p><p>Аватар буде видалено з клієнта та з сервера.</p><p><b>Ви "
             "впевнені?</b></p>",
       .zh = "<p><b>删除您的头像？</b></p><p>您的头像将从客户端和服务器中删除。</p><p><b>您确定吗？</b></p>"});
  return tr.text();
}

QString Texts::deleteAction() {
  static const Tr tr({.de = "Löschen",
                      .en = "Delete",
                      .es = "Eliminar",
                      .fr = "Supprimer",
                      .hu = "Törlés",
                      .ro = "Șterge",
                      .ru = "Удалить",
                      .tr = "Sil",
                      .uk = "Видалити",
                      .zh = "删除"});
  return tr.text();
}

QString Texts::cancelAction() {
  return TrCommon::cancel();
}

QString Texts::brightness() {
  static const Tr tr({.de = "Helligkeit",
                      .en = "Brightness",
                      .es = "Brillo",
                      .fr = "Luminosité",
                      .hu = "Fényerő",
                      .ro = "Luminozitate",
                      .ru = "Яркость",
                      .tr = "Parlaklık",
                      .uk = "Яскравість",
                      .zh = "亮度"});
  return tr.text();
}

QString Texts::contrast() {
  static const Tr tr({.de = "Kontrast",
                      .en = "Contrast",
                      .es = "Contraste",
                      .fr = "Contraste",
                      .hu = "Kontraszt",
                      .ro = "Contrast",
                      .ru = "Контраст",
                      .tr = "Kontrast",
                      .uk = "Контраст",
                      .zh = "对比度"});
  return tr.text();
}

QString Texts::saturation() {
  static const Tr tr({.de = "Sättigung",
                      .en = "Saturation",
                      .es = "Saturación",
                      .fr = "Saturation",
                      .hu = "Telítettség",
                      .ro = "Saturație",
                      .ru = "Насыщенность",
                      .tr = "Doygunluk",
                      .uk = "Насиченість",
                      .zh = "饱和度"});
  return tr.text();
}

QString Texts::lightness() {
  static const Tr tr({.de = "Aufhellung",
                      .en = "Lightness",
                      .es = "Luminosidad",
                      .fr = "Clarté",
                      .hu = "Világosság",
                      .ro = "Luminanță",
                      .ru = "Светлота",
                      .tr = "Açıklık",
                      .uk = "Світлість",
                      .zh = "明度"});
  return tr.text();
}

QString Texts::hue() {
  static const Tr tr({.de = "Farbton",
                      .en = "Hue",
                      .es = "Tono",
                      .fr = "Teinte",
                      .hu = "Színárnyalat",
                      .ro = "Nuanță",
                      .ru = "Оттенок",
                      .tr = "Ton",
                      .uk = "Відтінок",
                      .zh = "色调"});
  return tr.text();
}

QString Texts::zoom() {
  static const Tr tr({.de = "Zoom",
                      .en = "Zoom",
                      .es = "Zoom",
                      .fr = "Zoom",
                      .hu = "Nagyítás",
                      .ro = "Zoom",
                      .ru = "Масштаб",
                      .tr = "Yakınlaştırma",
                      .uk = "Масштаб",
                      .zh = "缩放"});
  return tr.text();
}

QString Texts::rotate() {
  static const Tr tr({.de = "Drehen",
                      .en = "Rotate",
                      .es = "Girar",
                      .fr = "Rotation",
                      .hu = "Forgatás",
                      .ro = "Rotire",
                      .ru = "Поворот",
                      .tr = "Döndür",
                      .uk = "Поворот",
                      .zh = "旋转"});
  return tr.text();
}

QString Texts::fileTooLarge() {
  static const Tr tr({.de = "Die Datei ist größer als 50 MB.",
                      .en = "The file is larger than 50 MB.",
                      .es = "El archivo ocupa más de 50 MB.",
                      .fr = "Le fichier dépasse 50 Mo.",
                      .hu = "A fájl nagyobb 50 MB-nál.",
                      .ro = "Fișierul depășește 50 MB.",
                      .ru = "Файл больше 50 МБ.",
                      .tr = "Dosya 50 MB'tan büyük.",
                      .uk = "Файл більший за 50 МБ.",
                      .zh = "文件大于 50 MB。"});
  return tr.text();
}

QString Texts::pictureTooLarge() {
  static const Tr tr({.de = "Das Bild ist größer als 8192 × 8192 Pixel.",
                      .en = "The picture is larger than 8192 × 8192 pixels.",
                      .es = "La imagen supera 8192 × 8192 píxeles.",
                      .fr = "L'image dépasse 8192 × 8192 pixels.",
                      .hu = "A kép nagyobb 8192 × 8192 képpontnál.",
                      .ro = "Imaginea depășește 8192 × 8192 pixeli.",
                      .ru = "Изображение больше 8192 × 8192 пикселей.",
                      .tr = "Resim 8192 × 8192 pikselden büyük.",
                      .uk = "Зображення більше за 8192 × 8192 пікселів.",
                      .zh = "图片大于 8192 × 8192 像素。"});
  return tr.text();
}

QString Texts::fileIncomplete() {
  static const Tr tr({.de = "Die Bilddatei ist unvollständig.",
                      .en = "The image file is incomplete.",
                      .es = "El archivo de imagen está incompleto.",
                      .fr = "Le fichier image est incomplet.",
                      .hu = "A képfájl hiányos.",
                      .ro = "Fișierul imagine este incomplet.",
                      .ru = "Файл изображения неполный.",
                      .tr = "Resim dosyası eksik.",
                      .uk = "Файл зображення неповний.",
                      .zh = "图片文件不完整。"});
  return tr.text();
}

QString Texts::notAnImage() {
  static const Tr tr({.de = "Die Datei ist kein lesbares Bild.",
                      .en = "The file is not a readable image.",
                      .es = "El archivo no es una imagen legible.",
                      .fr = "Le fichier n'est pas une image lisible.",
                      .hu = "A fájl nem olvasható kép.",
                      .ro = "Fișierul nu este o imagine lizibilă.",
                      .ru = "Файл не является читаемым изображением.",
                      .tr = "Dosya okunabilir bir resim değil.",
                      .uk = "Файл не є зображенням, яке можна прочитати.",
                      .zh = "该文件不是可读取的图片。"});
  return tr.text();
}

}  // namespace user_picture_editor_impl
