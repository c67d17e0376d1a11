#include "core/internationalization/TrCommon.h"

#include "core/internationalization/Tr.h"

// Each text builds its Tr once (thread-safe static initialisation) and answers in the display
// language of the moment.

const QString& TrCommon::areYouSure() {
  static const Tr tr({.de = "Sind Sie sicher?",
                      .en = "Are you sure?",
                      .es = "¿Está seguro?",
                      .fr = "Es-tu sûr?",
                      .hu = "Biztos vagy benne?",
                      .ro = "Ești sigur?",
                      .ru = "Вы уверены?",
                      .tr = "Emin misin?",
                      .uk = "Ви впевнені?",
                      .zh = "您确定吗？"});
  return tr.text();
}

const QString& TrCommon::yes() {
  static const Tr tr({.de = "Ja",
                      .en = "Yes",
                      .es = "Sí",
                      .fr = "Oui",
                      .hu = "Igen",
                      .ro = "Da",
                      .ru = "Да",
                      .tr = "Evet",
                      .uk = "Так",
                      .zh = "是的"});
  return tr.text();
}

const QString& TrCommon::no() {
  static const Tr tr({.de = "Nein",
                      .en = "No",
                      .es = "No",
                      .fr = "Non",
                      .hu = "Nem",
                      .ro = "Nu",
                      .ru = "Нет",
                      .tr = "Hayır",
                      .uk = "Ні",
                      .zh = "非也。"});
  return tr.text();
}

const QString& TrCommon::ok() {
  static const Tr tr({.de = "Ok",
                      .en = "Ok",
                      .es = "Aceptar",
                      .fr = "Ok",
                      .hu = "Rendben",
                      .ro = "Ok",
                      .ru = "Ok",
                      .tr = "Tamam",
                      .uk = "Гаразд",
                      .zh = "确定"});
  return tr.text();
}

const QString& TrCommon::skip() {
  static const Tr tr({.de = "Überspringen",
                      .en = "Skip",
                      .es = "Saltar",
                      .fr = "Sauter",
                      .hu = "Kihagyás",
                      .ro = "Sari peste",
                      .ru = "Пропустить",
                      .tr = "Atlamak",
                      .uk = "Пропустити",
                      .zh = "跳过"});
  return tr.text();
}

const QString& TrCommon::cancel() {
  static const Tr tr({.de = "Abbrechen",
                      .en = "Cancel",
                      .es = "Cancelar",
                      .fr = "Annuler",
                      .hu = "Mégse",
                      .ro = "Anulează",
                      .ru = "Отмена",
                      .tr = "İptal",
                      .uk = "Скасувати",
                      .zh = "取消"});
  return tr.text();
}

const QString& TrCommon::search() {
  static const Tr tr({.de = "Suchen",
                      .en = "Search",
                      .es = "Buscar",
                      .fr = "Recherche",
                      .hu = "Keresés",
                      .ro = "Căutare",
                      .ru = "Поиск",
                      .tr = "Ara",
                      .uk = "Пошук",
                      .zh = "搜索"});
  return tr.text();
}

const QString& TrCommon::Default() {
  static const Tr tr({.de = "Standard",
                      .en = "Default",
                      .es = "Predeterminada",
                      .fr = "Défaut",
                      .hu = "Alapértelmezett",
                      .ro = "Implicit",
                      .ru = "По умолчанию",
                      .tr = "Varsayılan",
                      .uk = "За замовчуванням",
                      .zh = "默认"});
  return tr.text();
}

const QString& TrCommon::back() {
  static const Tr tr({.de = "Zurück",
                      .en = "Back",
                      .es = "Atrás",
                      .fr = "Retour",
                      .hu = "Vissza",
                      .ro = "Înapoi",
                      .ru = "Назад",
                      .tr = "Geri",
                      .uk = "Назад",
                      .zh = "返回"});
  return tr.text();
}

const QString& TrCommon::next() {
  static const Tr tr({.de = "Weiter",
                      .en = "Next",
                      .es = "Siguiente",
                      .fr = "Suivant",
                      .hu = "Következő",
                      .ro = "Următor",
                      .ru = "Далее",
                      .tr = "Sonraki",
                      .uk = "Далі",
                      .zh = "下一步"});
  return tr.text();
}

const QString& TrCommon::close() {
  static const Tr tr({.de = "Schließen",
                      .en = "Close",
                      .es = "Cerrar",
                      .fr = "Fermer",
                      .hu = "Bezárás",
                      .ro = "Închide",
                      .ru = "Закрыть",
                      .tr = "Kapat",
                      .uk = "Закрити",
                      .zh = "关闭"});
  return tr.text();
}

const QString& TrCommon::apply() {
  static const Tr tr({.de = "Anwenden",
                      .en = "Apply",
                      .es = "Aplicar",
                      .fr = "Appliquer",
                      .hu = "Alkalmaz",
                      .ro = "Aplică",
                      .ru = "Применить",
                      .tr = "Uygula",
                      .uk = "Застосувати",
                      .zh = "应用"});
  return tr.text();
}

const QString& TrCommon::clear() {
  static const Tr tr({.de = "Löschen",
                      .en = "Clear",
                      .es = "Limpiar",
                      .fr = "Effacer",
                      .hu = "Törlés",
                      .ro = "Șterge",
                      .ru = "Очистить",
                      .tr = "Temizle",
                      .uk = "Очистити",
                      .zh = "清除"});
  return tr.text();
}

const QString& TrCommon::cut() {
  static const Tr tr({.de = "Ausschneiden",
                      .en = "Cut",
                      .es = "Cortar",
                      .fr = "Couper",
                      .hu = "Kivágás",
                      .ro = "Taie",
                      .ru = "Вырезать",
                      .tr = "Kes",
                      .uk = "Вирізати",
                      .zh = "剪切"});
  return tr.text();
}

const QString& TrCommon::copy() {
  static const Tr tr({.de = "Kopieren",
                      .en = "Copy",
                      .es = "Copiar",
                      .fr = "Copier",
                      .hu = "Másolás",
                      .ro = "Copiază",
                      .ru = "Копировать",
                      .tr = "Kopyala",
                      .uk = "Копіювати",
                      .zh = "复制"});
  return tr.text();
}

const QString& TrCommon::copyToClipboard() {
  static const Tr tr({.de = "In die Zwischenablage kopieren",
                      .en = "Copy to Clipboard",
                      .es = "Copiar al portapapeles",
                      .fr = "Copier dans le presse-papiers",
                      .hu = "Másolás a vágólapra",
                      .ro = "Copiază în clipboard",
                      .ru = "Скопировать в буфер обмена",
                      .tr = "Panoya kopyala",
                      .uk = "Копіювати в буфер обміну",
                      .zh = "复制到剪贴板"});
  return tr.text();
}

const QString& TrCommon::paste() {
  static const Tr tr({.de = "Einfügen",
                      .en = "Paste",
                      .es = "Pegar",
                      .fr = "Coller",
                      .hu = "Beillesztés",
                      .ro = "Lipește",
                      .ru = "Вставить",
                      .tr = "Yapıştır",
                      .uk = "Вставити",
                      .zh = "粘贴"});
  return tr.text();
}

const QString& TrCommon::userProfile() {
  static const Tr tr({.de = "Benutzerprofil",
                      .en = "User Profile",
                      .es = "Perfil de usuario",
                      .fr = "Profil d'utilisateur",
                      .hu = "Felhasználói profil",
                      .ro = "Profil utilizator",
                      .ru = "Профиль пользователя",
                      .tr = "Kullanıcı profili",
                      .uk = "Профіль користувача",
                      .zh = "用户资料"});
  return tr.text();
}

const QString& TrCommon::save() {
  static const Tr tr({.de = "Speichern",
                      .en = "Save",
                      .es = "Guardar",
                      .fr = "Sauvegarder",
                      .hu = "Mentés",
                      .ro = "Salvează",
                      .ru = "Сохранить",
                      .tr = "Kaydet",
                      .uk = "Зберегти",
                      .zh = "保存"});
  return tr.text();
}

const QString& TrCommon::dontSave() {
  static const Tr tr({.de = "Nicht speichern",
                      .en = "Don't Save",
                      .es = "No guardar",
                      .fr = "Ne pas enregistrer",
                      .hu = "Ne mentse",
                      .ro = "Nu salva",
                      .ru = "Не сохранять",
                      .tr = "Kaydetme",
                      .uk = "Не зберігати",
                      .zh = "不保存"});
  return tr.text();
}

const QString& TrCommon::login() {
  static const Tr tr({.de = "Anmelden",
                      .en = "Login",
                      .es = "Iniciar sesión",
                      .fr = "Se connecter",
                      .hu = "Bejelentkezés",
                      .ro = "Autentificare",
                      .ru = "Войти",
                      .tr = "Giriş yap",
                      .uk = "Увійти",
                      .zh = "登录"});
  return tr.text();
}

const QString& TrCommon::loginToServer() {
  static const Tr tr({.de = "Am Server anmelden",
                      .en = "Login to Server",
                      .es = "Iniciar sesión en el servidor",
                      .fr = "Se connecter au serveur",
                      .hu = "Bejelentkezés a szerverre",
                      .ro = "Autentificare la server",
                      .ru = "Войти на сервер",
                      .tr = "Sunucuya giriş",
                      .uk = "Увійти на сервер",
                      .zh = "登录服务器"});
  return tr.text();
}

const QString& TrCommon::options() {
  static const Tr tr({.de = "Optionen",
                      .en = "Options",
                      .es = "Opciones",
                      .fr = "Options",
                      .hu = "Beállítások",
                      .ro = "Opțiuni",
                      .ru = "Настройки",
                      .tr = "Seçenekler",
                      .uk = "Налаштування",
                      .zh = "设置"});
  return tr.text();
}
