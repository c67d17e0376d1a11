/*
 * Compares the common words of the user interface with a table that holds each of them in ten
 * languages. The main test walks the table, sets the display language and calls the text function
 * again for each entry, as the functions take no language but follow the global one. Three smaller
 * tests check some words by name, the change of language between two calls, and that repeated
 * calls return the same string object.
 */
#include <gtest/gtest.h>

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"

namespace {

// The display language is shared by the whole process. It is set before each test, so the order of
// tests does not matter, and after it, so that tests elsewhere do not inherit the last language
// used.
class TrCommonTest : public ::testing::Test {
 protected:
  void SetUp() override { Tr::setDisplayLanguage(Tr::English); }
  void TearDown() override { Tr::setDisplayLanguage(Tr::English); }
};

using TextFunction = const QString& (*)();

// Ties one text function to its expected texts. The function is stored and not its result, because
// it has to be called again after each change of language.
struct Row {
  const char* name;
  TextFunction function;
  // A text's position is its language id, which is how the test finds it: for "yes", "Ja" is at 0,
  // "Yes" at 1 and "Sí" at 2. Texts in another order would be compared with the wrong language.
  QStringList texts;  // in language id order: de en es fr hu ro ru tr uk zh
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid.
const QList<Row>& rows() {
  static const QList<Row> table{
      {"areYouSure", &TrCommon::areYouSure,
       {"Sind Sie sicher?", "Are you sure?", "¿Está seguro?", "Es-tu sûr?", "Biztos vagy benne?", "Ești sigur?",
        "Вы уверены?", "Emin misin?", "Ви впевнені?", "您确定吗？"}},
      {"yes", &TrCommon::yes, {"Ja", "Yes", "Sí", "Oui", "Igen", "Da", "Да", "Evet", "Так", "是的"}},
      {"no", &TrCommon::no, {"Nein", "No", "No", "Non", "Nem", "Nu", "Нет", "Hayır", "Ні", "非也。"}},
      {"ok", &TrCommon::ok, {"Ok", "Ok", "Aceptar", "Ok", "Rendben", "Ok", "Ok", "Tamam", "Гаразд", "确定"}},
      {"skip", &TrCommon::skip,
       {"Überspringen", "Skip", "Saltar", "Sauter", "Kihagyás", "Sari peste", "Пропустить", "Atlamak", "Пропустити",
        "跳过"}},
      {"cancel", &TrCommon::cancel,
       {"Abbrechen", "Cancel", "Cancelar", "Annuler", "Mégse", "Anulează", "Отмена", "İptal", "Скасувати", "取消"}},
      {"search", &TrCommon::search,
       {"Suchen", "Search", "Buscar", "Recherche", "Keresés", "Căutare", "Поиск", "Ara", "Пошук", "搜索"}},
      {"Default", &TrCommon::Default,
       {"Standard", "Default", "Predeterminada", "Défaut", "Alapértelmezett", "Implicit", "По умолчанию",
        "Varsayılan", "За замовчуванням", "默认"}},
      {"back", &TrCommon::back,
       {"Zurück", "Back", "Atrás", "Retour", "Vissza", "Înapoi", "Назад", "Geri", "Назад", "返回"}},
      {"next", &TrCommon::next,
       {"Weiter", "Next", "Siguiente", "Suivant", "Következő", "Următor", "Далее", "Sonraki", "Далі", "下一步"}},
      {"close", &TrCommon::close,
       {"Schließen", "Close", "Cerrar", "Fermer", "Bezárás", "Închide", "Закрыть", "Kapat", "Закрити", "关闭"}},
      {"apply", &TrCommon::apply,
       {"Anwenden", "Apply", "Aplicar", "Appliquer", "Alkalmaz", "Aplică", "Применить", "Uygula", "Застосувати",
        "应用"}},
      {"clear", &TrCommon::clear,
       {"Löschen", "Clear", "Limpiar", "Effacer", "Törlés", "Șterge", "Очистить", "Temizle", "Очистити", "清除"}},
      {"cut", &TrCommon::cut,
       {"Ausschneiden", "Cut", "Cortar", "Couper", "Kivágás", "Taie", "Вырезать", "Kes", "Вирізати", "剪切"}},
      {"copy", &TrCommon::copy,
       {"Kopieren", "Copy", "Copiar", "Copier", "Másolás", "Copiază", "Копировать", "Kopyala", "Копіювати", "复制"}},
      {"copyToClipboard", &TrCommon::copyToClipboard,
       {"In die Zwischenablage kopieren", "Copy to Clipboard", "Copiar al portapapeles",
        "Copier dans le presse-papiers", "Másolás a vágólapra", "Copiază în clipboard", "Скопировать в буфер обмена",
        "Panoya kopyala", "Копіювати в буфер обміну", "复制到剪贴板"}},
      {"paste", &TrCommon::paste,
       {"Einfügen", "Paste", "Pegar", "Coller", "Beillesztés", "Lipește", "Вставить", "Yapıştır", "Вставити", "粘贴"}},
      {"userProfile", &TrCommon::userProfile,
       {"Benutzerprofil", "User Profile", "Perfil de usuario", "Profil d'utilisateur", "Felhasználói profil",
        "Profil utilizator", "Профиль пользователя", "Kullanıcı profili", "Профіль користувача", "用户资料"}},
      {"save", &TrCommon::save,
       {"Speichern", "Save", "Guardar", "Sauvegarder", "Mentés", "Salvează", "Сохранить", "Kaydet", "Зберегти",
        "保存"}},
      {"dontSave", &TrCommon::dontSave,
       {"Nicht speichern", "Don't Save", "No guardar", "Ne pas enregistrer", "Ne mentse", "Nu salva", "Не сохранять",
        "Kaydetme", "Не зберігати", "不保存"}},
      {"login", &TrCommon::login,
       {"Anmelden", "Login", "Iniciar sesión", "Se connecter", "Bejelentkezés", "Autentificare", "Войти",
        "Giriş yap", "Увійти", "登录"}},
      {"loginToServer", &TrCommon::loginToServer,
       {"Am Server anmelden", "Login to Server", "Iniciar sesión en el servidor", "Se connecter au serveur",
        "Bejelentkezés a szerverre", "Autentificare la server", "Войти на сервер", "Sunucuya giriş",
        "Увійти на сервер", "登录服务器"}},
      {"options", &TrCommon::options,
       {"Optionen", "Options", "Opciones", "Options", "Beállítások", "Opțiuni", "Настройки", "Seçenekler",
        "Налаштування", "设置"}},
  };
  return table;
}

TEST_F(TrCommonTest, EveryTextInEveryLanguage) {
  // Notices a row that is lost or added by mistake. A new common text needs its row here and a
  // higher number.
  ASSERT_EQ(rows().size(), 23);
  for (const Row& row : rows()) {
    // Has to stop the test, not just report: at() below must not be called with an index past the
    // end of a short row.
    ASSERT_EQ(row.texts.size(), 10) << row.name;
    for (Tr::LanguageId language : Tr::allLanguageIds()) {
      // Must come before the call in the next line, which reads the language at that moment. The
      // loop leaves the last language set; TearDown() resets it.
      Tr::setDisplayLanguage(language);
      EXPECT_EQ(row.function(), row.texts.at(language)) << row.name << " in " << Tr::toLanguageCode(language).toStdString();
    }
  }
}

// Names each language by its constant and not by its position in the table, so these checks hold
// whatever the order of the table. Russian keeps "Ok" in Latin letters where Ukrainian has a word
// of its own, so neither may be filled in from the other. The Spanish "No" is the same as the
// English one.
TEST_F(TrCommonTest, SharedWordsAreSpelledOut) {
  Tr::setDisplayLanguage(Tr::Russian);
  EXPECT_EQ(TrCommon::ok(), "Ok");
  Tr::setDisplayLanguage(Tr::Ukrainian);
  EXPECT_EQ(TrCommon::ok(), "Гаразд");
  Tr::setDisplayLanguage(Tr::Spanish);
  EXPECT_EQ(TrCommon::no(), "No");
}

// Calls the same function before and after the switch. A text fixed at the first call would still
// be "Yes" the second time.
TEST_F(TrCommonTest, FollowsTheDisplayLanguage) {
  EXPECT_EQ(TrCommon::yes(), "Yes");
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(TrCommon::yes(), "Ja");
}

// Compares addresses, not contents: the functions return references, and a caller may hold one
// while the language stays the same.
TEST_F(TrCommonTest, SameStringObjectWhileLanguageStays) {
  EXPECT_EQ(&TrCommon::cancel(), &TrCommon::cancel());
  Tr::setDisplayLanguage(Tr::Chinese);
  // Taken after the switch to Chinese, so no change of language lies between here and its last
  // use. Nothing is checked about a pointer kept across a switch.
  const QString* chinese = &TrCommon::cancel();
  EXPECT_EQ(&TrCommon::cancel(), chinese);
  EXPECT_EQ(*chinese, "取消");
}

}  // namespace
