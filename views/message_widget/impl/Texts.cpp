#include "views/message_widget/impl/Texts.h"

#include <QMap>

#include "core/internationalization/Tr.h"

namespace text_message_widget_impl::message_widget_texts {

const QString& unread() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ungelesen")},
      {Tr::English, QStringLiteral("Unread")},
      {Tr::Spanish, QStringLiteral("No leído")},
      {Tr::French, QStringLiteral("Non lu")},
      {Tr::Hungarian, QStringLiteral("Olvasatlan")},
      {Tr::Romanian, QStringLiteral("Necitit")},
      {Tr::Russian, QStringLiteral("Не прочитано")},
      {Tr::Turkish, QStringLiteral("Okunmadı")},
      {Tr::Ukrainian, QStringLiteral("Не прочитано")},
      {Tr::Chinese, QStringLiteral("未读")},
  });
  return tr.text();
}

const QString& readByUsers() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Gelesen von %1 Benutzern")},
      {Tr::English, QStringLiteral("Read by %1 users")},
      {Tr::Spanish, QStringLiteral("Leído por %1 usuarios")},
      {Tr::French, QStringLiteral("Lu par %1 utilisateurs")},
      {Tr::Hungarian, QStringLiteral("%1 felhasználó olvasta")},
      {Tr::Romanian, QStringLiteral("Citit de %1 utilizatori")},
      {Tr::Russian, QStringLiteral("Прочитано %1 пользователями")},
      {Tr::Turkish, QStringLiteral("%1 kullanıcı okudu")},
      {Tr::Ukrainian, QStringLiteral("Прочитано %1 користувачами")},
      {Tr::Chinese, QStringLiteral("已被 %1 位用户阅读")},
  });
  return tr.text();
}

const QString& readAt() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Gelesen: ")},
      {Tr::English, QStringLiteral("Read: ")},
      {Tr::Spanish, QStringLiteral("Leído: ")},
      {Tr::French, QStringLiteral("Lu : ")},
      {Tr::Hungarian, QStringLiteral("Olvasva: ")},
      {Tr::Romanian, QStringLiteral("Citit: ")},
      {Tr::Russian, QStringLiteral("Прочитано: ")},
      {Tr::Turkish, QStringLiteral("Okundu: ")},
      {Tr::Ukrainian, QStringLiteral("Прочитано: ")},
      {Tr::Chinese, QStringLiteral("已读：")},
  });
  return tr.text();
}

const QString& created() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Erstellt: ")},
      {Tr::English, QStringLiteral("Created: ")},
      {Tr::Spanish, QStringLiteral("Creado: ")},
      {Tr::French, QStringLiteral("Créé : ")},
      {Tr::Hungarian, QStringLiteral("Létrehozva: ")},
      {Tr::Romanian, QStringLiteral("Creat: ")},
      {Tr::Russian, QStringLiteral("Создано: ")},
      {Tr::Turkish, QStringLiteral("Oluşturuldu: ")},
      {Tr::Ukrainian, QStringLiteral("Створено: ")},
      {Tr::Chinese, QStringLiteral("创建于：")},
  });
  return tr.text();
}

const QString& edited() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bearbeitet: ")},
      {Tr::English, QStringLiteral("Edited: ")},
      {Tr::Spanish, QStringLiteral("Editado: ")},
      {Tr::French, QStringLiteral("Modifié : ")},
      {Tr::Hungarian, QStringLiteral("Szerkesztve: ")},
      {Tr::Romanian, QStringLiteral("Editat: ")},
      {Tr::Russian, QStringLiteral("Изменено: ")},
      {Tr::Turkish, QStringLiteral("Düzenlendi: ")},
      {Tr::Ukrainian, QStringLiteral("Змінено: ")},
      {Tr::Chinese, QStringLiteral("编辑于：")},
  });
  return tr.text();
}

const QString& noOneHasRead() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Niemand hat diese Nachricht bisher gelesen.")},
      {Tr::English, QStringLiteral("No one has read this message yet.")},
      {Tr::Spanish, QStringLiteral("Nadie ha leído este mensaje todavía.")},
      {Tr::French, QStringLiteral("Personne n'a encore lu ce message.")},
      {Tr::Hungarian, QStringLiteral("Ezt az üzenetet még senki sem olvasta.")},
      {Tr::Romanian, QStringLiteral("Nimeni nu a citit încă acest mesaj.")},
      {Tr::Russian, QStringLiteral("Это сообщение ещё никто не прочитал.")},
      {Tr::Turkish, QStringLiteral("Bu mesajı henüz kimse okumadı.")},
      {Tr::Ukrainian, QStringLiteral("Це повідомлення ще ніхто не прочитав.")},
      {Tr::Chinese, QStringLiteral("还没有人阅读此消息。")},
  });
  return tr.text();
}

const QString& messageWasReadBy() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nachricht wurde von %1 Benutzer gelesen")},
      {Tr::English, QStringLiteral("Message was read by %1 user")},
      {Tr::Spanish, QStringLiteral("El mensaje fue leído por %1 usuario")},
      {Tr::French, QStringLiteral("Le message a été lu par %1 utilisateur")},
      {Tr::Hungarian, QStringLiteral("Az üzenetet %1 felhasználó(k) olvasta(ák) el")},
      {Tr::Romanian, QStringLiteral("Mesajul a fost citit de %1 utilizator")},
      {Tr::Russian, QStringLiteral("Сообщение было прочитано %1 пользовател")},
      {Tr::Turkish, QStringLiteral("Mesaj %1 kullanıcı tarafından okundu")},
      {Tr::Ukrainian, QStringLiteral("Повідомлення прочитано %1 користувач")},
      {Tr::Chinese, QStringLiteral("")},
  });
  return tr.text();
}

const QString& inDuration() {
  static const Tr tr({
      {Tr::German, QStringLiteral(", in ")},
      {Tr::English, QStringLiteral(", in ")},
      {Tr::Spanish, QStringLiteral(", en ")},
      {Tr::French, QStringLiteral(", en ")},
      {Tr::Hungarian, QStringLiteral(", ")},
      {Tr::Romanian, QStringLiteral(", în ")},
      {Tr::Russian, QStringLiteral(", через ")},
      {Tr::Turkish, QStringLiteral(", ")},
      {Tr::Ukrainian, QStringLiteral(", через ")},
      {Tr::Chinese, QStringLiteral(", ")},
  });
  return tr.text();
}

const QString& dayLetter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("t")},
      {Tr::English, QStringLiteral("d")},
      {Tr::Spanish, QStringLiteral("d")},
      {Tr::French, QStringLiteral("j")},
      {Tr::Hungarian, QStringLiteral("n")},
      {Tr::Romanian, QStringLiteral("z")},
      {Tr::Russian, QStringLiteral("д")},
      {Tr::Turkish, QStringLiteral("g")},
      {Tr::Ukrainian, QStringLiteral("д")},
      {Tr::Chinese, QStringLiteral("d")},
  });
  return tr.text();
}

const QString& hourLetter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("s")},
      {Tr::English, QStringLiteral("h")},
      {Tr::Spanish, QStringLiteral("h")},
      {Tr::French, QStringLiteral("h")},
      {Tr::Hungarian, QStringLiteral("ó")},
      {Tr::Romanian, QStringLiteral("o")},
      {Tr::Russian, QStringLiteral("ч")},
      {Tr::Turkish, QStringLiteral("s")},
      {Tr::Ukrainian, QStringLiteral("г")},
      {Tr::Chinese, QStringLiteral("h")},
  });
  return tr.text();
}

const QString& minuteLetter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("m")},
      {Tr::English, QStringLiteral("m")},
      {Tr::Spanish, QStringLiteral("m")},
      {Tr::French, QStringLiteral("m")},
      {Tr::Hungarian, QStringLiteral("p")},
      {Tr::Romanian, QStringLiteral("m")},
      {Tr::Russian, QStringLiteral("м")},
      {Tr::Turkish, QStringLiteral("d")},
      {Tr::Ukrainian, QStringLiteral("хв")},
      {Tr::Chinese, QStringLiteral("m")},
  });
  return tr.text();
}

const QString& secondLetter() {
  static const Tr tr({
      {Tr::German, QStringLiteral("s")},
      {Tr::English, QStringLiteral("s")},
      {Tr::Spanish, QStringLiteral("s")},
      {Tr::French, QStringLiteral("s")},
      {Tr::Hungarian, QStringLiteral("m")},
      {Tr::Romanian, QStringLiteral("s")},
      {Tr::Russian, QStringLiteral("с")},
      {Tr::Turkish, QStringLiteral("s")},
      {Tr::Ukrainian, QStringLiteral("с")},
      {Tr::Chinese, QStringLiteral("s")},
  });
  return tr.text();
}

const QString& zeroDuration() {
  static const Tr tr({
      {Tr::German, QStringLiteral("0s")},
      {Tr::English, QStringLiteral("0s")},
      {Tr::Spanish, QStringLiteral("0s")},
      {Tr::French, QStringLiteral("0s")},
      {Tr::Hungarian, QStringLiteral("0m")},
      {Tr::Romanian, QStringLiteral("0s")},
      {Tr::Russian, QStringLiteral("0с")},
      {Tr::Turkish, QStringLiteral("0s")},
      {Tr::Ukrainian, QStringLiteral("0c")},
      {Tr::Chinese, QStringLiteral("0 秒")},
  });
  return tr.text();
}

const QString& copyImage() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bild kopieren")},
      {Tr::English, QStringLiteral("Copy Image")},
      {Tr::Spanish, QStringLiteral("Copiar imagen")},
      {Tr::French, QStringLiteral("Copier l'image")},
      {Tr::Hungarian, QStringLiteral("Kép másolása")},
      {Tr::Romanian, QStringLiteral("Copiază imaginea")},
      {Tr::Russian, QStringLiteral("Копировать изображение")},
      {Tr::Turkish, QStringLiteral("Resmi Kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати зображення")},
      {Tr::Chinese, QStringLiteral("复制图片")},
  });
  return tr.text();
}

const QString& saveImageAs() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bild speichern unter")},
      {Tr::English, QStringLiteral("Save Image As")},
      {Tr::Spanish, QStringLiteral("Guardar imagen como")},
      {Tr::French, QStringLiteral("Enregistrer l'image sous")},
      {Tr::Hungarian, QStringLiteral("Kép mentése másként")},
      {Tr::Romanian, QStringLiteral("Salvează imaginea ca")},
      {Tr::Russian, QStringLiteral("Сохранить изображение как")},
      {Tr::Turkish, QStringLiteral("Resmi Farklı Kaydet")},
      {Tr::Ukrainian, QStringLiteral("Зберегти зображення як")},
      {Tr::Chinese, QStringLiteral("图片另存为")},
  });
  return tr.text();
}

const QString& copyImageAddress() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bildadresse kopieren")},
      {Tr::English, QStringLiteral("Copy Image Address")},
      {Tr::Spanish, QStringLiteral("Copiar dirección de la imagen")},
      {Tr::French, QStringLiteral("Copier l'adresse de l'image")},
      {Tr::Hungarian, QStringLiteral("Kép címének másolása")},
      {Tr::Romanian, QStringLiteral("Copiază adresa imaginii")},
      {Tr::Russian, QStringLiteral("Копировать адрес изображения")},
      {Tr::Turkish, QStringLiteral("Resim Adresini Kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати адресу зображення")},
      {Tr::Chinese, QStringLiteral("复制图片地址")},
  });
  return tr.text();
}

const QString& copyLink() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Link kopieren")},
      {Tr::English, QStringLiteral("Copy Link")},
      {Tr::Spanish, QStringLiteral("Copiar enlace")},
      {Tr::French, QStringLiteral("Copier le lien")},
      {Tr::Hungarian, QStringLiteral("Hivatkozás másolása")},
      {Tr::Romanian, QStringLiteral("Copiază linkul")},
      {Tr::Russian, QStringLiteral("Копировать ссылку")},
      {Tr::Turkish, QStringLiteral("Bağlantıyı Kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати посилання")},
      {Tr::Chinese, QStringLiteral("复制链接")},
  });
  return tr.text();
}

const QString& openLink() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Link öffnen")},
      {Tr::English, QStringLiteral("Open Link")},
      {Tr::Spanish, QStringLiteral("Abrir enlace")},
      {Tr::French, QStringLiteral("Ouvrir le lien")},
      {Tr::Hungarian, QStringLiteral("Hivatkozás megnyitása")},
      {Tr::Romanian, QStringLiteral("Deschide linkul")},
      {Tr::Russian, QStringLiteral("Открыть ссылку")},
      {Tr::Turkish, QStringLiteral("Bağlantıyı Aç")},
      {Tr::Ukrainian, QStringLiteral("Відкрити посилання")},
      {Tr::Chinese, QStringLiteral("打开链接")},
  });
  return tr.text();
}

const QString& copyAsText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Als Text kopieren")},
      {Tr::English, QStringLiteral("Copy as Text")},
      {Tr::Spanish, QStringLiteral("Copiar como texto")},
      {Tr::French, QStringLiteral("Copier comme texte")},
      {Tr::Hungarian, QStringLiteral("Másolás szövegként")},
      {Tr::Romanian, QStringLiteral("Copiază ca text")},
      {Tr::Russian, QStringLiteral("Копировать как текст")},
      {Tr::Turkish, QStringLiteral("Metin Olarak Kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати як текст")},
      {Tr::Chinese, QStringLiteral("复制为文本")},
  });
  return tr.text();
}

const QString& copySelection() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Auswahl kopieren")},
      {Tr::English, QStringLiteral("Copy Selection")},
      {Tr::Spanish, QStringLiteral("Copiar selección")},
      {Tr::French, QStringLiteral("Copier la sélection")},
      {Tr::Hungarian, QStringLiteral("Kijelölés másolása")},
      {Tr::Romanian, QStringLiteral("Copiază selecția")},
      {Tr::Russian, QStringLiteral("Копировать выделенное")},
      {Tr::Turkish, QStringLiteral("Seçimi Kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати виділене")},
      {Tr::Chinese, QStringLiteral("复制所选内容")},
  });
  return tr.text();
}

const QString& selectText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Text auswählen")},
      {Tr::English, QStringLiteral("Select Text")},
      {Tr::Spanish, QStringLiteral("Seleccionar texto")},
      {Tr::French, QStringLiteral("Sélectionner le texte")},
      {Tr::Hungarian, QStringLiteral("Szöveg kijelölése")},
      {Tr::Romanian, QStringLiteral("Selectează textul")},
      {Tr::Russian, QStringLiteral("Выделить текст")},
      {Tr::Turkish, QStringLiteral("Metni Seç")},
      {Tr::Ukrainian, QStringLiteral("Виділити текст")},
      {Tr::Chinese, QStringLiteral("选择文本")},
  });
  return tr.text();
}

const QString& markAllCommentsAsRead() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Alle Kommentare als gelesen markieren")},
      {Tr::English, QStringLiteral("Mark All Comments as Read")},
      {Tr::Spanish, QStringLiteral("Marcar todos los comentarios como leídos")},
      {Tr::French, QStringLiteral("Marquer tous les commentaires comme lus")},
      {Tr::Hungarian, QStringLiteral("Minden megjegyzés olvasottnak jelölése")},
      {Tr::Romanian, QStringLiteral("Marchează toate comentariile ca citite")},
      {Tr::Russian, QStringLiteral("Отметить все комментарии как прочитанные")},
      {Tr::Turkish, QStringLiteral("Tüm Yorumları Okundu Olarak İşaretle")},
      {Tr::Ukrainian, QStringLiteral("Позначити всі коментарі як прочитані")},
      {Tr::Chinese, QStringLiteral("将所有评论标记为已读")},
  });
  return tr.text();
}

QString messageWasReadBySuffix(qint64 count) {
  // Where the title has no text of its own (Chinese) the English title shows, so the English
  // ending goes with it. An empty ending here means "nothing", not "fall back to English".
  struct Endings {
    const char16_t* plural;
    const char16_t* singular;
  };
  static const QMap<Tr::LanguageId, Endings> endings{
      {Tr::English, {u"s", u""}},   {Tr::Spanish, {u"s", u""}},    {Tr::French, {u"s", u""}},
      {Tr::Russian, {u"ями", u"ем"}}, {Tr::Ukrainian, {u"ами", u"ем"}},
  };
  const Tr::LanguageId language = Tr::displayLanguage() == Tr::Chinese ? Tr::English : Tr::displayLanguage();
  const auto found = endings.constFind(language);
  if (found == endings.constEnd()) return QString();
  return QString::fromUtf16(count >= 2 ? found->plural : found->singular);
}

}  // namespace text_message_widget_impl::message_widget_texts
