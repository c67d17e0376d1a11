/*
 * Returns the user-visible texts about profile names, one function per text. Each function builds
 * its set of translations once, on the first call, and asks it for the text on each call.
 */
#include "config/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace application_config_core_impl {
namespace Msg {

const QString& useEnglishLetters() {
  // The set must stay static because the function returns a reference obtained from it. The
  // designated initializers have to follow the order in which the fields are declared, so a
  // translation keeps its place in the list.
  static const Tr tr = Tr::inSomeLanguages(
      {.de = "Verwenden Sie englische Buchstaben, Ziffern und Satzzeichen",
       .en = "Use English letters, numbers and punctuation",
       .fr = "Utilisez des lettres anglaises, des chiffres et des signes de ponctuation",
       .ru = "Используйте английские буквы, цифры и знаки препинания",
       .zh = "请使用英文字母、数字和标点符号"});
  return tr.text();
}

const QString& removeExtraSpaces() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Entfernen Sie überflüssige Leerzeichen",
                                            .en = "Remove extra spaces",
                                            .fr = "Supprimez les espaces superflus",
                                            .ru = "Удалите лишние пробелы",
                                            .zh = "请删除多余的空格"});
  return tr.text();
}

const QString& thisProfileNameIsAlreadyTaken() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Dieser Profilname ist bereits vergeben",
                                            .en = "This profile name is already taken",
                                            .fr = "Ce nom de profil est déjà utilisé",
                                            .ru = "Это имя профиля уже занято",
                                            .zh = "该配置文件名称已被使用"});
  return tr.text();
}

const QString& profileNameMustBeUnique() {
  // The caller fills in %1 with the smallest and %2 with the largest length: with 3 and 20 the
  // English text reads "from 3 to 20 characters long". Each translation must keep both
  // placeholders, or the numbers end up in the wrong place or are dropped.
  static const Tr tr = Tr::inSomeLanguages(
      {.de = "Der Profilname muss eindeutig und %1 bis %2 Zeichen lang sein und darf nur englische Kleinbuchstaben, "
             "Ziffern und die Zeichen - _ enthalten",
       .en = "Profile name must be unique, from %1 to %2 characters long, contain only lowercase English letters, "
             "numbers and - _ chars",
       .fr = "Le nom du profil doit être unique, comporter de %1 à %2 caractères et ne contenir que des lettres "
             "anglaises minuscules, des chiffres et les caractères - _",
       .ru = "Имя профиля должно быть уникальным, содержать от %1 до %2 символов и только строчные английские буквы, "
             "цифры и символы - _",
       .zh = "配置文件名称必须唯一，长度为 %1 到 %2 个字符，只能包含小写英文字母、数字和 - _ 字符"});
  return tr.text();
}

const QString& profileNameCannotBeAPath() {
  // Names the path-like cases that Profile::isSafeProfileName() refuses; that check also refuses
  // an empty name and most control characters, which this text does not mention. The doubled
  // backslash in the source is a single one on screen.
  static const Tr tr = Tr::inSomeLanguages(
      {.de = "Ein Profilname darf nicht . oder .. sein und weder / noch \\ enthalten",
       .en = "A profile name cannot be . or .. and cannot contain / or \\",
       .fr = "Un nom de profil ne peut pas être . ou .. ni contenir / ou \\",
       .ru = "Имя профиля не может быть . или .. и не может содержать / или \\",
       .zh = "配置文件名称不能是 . 或 ..，也不能包含 / 或 \\"});
  return tr.text();
}

}  // namespace Msg
}  // namespace application_config_core_impl
