#include "core/internationalization/TrCommon.h"

#include "core/internationalization/Tr.h"

// Each text builds its Tr once (thread-safe static initialisation) and answers in the display
// language of the moment.

const QString& TrCommon::areYouSure() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Sind Sie sicher?")},
      {Tr::English, QStringLiteral("Are you sure?")},
      {Tr::Spanish, QStringLiteral("¿Está seguro?")},
      {Tr::French, QStringLiteral("Es-tu sûr?")},
      {Tr::Hungarian, QStringLiteral("Biztos vagy benne?")},
      {Tr::Romanian, QStringLiteral("Ești sigur?")},
      {Tr::Russian, QStringLiteral("Вы уверены?")},
      {Tr::Turkish, QStringLiteral("Emin misin?")},
      {Tr::Ukrainian, QStringLiteral("Ви впевнені?")},
      {Tr::Chinese, QStringLiteral("您确定吗？")},
  });
  return tr.text();
}

const QString& TrCommon::yes() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ja")},
      {Tr::English, QStringLiteral("Yes")},
      {Tr::Spanish, QStringLiteral("Sí")},
      {Tr::French, QStringLiteral("Oui")},
      {Tr::Hungarian, QStringLiteral("Igen")},
      {Tr::Romanian, QStringLiteral("Da")},
      {Tr::Russian, QStringLiteral("Да")},
      {Tr::Turkish, QStringLiteral("Evet")},
      {Tr::Ukrainian, QStringLiteral("Так")},
      {Tr::Chinese, QStringLiteral("是的")},
  });
  return tr.text();
}

const QString& TrCommon::no() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nein")},
      {Tr::English, QStringLiteral("No")},
      {Tr::Spanish, QStringLiteral("No")},
      {Tr::French, QStringLiteral("Non")},
      {Tr::Hungarian, QStringLiteral("Nem")},
      {Tr::Romanian, QStringLiteral("Nu")},
      {Tr::Russian, QStringLiteral("Нет")},
      {Tr::Turkish, QStringLiteral("Hayır")},
      {Tr::Ukrainian, QStringLiteral("Ні")},
      {Tr::Chinese, QStringLiteral("非也。")},
  });
  return tr.text();
}

const QString& TrCommon::ok() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ok")},
      {Tr::English, QStringLiteral("Ok")},
      {Tr::Spanish, QStringLiteral("Aceptar")},
      {Tr::French, QStringLiteral("Ok")},
      {Tr::Hungarian, QStringLiteral("Rendben")},
      {Tr::Romanian, QStringLiteral("Ok")},
      {Tr::Russian, QStringLiteral("Ok")},
      {Tr::Turkish, QStringLiteral("Tamam")},
      {Tr::Ukrainian, QStringLiteral("Гаразд")},
      {Tr::Chinese, QStringLiteral("确定")},
  });
  return tr.text();
}

const QString& TrCommon::skip() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Überspringen")},
      {Tr::English, QStringLiteral("Skip")},
      {Tr::Spanish, QStringLiteral("Saltar")},
      {Tr::French, QStringLiteral("Sauter")},
      {Tr::Hungarian, QStringLiteral("Kihagyás")},
      {Tr::Romanian, QStringLiteral("Sari peste")},
      {Tr::Russian, QStringLiteral("Пропустить")},
      {Tr::Turkish, QStringLiteral("Atlamak")},
      {Tr::Ukrainian, QStringLiteral("Пропустити")},
      {Tr::Chinese, QStringLiteral("跳过")},
  });
  return tr.text();
}

const QString& TrCommon::cancel() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Abbrechen")},
      {Tr::English, QStringLiteral("Cancel")},
      {Tr::Spanish, QStringLiteral("Cancelar")},
      {Tr::French, QStringLiteral("Annuler")},
      {Tr::Hungarian, QStringLiteral("Mégse")},
      {Tr::Romanian, QStringLiteral("Anulează")},
      {Tr::Russian, QStringLiteral("Отмена")},
      {Tr::Turkish, QStringLiteral("İptal")},
      {Tr::Ukrainian, QStringLiteral("Скасувати")},
      {Tr::Chinese, QStringLiteral("取消")},
  });
  return tr.text();
}

const QString& TrCommon::search() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Suchen")},
      {Tr::English, QStringLiteral("Search")},
      {Tr::Spanish, QStringLiteral("Buscar")},
      {Tr::French, QStringLiteral("Recherche")},
      {Tr::Hungarian, QStringLiteral("Keresés")},
      {Tr::Romanian, QStringLiteral("Căutare")},
      {Tr::Russian, QStringLiteral("Поиск")},
      {Tr::Turkish, QStringLiteral("Ara")},
      {Tr::Ukrainian, QStringLiteral("Пошук")},
      {Tr::Chinese, QStringLiteral("搜索")},
  });
  return tr.text();
}

const QString& TrCommon::Default() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Standard")},
      {Tr::English, QStringLiteral("Default")},
      {Tr::Spanish, QStringLiteral("Predeterminada")},
      {Tr::French, QStringLiteral("Défaut")},
      {Tr::Hungarian, QStringLiteral("Alapértelmezett")},
      {Tr::Romanian, QStringLiteral("Implicit")},
      {Tr::Russian, QStringLiteral("По умолчанию")},
      {Tr::Turkish, QStringLiteral("Varsayılan")},
      {Tr::Ukrainian, QStringLiteral("За замовчуванням")},
      {Tr::Chinese, QStringLiteral("默认")},
  });
  return tr.text();
}

const QString& TrCommon::back() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zurück")},
      {Tr::English, QStringLiteral("Back")},
      {Tr::Spanish, QStringLiteral("Atrás")},
      {Tr::French, QStringLiteral("Retour")},
      {Tr::Hungarian, QStringLiteral("Vissza")},
      {Tr::Romanian, QStringLiteral("Înapoi")},
      {Tr::Russian, QStringLiteral("Назад")},
      {Tr::Turkish, QStringLiteral("Geri")},
      {Tr::Ukrainian, QStringLiteral("Назад")},
      {Tr::Chinese, QStringLiteral("返回")},
  });
  return tr.text();
}

const QString& TrCommon::next() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Weiter")},
      {Tr::English, QStringLiteral("Next")},
      {Tr::Spanish, QStringLiteral("Siguiente")},
      {Tr::French, QStringLiteral("Suivant")},
      {Tr::Hungarian, QStringLiteral("Következő")},
      {Tr::Romanian, QStringLiteral("Următor")},
      {Tr::Russian, QStringLiteral("Далее")},
      {Tr::Turkish, QStringLiteral("Sonraki")},
      {Tr::Ukrainian, QStringLiteral("Далі")},
      {Tr::Chinese, QStringLiteral("下一步")},
  });
  return tr.text();
}

const QString& TrCommon::close() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Schließen")},
      {Tr::English, QStringLiteral("Close")},
      {Tr::Spanish, QStringLiteral("Cerrar")},
      {Tr::French, QStringLiteral("Fermer")},
      {Tr::Hungarian, QStringLiteral("Bezárás")},
      {Tr::Romanian, QStringLiteral("Închide")},
      {Tr::Russian, QStringLiteral("Закрыть")},
      {Tr::Turkish, QStringLiteral("Kapat")},
      {Tr::Ukrainian, QStringLiteral("Закрити")},
      {Tr::Chinese, QStringLiteral("关闭")},
  });
  return tr.text();
}

const QString& TrCommon::apply() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Anwenden")},
      {Tr::English, QStringLiteral("Apply")},
      {Tr::Spanish, QStringLiteral("Aplicar")},
      {Tr::French, QStringLiteral("Appliquer")},
      {Tr::Hungarian, QStringLiteral("Alkalmaz")},
      {Tr::Romanian, QStringLiteral("Aplică")},
      {Tr::Russian, QStringLiteral("Применить")},
      {Tr::Turkish, QStringLiteral("Uygula")},
      {Tr::Ukrainian, QStringLiteral("Застосувати")},
      {Tr::Chinese, QStringLiteral("应用")},
  });
  return tr.text();
}

const QString& TrCommon::clear() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Löschen")},
      {Tr::English, QStringLiteral("Clear")},
      {Tr::Spanish, QStringLiteral("Limpiar")},
      {Tr::French, QStringLiteral("Effacer")},
      {Tr::Hungarian, QStringLiteral("Törlés")},
      {Tr::Romanian, QStringLiteral("Șterge")},
      {Tr::Russian, QStringLiteral("Очистить")},
      {Tr::Turkish, QStringLiteral("Temizle")},
      {Tr::Ukrainian, QStringLiteral("Очистити")},
      {Tr::Chinese, QStringLiteral("清除")},
  });
  return tr.text();
}

const QString& TrCommon::cut() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ausschneiden")},
      {Tr::English, QStringLiteral("Cut")},
      {Tr::Spanish, QStringLiteral("Cortar")},
      {Tr::French, QStringLiteral("Couper")},
      {Tr::Hungarian, QStringLiteral("Kivágás")},
      {Tr::Romanian, QStringLiteral("Taie")},
      {Tr::Russian, QStringLiteral("Вырезать")},
      {Tr::Turkish, QStringLiteral("Kes")},
      {Tr::Ukrainian, QStringLiteral("Вирізати")},
      {Tr::Chinese, QStringLiteral("剪切")},
  });
  return tr.text();
}

const QString& TrCommon::copy() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Kopieren")},
      {Tr::English, QStringLiteral("Copy")},
      {Tr::Spanish, QStringLiteral("Copiar")},
      {Tr::French, QStringLiteral("Copier")},
      {Tr::Hungarian, QStringLiteral("Másolás")},
      {Tr::Romanian, QStringLiteral("Copiază")},
      {Tr::Russian, QStringLiteral("Копировать")},
      {Tr::Turkish, QStringLiteral("Kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати")},
      {Tr::Chinese, QStringLiteral("复制")},
  });
  return tr.text();
}

const QString& TrCommon::copyToClipboard() {
  static const Tr tr({
      {Tr::German, QStringLiteral("In die Zwischenablage kopieren")},
      {Tr::English, QStringLiteral("Copy to Clipboard")},
      {Tr::Spanish, QStringLiteral("Copiar al portapapeles")},
      {Tr::French, QStringLiteral("Copier dans le presse-papiers")},
      {Tr::Hungarian, QStringLiteral("Másolás a vágólapra")},
      {Tr::Romanian, QStringLiteral("Copiază în clipboard")},
      {Tr::Russian, QStringLiteral("Скопировать в буфер обмена")},
      {Tr::Turkish, QStringLiteral("Panoya kopyala")},
      {Tr::Ukrainian, QStringLiteral("Копіювати в буфер обміну")},
      {Tr::Chinese, QStringLiteral("复制到剪贴板")},
  });
  return tr.text();
}

const QString& TrCommon::paste() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Einfügen")},
      {Tr::English, QStringLiteral("Paste")},
      {Tr::Spanish, QStringLiteral("Pegar")},
      {Tr::French, QStringLiteral("Coller")},
      {Tr::Hungarian, QStringLiteral("Beillesztés")},
      {Tr::Romanian, QStringLiteral("Lipește")},
      {Tr::Russian, QStringLiteral("Вставить")},
      {Tr::Turkish, QStringLiteral("Yapıştır")},
      {Tr::Ukrainian, QStringLiteral("Вставити")},
      {Tr::Chinese, QStringLiteral("粘贴")},
  });
  return tr.text();
}

const QString& TrCommon::userProfile() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benutzerprofil")},
      {Tr::English, QStringLiteral("User Profile")},
      {Tr::Spanish, QStringLiteral("Perfil de usuario")},
      {Tr::French, QStringLiteral("Profil d'utilisateur")},
      {Tr::Hungarian, QStringLiteral("Felhasználói profil")},
      {Tr::Romanian, QStringLiteral("Profil utilizator")},
      {Tr::Russian, QStringLiteral("Профиль пользователя")},
      {Tr::Turkish, QStringLiteral("Kullanıcı profili")},
      {Tr::Ukrainian, QStringLiteral("Профіль користувача")},
      {Tr::Chinese, QStringLiteral("用户资料")},
  });
  return tr.text();
}

const QString& TrCommon::save() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Speichern")},
      {Tr::English, QStringLiteral("Save")},
      {Tr::Spanish, QStringLiteral("Guardar")},
      {Tr::French, QStringLiteral("Sauvegarder")},
      {Tr::Hungarian, QStringLiteral("Mentés")},
      {Tr::Romanian, QStringLiteral("Salvează")},
      {Tr::Russian, QStringLiteral("Сохранить")},
      {Tr::Turkish, QStringLiteral("Kaydet")},
      {Tr::Ukrainian, QStringLiteral("Зберегти")},
      {Tr::Chinese, QStringLiteral("保存")},
  });
  return tr.text();
}

const QString& TrCommon::dontSave() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nicht speichern")},
      {Tr::English, QStringLiteral("Don't Save")},
      {Tr::Spanish, QStringLiteral("No guardar")},
      {Tr::French, QStringLiteral("Ne pas enregistrer")},
      {Tr::Hungarian, QStringLiteral("Ne mentse")},
      {Tr::Romanian, QStringLiteral("Nu salva")},
      {Tr::Russian, QStringLiteral("Не сохранять")},
      {Tr::Turkish, QStringLiteral("Kaydetme")},
      {Tr::Ukrainian, QStringLiteral("Не зберігати")},
      {Tr::Chinese, QStringLiteral("不保存")},
  });
  return tr.text();
}

const QString& TrCommon::login() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Anmelden")},
      {Tr::English, QStringLiteral("Login")},
      {Tr::Spanish, QStringLiteral("Iniciar sesión")},
      {Tr::French, QStringLiteral("Se connecter")},
      {Tr::Hungarian, QStringLiteral("Bejelentkezés")},
      {Tr::Romanian, QStringLiteral("Autentificare")},
      {Tr::Russian, QStringLiteral("Войти")},
      {Tr::Turkish, QStringLiteral("Giriş yap")},
      {Tr::Ukrainian, QStringLiteral("Увійти")},
      {Tr::Chinese, QStringLiteral("登录")},
  });
  return tr.text();
}

const QString& TrCommon::loginToServer() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Am Server anmelden")},
      {Tr::English, QStringLiteral("Login to Server")},
      {Tr::Spanish, QStringLiteral("Iniciar sesión en el servidor")},
      {Tr::French, QStringLiteral("Se connecter au serveur")},
      {Tr::Hungarian, QStringLiteral("Bejelentkezés a szerverre")},
      {Tr::Romanian, QStringLiteral("Autentificare la server")},
      {Tr::Russian, QStringLiteral("Войти на сервер")},
      {Tr::Turkish, QStringLiteral("Sunucuya giriş")},
      {Tr::Ukrainian, QStringLiteral("Увійти на сервер")},
      {Tr::Chinese, QStringLiteral("登录服务器")},
  });
  return tr.text();
}

const QString& TrCommon::options() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Optionen")},
      {Tr::English, QStringLiteral("Options")},
      {Tr::Spanish, QStringLiteral("Opciones")},
      {Tr::French, QStringLiteral("Options")},
      {Tr::Hungarian, QStringLiteral("Beállítások")},
      {Tr::Romanian, QStringLiteral("Opțiuni")},
      {Tr::Russian, QStringLiteral("Настройки")},
      {Tr::Turkish, QStringLiteral("Seçenekler")},
      {Tr::Ukrainian, QStringLiteral("Налаштування")},
      {Tr::Chinese, QStringLiteral("设置")},
  });
  return tr.text();
}
