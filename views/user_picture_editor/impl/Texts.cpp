#include "views/user_picture_editor/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace user_picture_editor_impl {

QString Texts::editorTitle() {
  static const Tr tr({{Tr::German, QStringLiteral("Benutzerbild-Editor")},
                      {Tr::English, QStringLiteral("User Picture Editor")},
                      {Tr::Spanish, QStringLiteral("Editor de imagen de usuario")},
                      {Tr::French, QStringLiteral("Éditeur d'image de l'utilisateur")},
                      {Tr::Hungarian, QStringLiteral("Felhasználói kép szerkesztője")},
                      {Tr::Romanian, QStringLiteral("Editor de imagine a utilizatorului")},
                      {Tr::Russian, QStringLiteral("Редактор изображения пользователя")},
                      {Tr::Turkish, QStringLiteral("Kullanıcı Resmi Düzenleyici")},
                      {Tr::Ukrainian, QStringLiteral("Редактор зображення користувача")},
                      {Tr::Chinese, QStringLiteral("用户头像编辑器")}});
  return tr.text();
}

QString Texts::openImage() {
  static const Tr tr({{Tr::German, QStringLiteral("Bild öffnen")},
                      {Tr::English, QStringLiteral("Open Image")},
                      {Tr::Spanish, QStringLiteral("Abrir imagen")},
                      {Tr::French, QStringLiteral("Ouvrir une image")},
                      {Tr::Hungarian, QStringLiteral("Kép megnyitása")},
                      {Tr::Romanian, QStringLiteral("Deschide imaginea")},
                      {Tr::Russian, QStringLiteral("Открыть изображение")},
                      {Tr::Turkish, QStringLiteral("Resim Aç")},
                      {Tr::Ukrainian, QStringLiteral("Відкрити зображення")},
                      {Tr::Chinese, QStringLiteral("打开图片")}});
  return tr.text();
}

QString Texts::imageFiles() {
  static const Tr tr({{Tr::German, QStringLiteral("Bilddateien")},
                      {Tr::English, QStringLiteral("Image Files")},
                      {Tr::Spanish, QStringLiteral("Archivos de imagen")},
                      {Tr::French, QStringLiteral("Fichiers image")},
                      {Tr::Hungarian, QStringLiteral("Képfájlok")},
                      {Tr::Romanian, QStringLiteral("Fișiere imagine")},
                      {Tr::Russian, QStringLiteral("Файлы изображений")},
                      {Tr::Turkish, QStringLiteral("Resim Dosyaları")},
                      {Tr::Ukrainian, QStringLiteral("Файли зображень")},
                      {Tr::Chinese, QStringLiteral("图片文件")}});
  return tr.text();
}

QString Texts::cameraTitle() {
  static const Tr tr({{Tr::German, QStringLiteral("Kamera | Benutzerbild-Editor")},
                      {Tr::English, QStringLiteral("Camera | User Picture Editor")},
                      {Tr::Spanish, QStringLiteral("Cámara | Editor de imagen de usuario")},
                      {Tr::French, QStringLiteral("Caméra | Éditeur d'image de l'utilisateur")},
                      {Tr::Hungarian, QStringLiteral("Kamera | Felhasználói kép szerkesztője")},
                      {Tr::Romanian, QStringLiteral("Cameră | Editor de imagine a utilizatorului")},
                      {Tr::Russian, QStringLiteral("Камера | Редактор изображения пользователя")},
                      {Tr::Turkish, QStringLiteral("Kamera | Kullanıcı Resmi Düzenleyici")},
                      {Tr::Ukrainian, QStringLiteral("Камера | Редактор зображення користувача")},
                      {Tr::Chinese, QStringLiteral("摄像头 | 用户头像编辑器")}});
  return tr.text();
}

QString Texts::shot() {
  static const Tr tr({{Tr::German, QStringLiteral("Aufnehmen")},
                      {Tr::English, QStringLiteral("Shot")},
                      {Tr::Spanish, QStringLiteral("Capturar")},
                      {Tr::French, QStringLiteral("Prendre")},
                      {Tr::Hungarian, QStringLiteral("Fotó")},
                      {Tr::Romanian, QStringLiteral("Captură")},
                      {Tr::Russian, QStringLiteral("Снимок")},
                      {Tr::Turkish, QStringLiteral("Çek")},
                      {Tr::Ukrainian, QStringLiteral("Знімок")},
                      {Tr::Chinese, QStringLiteral("拍摄")}});
  return tr.text();
}

QString Texts::deleteQuestion() {
  static const Tr tr(
      {{Tr::German, QStringLiteral("<p><b>Avatar löschen?</b></p><p>Ihr Avatar wird aus dem Client und vom Server "
                                   "gelöscht.</p><p><b>Sind Sie sicher?</b></p>")},
       {Tr::English, QStringLiteral("<p><b>Delete your avatar?</b></p><p>Your avatar will be deleted from client and "
                                    "server.</p><p><b>Are you sure?</b></p>")},
       {Tr::Spanish, QStringLiteral("<p><b>¿Eliminar su avatar?</b></p><p>Su avatar se eliminará del cliente y del "
                                    "servidor.</p><p><b>¿Está seguro?</b></p>")},
       {Tr::French, QStringLiteral("<p><b>Supprimer votre avatar ?</b></p><p>Votre avatar sera supprimé du client et "
                                   "du serveur.</p><p><b>Êtes-vous sûr ?</b></p>")},
       {Tr::Hungarian, QStringLiteral("<p><b>Törli az avatarját?</b></p><p>Az avatar törlődik a kliensből és a "
                                      "szerverről.</p><p><b>Biztos benne?</b></p>")},
       {Tr::Romanian, QStringLiteral("<p><b>Ștergeți avatarul?</b></p><p>Avatarul va fi șters din client și de pe "
                                     "server.</p><p><b>Sunteți sigur?</b></p>")},
       {Tr::Russian, QStringLiteral("<p><b>Удалить аватар?</b></p><p>Аватар будет удалён из клиента и с "
                                    "сервера.</p><p><b>Вы уверены?</b></p>")},
       {Tr::Turkish, QStringLiteral("<p><b>Avatarınız silinsin mi?</b></p><p>Avatarınız istemciden ve sunucudan "
                                    "silinecek.</p><p><b>Emin misiniz?</b></p>")},
       {Tr::Ukrainian, QStringLiteral("<p><b>Видалити аватар?</b></p><p>Аватар буде видалено з клієнта та з "
                                      "сервера.</p><p><b>Ви впевнені?</b></p>")},
       {Tr::Chinese, QStringLiteral("<p><b>删除您的头像？</b></p><p>您的头像将从客户端和服务器中删除。</p><p><b>"
                                    "您确定吗？</b></p>")}});
  return tr.text();
}

QString Texts::deleteAction() {
  static const Tr tr({{Tr::German, QStringLiteral("Löschen")},
                      {Tr::English, QStringLiteral("Delete")},
                      {Tr::Spanish, QStringLiteral("Eliminar")},
                      {Tr::French, QStringLiteral("Supprimer")},
                      {Tr::Hungarian, QStringLiteral("Törlés")},
                      {Tr::Romanian, QStringLiteral("Șterge")},
                      {Tr::Russian, QStringLiteral("Удалить")},
                      {Tr::Turkish, QStringLiteral("Sil")},
                      {Tr::Ukrainian, QStringLiteral("Видалити")},
                      {Tr::Chinese, QStringLiteral("删除")}});
  return tr.text();
}

QString Texts::cancelAction() {
  static const Tr tr({{Tr::German, QStringLiteral("Abbrechen")},
                      {Tr::English, QStringLiteral("Cancel")},
                      {Tr::Spanish, QStringLiteral("Cancelar")},
                      {Tr::French, QStringLiteral("Annuler")},
                      {Tr::Hungarian, QStringLiteral("Mégse")},
                      {Tr::Romanian, QStringLiteral("Anulează")},
                      {Tr::Russian, QStringLiteral("Отмена")},
                      {Tr::Turkish, QStringLiteral("İptal")},
                      {Tr::Ukrainian, QStringLiteral("Скасувати")},
                      {Tr::Chinese, QStringLiteral("取消")}});
  return tr.text();
}

QString Texts::brightness() {
  static const Tr tr({{Tr::German, QStringLiteral("Helligkeit")},
                      {Tr::English, QStringLiteral("Brightness")},
                      {Tr::Spanish, QStringLiteral("Brillo")},
                      {Tr::French, QStringLiteral("Luminosité")},
                      {Tr::Hungarian, QStringLiteral("Fényerő")},
                      {Tr::Romanian, QStringLiteral("Luminozitate")},
                      {Tr::Russian, QStringLiteral("Яркость")},
                      {Tr::Turkish, QStringLiteral("Parlaklık")},
                      {Tr::Ukrainian, QStringLiteral("Яскравість")},
                      {Tr::Chinese, QStringLiteral("亮度")}});
  return tr.text();
}

QString Texts::contrast() {
  static const Tr tr({{Tr::German, QStringLiteral("Kontrast")},
                      {Tr::English, QStringLiteral("Contrast")},
                      {Tr::Spanish, QStringLiteral("Contraste")},
                      {Tr::French, QStringLiteral("Contraste")},
                      {Tr::Hungarian, QStringLiteral("Kontraszt")},
                      {Tr::Romanian, QStringLiteral("Contrast")},
                      {Tr::Russian, QStringLiteral("Контраст")},
                      {Tr::Turkish, QStringLiteral("Kontrast")},
                      {Tr::Ukrainian, QStringLiteral("Контраст")},
                      {Tr::Chinese, QStringLiteral("对比度")}});
  return tr.text();
}

QString Texts::saturation() {
  static const Tr tr({{Tr::German, QStringLiteral("Sättigung")},
                      {Tr::English, QStringLiteral("Saturation")},
                      {Tr::Spanish, QStringLiteral("Saturación")},
                      {Tr::French, QStringLiteral("Saturation")},
                      {Tr::Hungarian, QStringLiteral("Telítettség")},
                      {Tr::Romanian, QStringLiteral("Saturație")},
                      {Tr::Russian, QStringLiteral("Насыщенность")},
                      {Tr::Turkish, QStringLiteral("Doygunluk")},
                      {Tr::Ukrainian, QStringLiteral("Насиченість")},
                      {Tr::Chinese, QStringLiteral("饱和度")}});
  return tr.text();
}

QString Texts::lightness() {
  static const Tr tr({{Tr::German, QStringLiteral("Aufhellung")},
                      {Tr::English, QStringLiteral("Lightness")},
                      {Tr::Spanish, QStringLiteral("Luminosidad")},
                      {Tr::French, QStringLiteral("Clarté")},
                      {Tr::Hungarian, QStringLiteral("Világosság")},
                      {Tr::Romanian, QStringLiteral("Luminanță")},
                      {Tr::Russian, QStringLiteral("Светлота")},
                      {Tr::Turkish, QStringLiteral("Açıklık")},
                      {Tr::Ukrainian, QStringLiteral("Світлість")},
                      {Tr::Chinese, QStringLiteral("明度")}});
  return tr.text();
}

QString Texts::hue() {
  static const Tr tr({{Tr::German, QStringLiteral("Farbton")},
                      {Tr::English, QStringLiteral("Hue")},
                      {Tr::Spanish, QStringLiteral("Tono")},
                      {Tr::French, QStringLiteral("Teinte")},
                      {Tr::Hungarian, QStringLiteral("Színárnyalat")},
                      {Tr::Romanian, QStringLiteral("Nuanță")},
                      {Tr::Russian, QStringLiteral("Оттенок")},
                      {Tr::Turkish, QStringLiteral("Ton")},
                      {Tr::Ukrainian, QStringLiteral("Відтінок")},
                      {Tr::Chinese, QStringLiteral("色调")}});
  return tr.text();
}

QString Texts::zoom() {
  static const Tr tr({{Tr::German, QStringLiteral("Zoom")},
                      {Tr::English, QStringLiteral("Zoom")},
                      {Tr::Spanish, QStringLiteral("Zoom")},
                      {Tr::French, QStringLiteral("Zoom")},
                      {Tr::Hungarian, QStringLiteral("Nagyítás")},
                      {Tr::Romanian, QStringLiteral("Zoom")},
                      {Tr::Russian, QStringLiteral("Масштаб")},
                      {Tr::Turkish, QStringLiteral("Yakınlaştırma")},
                      {Tr::Ukrainian, QStringLiteral("Масштаб")},
                      {Tr::Chinese, QStringLiteral("缩放")}});
  return tr.text();
}

QString Texts::rotate() {
  static const Tr tr({{Tr::German, QStringLiteral("Drehen")},
                      {Tr::English, QStringLiteral("Rotate")},
                      {Tr::Spanish, QStringLiteral("Girar")},
                      {Tr::French, QStringLiteral("Rotation")},
                      {Tr::Hungarian, QStringLiteral("Forgatás")},
                      {Tr::Romanian, QStringLiteral("Rotire")},
                      {Tr::Russian, QStringLiteral("Поворот")},
                      {Tr::Turkish, QStringLiteral("Döndür")},
                      {Tr::Ukrainian, QStringLiteral("Поворот")},
                      {Tr::Chinese, QStringLiteral("旋转")}});
  return tr.text();
}

QString Texts::fileTooLarge() {
  static const Tr tr({{Tr::German, QStringLiteral("Die Datei ist größer als 50 MB.")},
                      {Tr::English, QStringLiteral("The file is larger than 50 MB.")},
                      {Tr::Spanish, QStringLiteral("El archivo ocupa más de 50 MB.")},
                      {Tr::French, QStringLiteral("Le fichier dépasse 50 Mo.")},
                      {Tr::Hungarian, QStringLiteral("A fájl nagyobb 50 MB-nál.")},
                      {Tr::Romanian, QStringLiteral("Fișierul depășește 50 MB.")},
                      {Tr::Russian, QStringLiteral("Файл больше 50 МБ.")},
                      {Tr::Turkish, QStringLiteral("Dosya 50 MB'tan büyük.")},
                      {Tr::Ukrainian, QStringLiteral("Файл більший за 50 МБ.")},
                      {Tr::Chinese, QStringLiteral("文件大于 50 MB。")}});
  return tr.text();
}

QString Texts::pictureTooLarge() {
  static const Tr tr({{Tr::German, QStringLiteral("Das Bild ist größer als 8192 × 8192 Pixel.")},
                      {Tr::English, QStringLiteral("The picture is larger than 8192 × 8192 pixels.")},
                      {Tr::Spanish, QStringLiteral("La imagen supera 8192 × 8192 píxeles.")},
                      {Tr::French, QStringLiteral("L'image dépasse 8192 × 8192 pixels.")},
                      {Tr::Hungarian, QStringLiteral("A kép nagyobb 8192 × 8192 képpontnál.")},
                      {Tr::Romanian, QStringLiteral("Imaginea depășește 8192 × 8192 pixeli.")},
                      {Tr::Russian, QStringLiteral("Изображение больше 8192 × 8192 пикселей.")},
                      {Tr::Turkish, QStringLiteral("Resim 8192 × 8192 pikselden büyük.")},
                      {Tr::Ukrainian, QStringLiteral("Зображення більше за 8192 × 8192 пікселів.")},
                      {Tr::Chinese, QStringLiteral("图片大于 8192 × 8192 像素。")}});
  return tr.text();
}

QString Texts::fileIncomplete() {
  static const Tr tr({{Tr::German, QStringLiteral("Die Bilddatei ist unvollständig.")},
                      {Tr::English, QStringLiteral("The image file is incomplete.")},
                      {Tr::Spanish, QStringLiteral("El archivo de imagen está incompleto.")},
                      {Tr::French, QStringLiteral("Le fichier image est incomplet.")},
                      {Tr::Hungarian, QStringLiteral("A képfájl hiányos.")},
                      {Tr::Romanian, QStringLiteral("Fișierul imagine este incomplet.")},
                      {Tr::Russian, QStringLiteral("Файл изображения неполный.")},
                      {Tr::Turkish, QStringLiteral("Resim dosyası eksik.")},
                      {Tr::Ukrainian, QStringLiteral("Файл зображення неповний.")},
                      {Tr::Chinese, QStringLiteral("图片文件不完整。")}});
  return tr.text();
}

QString Texts::notAnImage() {
  static const Tr tr({{Tr::German, QStringLiteral("Die Datei ist kein lesbares Bild.")},
                      {Tr::English, QStringLiteral("The file is not a readable image.")},
                      {Tr::Spanish, QStringLiteral("El archivo no es una imagen legible.")},
                      {Tr::French, QStringLiteral("Le fichier n'est pas une image lisible.")},
                      {Tr::Hungarian, QStringLiteral("A fájl nem olvasható kép.")},
                      {Tr::Romanian, QStringLiteral("Fișierul nu este o imagine lizibilă.")},
                      {Tr::Russian, QStringLiteral("Файл не является читаемым изображением.")},
                      {Tr::Turkish, QStringLiteral("Dosya okunabilir bir resim değil.")},
                      {Tr::Ukrainian, QStringLiteral("Файл не є зображенням, яке можна прочитати.")},
                      {Tr::Chinese, QStringLiteral("该文件不是可读取的图片。")}});
  return tr.text();
}

}  // namespace user_picture_editor_impl
