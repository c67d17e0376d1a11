#include "config/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace application_config_core_impl {
namespace Msg {

const QString& useEnglishLetters() {
  static const Tr tr({.de = "Verwenden Sie englische Buchstaben, Ziffern und Satzzeichen",
                      .en = "Use English letters, numbers and punctuation",
                      .es = "Use letras inglesas, números y signos de puntuación",
                      .fr = "Utilisez des lettres anglaises, des chiffres et des signes de ponctuation",
                      .hu = "Angol betűket, számokat és írásjeleket használjon",
                      .ro = "Folosiți litere englezești, cifre și semne de punctuație",
                      .ru = "Используйте английские буквы, цифры и знаки препинания",
                      .tr = "İngilizce harfler, rakamlar ve noktalama işaretleri kullanın",
                      .uk = "Використовуйте англійські літери, цифри й розділові знаки",
                      .zh = "请使用英文字母、数字和标点符号"});
  return tr.text();
}

const QString& removeExtraSpaces() {
  static const Tr tr({.de = "Entfernen Sie überflüssige Leerzeichen",
                      .en = "Remove extra spaces",
                      .es = "Quite los espacios sobrantes",
                      .fr = "Supprimez les espaces superflus",
                      .hu = "Távolítsa el a felesleges szóközöket",
                      .ro = "Eliminați spațiile în plus",
                      .ru = "Удалите лишние пробелы",
                      .tr = "Fazla boşlukları kaldırın",
                      .uk = "Видаліть зайві пробіли",
                      .zh = "请删除多余的空格"});
  return tr.text();
}

const QString& thisProfileNameIsAlreadyTaken() {
  static const Tr tr({.de = "Dieser Profilname ist bereits vergeben",
                      .en = "This profile name is already taken",
                      .es = "Este nombre de perfil ya está en uso",
                      .fr = "Ce nom de profil est déjà utilisé",
                      .hu = "Ez a profilnév már foglalt",
                      .ro = "Acest nume de profil este deja folosit",
                      .ru = "Это имя профиля уже занято",
                      .tr = "Bu profil adı zaten kullanılıyor",
                      .uk = "Це ім'я профілю вже зайняте",
                      .zh = "该配置文件名称已被使用"});
  return tr.text();
}

const QString& profileNameMustBeUnique() {
  static const Tr tr(
      {.de = "Der Profilname muss eindeutig und %1 bis %2 Zeichen lang sein und darf nur englische Kleinbuchstaben, "
             "Ziffern und die Zeichen - _ enthalten",
       .en = "Profile name must be unique, from %1 to %2 characters long, contain only lowercase English letters, "
             "numbers and - _ chars",
       .es = "El nombre del perfil debe ser único, tener de %1 a %2 caracteres y contener solo letras inglesas "
             "minúsculas, números y los caracteres - _",
       .fr = "Le nom du profil doit être unique, comporter de %1 à %2 caractères et ne contenir que des lettres "
             "anglaises minuscules, des chiffres et les caractères - _",
       .hu = "A profilnévnek egyedinek, %1–%2 karakter hosszúnak kell lennie, és csak angol kisbetűket, számokat és "
             "a - _ karaktereket tartalmazhatja",
       .ro = "Numele profilului trebuie să fie unic, să aibă între %1 și %2 caractere și să conțină doar litere "
             "englezești mici, cifre și caracterele - _",
       .ru = "Имя профиля должно быть уникальным, содержать от %1 до %2 символов и только строчные английские "
             "буквы, цифры и символы - _",
       .tr = "Profil adı benzersiz olmalı, %1 ile %2 karakter arasında olmalı ve yalnızca küçük İngilizce harfler, "
             "rakamlar ve - _ karakterlerini içermelidir",
       .uk = "Ім'я профілю має бути унікальним, містити від %1 до %2 символів і лише малі англійські літери, цифри "
             "та символи - _",
       .zh = "配置文件名称必须唯一，长度为 %1 到 %2 个字符，只能包含小写英文字母、数字和 - _ 字符"});
  return tr.text();
}

const QString& profileNameCannotBeAPath() {
  static const Tr tr({.de = "Ein Profilname darf nicht . oder .. sein und weder / noch \\ enthalten",
                      .en = "A profile name cannot be . or .. and cannot contain / or \\",
                      .es = "Un nombre de perfil no puede ser . ni .. ni contener / o \\",
                      .fr = "Un nom de profil ne peut pas être . ou .. ni contenir / ou \\",
                      .hu = "A profilnév nem lehet . vagy .., és nem tartalmazhat / vagy \\ karaktert",
                      .ro = "Un nume de profil nu poate fi . sau .. și nu poate conține / sau \\",
                      .ru = "Имя профиля не может быть . или .. и не может содержать / или \\",
                      .tr = "Profil adı . veya .. olamaz ve / ya da \\ içeremez",
                      .uk = "Ім'я профілю не може бути . або .. і не може містити / або \\",
                      .zh = "配置文件名称不能是 . 或 ..，也不能包含 / 或 \\"});
  return tr.text();
}

}  // namespace Msg
}  // namespace application_config_core_impl
