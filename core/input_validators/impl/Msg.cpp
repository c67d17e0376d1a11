/*
 * Holds the validators' messages in ten languages and hands out the one for the current display
 * language. Each function keeps its texts in a function-local static Tr, built on the first call
 * and kept until the program ends, and returns a reference into it. The language is looked up at
 * the call, so a language change shows in the next call but not in strings already copied or
 * filled in. Texts with %1 or %2 come back unfilled, and the caller completes them with
 * QString::arg.
 */
#include "core/input_validators/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace input_validators_impl {
namespace Msg {

// Takes one number for %1, the lower length limit: arg(8) turns the English text into "Must be min
// 8 character(s) long". The number is known only at run time, so endings in brackets cover
// singular and plural where a language needs both.
const QString& mustBeMinCharactersLong() {
  // The static matters twice: the ten literals are converted from UTF-8 just once, and the
  // returned reference stays valid after the function ends. C++ lets one thread do the first
  // initialization while others wait, so concurrent first calls still build one object.
  static const Tr tr({.de = "Muss mindestens %1 Zeichen lang sein",
                      .en = "Must be min %1 character(s) long",
                      .es = "Debe tener al menos %1 carácter(es)",
                      .fr = "Doit contenir au moins %1 caractère(s)",
                      .hu = "Legalább %1 karakter hosszú kell legyen",
                      .ro = "Trebuie să aibă cel puțin %1 caracter(e)",
                      .ru = "Должно быть не менее %1 символа(ов)",
                      .tr = "En az %1 karakter uzunluğunda olmalı",
                      .uk = "Має бути не менше %1 символу(ів)",
                      .zh = "至少需要 %1 个字符"});
  // A caller that keeps this reference keeps the language of this call; after a language change
  // the function has to be called again.
  return tr.text();
}

// Counterpart of mustBeMinCharactersLong with the upper limit for %1. A translation must not put a
// digit directly behind the marker: QString::arg reads up to two digits, so %1 followed by 0 would
// be taken as marker 10.
const QString& mustBeMaxCharactersLong() {
  static const Tr tr({.de = "Darf höchstens %1 Zeichen lang sein",
                      .en = "Must be max %1 character(s) long",
                      .es = "Debe tener como máximo %1 carácter(es)",
                      .fr = "Doit contenir au plus %1 caractère(s)",
                      .hu = "Legfeljebb %1 karakter hosszú lehet",
                      .ro = "Trebuie să aibă cel mult %1 caracter(e)",
                      .ru = "Должно быть не более %1 символа(ов)",
                      .tr = "En fazla %1 karakter uzunluğunda olmalı",
                      .uk = "Має бути не більше %1 символу(ів)",
                      .zh = "最多 %1 个字符"});
  return tr.text();
}

// Names both limits at once. QString::arg fills the lowest-numbered marker left, so the minimum
// has to be passed first: arg(1).arg(5) gives "from 1 to 5", the reverse order "from 5 to 1".
// Where the markers stand in the sentence does not matter, so a translation may place %2 ahead of
// %1.
const QString& mustBeFromToCharactersLong() {
  static const Tr tr({.de = "Das Feld muss zwischen %1 und %2 Zeichen lang sein.",
                      .en = "The field must be from %1 to %2 characters long.",
                      .es = "El campo debe tener entre %1 y %2 caracteres.",
                      .fr = "Le champ doit contenir de %1 à %2 caractères.",
                      .hu = "A mezőnek %1 és %2 karakter közötti hosszúságúnak kell lennie.",
                      .ro = "Câmpul trebuie să aibă între %1 și %2 caractere.",
                      .ru = "Поле должно содержать от %1 до %2 символов.",
                      .tr = "Alan %1 ile %2 karakter arasında olmalıdır.",
                      .uk = "Поле має містити від %1 до %2 символів.",
                      .zh = "该字段长度必须为 %1 到 %2 个字符。"});
  // The markers are still in the returned text. arg makes a new string and leaves the stored one
  // untouched, so later calls can fill in other limits.
  return tr.text();
}

// Has no markers, so the text is used as it stands; calling arg on it would change nothing and
// make Qt log a missing-argument warning. It does not tell the user which part of the address is
// wrong.
const QString& invalidEmailAddressFormat() {
  static const Tr tr({.de = "Ungültiges E-Mail-Adressformat",
                      .en = "Invalid email address format",
                      .es = "Formato de dirección de correo electrónico no válido",
                      .fr = "Format d'adresse e-mail invalide",
                      .hu = "Érvénytelen e-mail-cím formátum",
                      .ro = "Format de adresă de e-mail nevalid",
                      .ru = "Неверный формат адреса электронной почты",
                      .tr = "Geçersiz e-posta adresi biçimi",
                      .uk = "Неправильний формат адреси електронної пошти",
                      .zh = "电子邮件地址格式无效"});
  return tr.text();
}

// Packs the file name rules into one sentence, with the minimum length for %1 and the maximum for
// %2. The other rules are written out in the texts, so a change to what a name may contain has to
// be made in all ten languages as well as in the check. The sentence has no full stop, since one
// right after the character list would read as another forbidden character.
const QString& fileNameRequirements() {
  static const Tr tr(
      {.de = "Ein gültiger Dateiname muss %1 bis %2 Zeichen lang sein, mindestens ein druckbares Zeichen enthalten, "
             "darf nicht mit einem Punkt enden, keine Steuerzeichen enthalten und keines der folgenden Zeichen "
             "enthalten: \\/:*?\"<>|",
       .en = "A valid file name must be %1 to %2 characters long, contain at least one printable character, cannot "
             "end with a dot, cannot include control characters, and must not contain the following characters: "
             "\\/:*?\"<>|",
       .es = "Un nombre de archivo válido debe tener de %1 a %2 caracteres, contener al menos un carácter "
             "imprimible, no puede terminar con un punto, no puede incluir caracteres de control y no debe contener "
             "los siguientes caracteres: \\/:*?\"<>|",
       .fr = "Un nom de fichier valide doit comporter de %1 à %2 caractères, contenir au moins un caractère "
             "imprimable, ne peut pas se terminer par un point, ne peut pas inclure de caractères de contrôle et ne "
             "doit pas contenir les caractères suivants : \\/:*?\"<>|",
       .hu = "Az érvényes fájlnév %1–%2 karakter hosszú, legalább egy nyomtatható karaktert tartalmaz, nem "
             "végződhet ponttal, nem tartalmazhat vezérlőkaraktereket és a következő karaktereket: \\/:*?\"<>|",
       .ro = "Un nume de fișier valid trebuie să aibă între %1 și %2 caractere, să conțină cel puțin un caracter "
             "imprimabil, nu se poate termina cu punct, nu poate include caractere de control și nu trebuie să "
             "conțină următoarele caractere: \\/:*?\"<>|",
       .ru = "Допустимое имя файла должно содержать от %1 до %2 символов и хотя бы один печатный символ, не может "
             "оканчиваться точкой, содержать управляющие символы и следующие символы: \\/:*?\"<>|",
       .tr = "Geçerli bir dosya adı %1 ile %2 karakter uzunluğunda olmalı, en az bir yazdırılabilir karakter "
             "içermeli, nokta ile bitemez, kontrol karakterleri içeremez ve şu karakterleri içermemelidir: "
             "\\/:*?\"<>|",
       .uk = "Допустиме ім'я файлу має містити від %1 до %2 символів і хоча б один друкований символ, не може "
             "закінчуватися крапкою, містити керуючі символи та такі символи: \\/:*?\"<>|",
       .zh = "有效的文件名长度必须为 %1 到 %2 个字符，至少包含一个可打印字符，不能以点结尾，不能包含控制字符，且不能包含以下字符：\\/:*?\"<>|"});
  return tr.text();
}

// Describes names such as "a..b". They consist of permitted characters, so
// useOnlyHostNameCharacters would not explain what is wrong with them.
const QString& multipleConsecutiveDots() {
  static const Tr tr({.de = "Mehrere aufeinanderfolgende Punkte sind im Hostnamen nicht erlaubt",
                      .en = "Multiple consecutive dots are not allowed in the host name",
                      .es = "No se permiten varios puntos consecutivos en el nombre de host",
                      .fr = "Plusieurs points consécutifs ne sont pas autorisés dans le nom d'hôte",
                      .hu = "A gépnévben nem szerepelhet több egymást követő pont",
                      .ro = "Mai multe puncte consecutive nu sunt permise în numele gazdei",
                      .ru = "Несколько точек подряд в имени хоста недопустимы",
                      .tr = "Ana bilgisayar adında art arda birden fazla noktaya izin verilmez",
                      .uk = "Кілька крапок поспіль в імені хоста неприпустимі",
                      .zh = "主机名中不允许出现连续的多个点"});
  return tr.text();
}

// Speaks of the kind of character, not of its place: a dot is permitted here, while the three
// texts about dots cover where it may not stand. Letters are not narrowed to Latin ones, unlike in
// useLatinLettersNumbersAndSpecialCharacters.
const QString& useOnlyHostNameCharacters() {
  static const Tr tr({.de = "Verwenden Sie im Hostnamen nur Buchstaben, Ziffern, Bindestriche und Punkte",
                      .en = "Use only letters, numbers, dashes and dots in the host name",
                      .es = "Use solo letras, números, guiones y puntos en el nombre de host",
                      .fr = "Utilisez uniquement des lettres, des chiffres, des tirets et des points dans le nom "
                            "d'hôte",
                      .hu = "A gépnévben csak betűket, számokat, kötőjeleket és pontokat használjon",
                      .ro = "Folosiți doar litere, cifre, cratime și puncte în numele gazdei",
                      .ru = "Используйте в имени хоста только буквы, цифры, дефисы и точки",
                      .tr = "Ana bilgisayar adında yalnızca harf, rakam, tire ve nokta kullanın",
                      .uk = "Використовуйте в імені хоста лише літери, цифри, дефіси та крапки",
                      .zh = "主机名中只能使用字母、数字、短划线和点"});
  return tr.text();
}

// Describes a leading dot, as in ".example". Separate texts for the two ends tell the user which
// one to correct.
const QString& noDotsAtHostNameBeginning() {
  static const Tr tr({.de = "Punkte am Anfang des Hostnamens sind nicht erlaubt",
                      .en = "Dots are not allowed at the beginning of the hostname",
                      .es = "No se permiten puntos al principio del nombre de host",
                      .fr = "Les points ne sont pas autorisés au début du nom d'hôte",
                      .hu = "A gépnév nem kezdődhet ponttal",
                      .ro = "Punctele nu sunt permise la începutul numelui gazdei",
                      .ru = "Точки в начале имени хоста недопустимы",
                      .tr = "Ana bilgisayar adının başında noktaya izin verilmez",
                      .uk = "Крапки на початку імені хоста неприпустимі",
                      .zh = "主机名开头不允许有点"});
  return tr.text();
}

// Describes a trailing dot, as in "example.". A name like "example.." fits both this text and
// multipleConsecutiveDots, so the order of a caller's checks decides which one the user reads.
const QString& noDotsAtHostNameEnd() {
  static const Tr tr({.de = "Punkte am Ende des Hostnamens sind nicht erlaubt",
                      .en = "Dots are not allowed at the end of the hostname",
                      .es = "No se permiten puntos al final del nombre de host",
                      .fr = "Les points ne sont pas autorisés à la fin du nom d'hôte",
                      .hu = "A gépnév nem végződhet ponttal",
                      .ro = "Punctele nu sunt permise la sfârșitul numelui gazdei",
                      .ru = "Точки в конце имени хоста недопустимы",
                      .tr = "Ana bilgisayar adının sonunda noktaya izin verilmez",
                      .uk = "Крапки в кінці імені хоста неприпустимі",
                      .zh = "主机名结尾不允许有点"});
  return tr.text();
}

// PortNumberInputValidator puts this text ahead of portNumberRange in its list of problems and
// shows the first entry. For "0a" the user therefore reads this one, although 0 is out of range
// too.
const QString& useNumbersOnly() {
  static const Tr tr({.de = "Nur Ziffern verwenden",
                      .en = "Use numbers only",
                      .es = "Use solo números",
                      .fr = "Utilisez uniquement des chiffres",
                      .hu = "Csak számokat használjon",
                      .ro = "Folosiți doar cifre",
                      .ru = "Используйте только цифры",
                      .tr = "Yalnızca rakam kullanın",
                      .uk = "Використовуйте лише цифри",
                      .zh = "只能使用数字"});
  return tr.text();
}

// The limits are written into the ten texts instead of being filled in through markers. They
// repeat the bounds in PortNumberInputValidator::isValid, so both places must change together.
const QString& portNumberRange() {
  static const Tr tr({.de = "Die Portnummer muss zwischen 1 und 65535 liegen",
                      .en = "The port number must be from 1 to 65535",
                      .es = "El número de puerto debe estar entre 1 y 65535",
                      .fr = "Le numéro de port doit être compris entre 1 et 65535",
                      .hu = "A portszámnak 1 és 65535 között kell lennie",
                      .ro = "Numărul portului trebuie să fie între 1 și 65535",
                      .ru = "Номер порта должен быть от 1 до 65535",
                      .tr = "Bağlantı noktası numarası 1 ile 65535 arasında olmalıdır",
                      .uk = "Номер порту має бути від 1 до 65535",
                      .zh = "端口号必须在 1 到 65535 之间"});
  return tr.text();
}

// UserNameInputValidator shows this when a name has a UTF-16 unit outside 33 to 126. A space is 32
// and is refused with this text as well.
const QString& useAsciiPrintableCharactersOnly() {
  static const Tr tr({.de = "Nur druckbare ASCII-Zeichen verwenden",
                      .en = "Use ASCII printable characters only",
                      .es = "Use solo caracteres ASCII imprimibles",
                      .fr = "Utilisez uniquement des caractères ASCII imprimables",
                      .hu = "Csak nyomtatható ASCII karaktereket használjon",
                      .ro = "Folosiți doar caractere ASCII imprimabile",
                      .ru = "Используйте только печатные символы ASCII",
                      .tr = "Yalnızca yazdırılabilir ASCII karakterleri kullanın",
                      .uk = "Використовуйте лише друковані символи ASCII",
                      .zh = "只能使用可打印的 ASCII 字符"});
  return tr.text();
}

// UserNameInputValidator::requirements fills in the minimum and then the maximum, for example
// "from 1 to 128 characters long". Uniqueness is only stated here: validate sees a single name and
// cannot compare it with others, so a name that passes there may still be taken.
const QString& userNameRequirements() {
  // Both markers are needed in each language. Where %2 were missing, the maximum would be dropped
  // from the sentence and Qt would log a warning.
  static const Tr tr(
      {.de = "Der Benutzername muss eindeutig und %1 bis %2 Zeichen lang sein und darf nur druckbare ASCII-Zeichen "
             "enthalten.",
       .en = "Username must be unique, from %1 to %2 characters long and contain ASCII printable characters only.",
       .es = "El nombre de usuario debe ser único, tener de %1 a %2 caracteres y contener solo caracteres ASCII "
             "imprimibles.",
       .fr = "Le nom d'utilisateur doit être unique, comporter de %1 à %2 caractères et ne contenir que des "
             "caractères ASCII imprimables.",
       .hu = "A felhasználónévnek egyedinek és %1–%2 karakter hosszúnak kell lennie, és csak nyomtatható ASCII "
             "karaktereket tartalmazhat.",
       .ro = "Numele de utilizator trebuie să fie unic, să aibă între %1 și %2 caractere și să conțină doar "
             "caractere ASCII imprimabile.",
       .ru = "Имя пользователя должно быть уникальным, содержать от %1 до %2 символов и только печатные символы "
             "ASCII.",
       .tr = "Kullanıcı adı benzersiz olmalı, %1 ile %2 karakter uzunluğunda olmalı ve yalnızca yazdırılabilir "
             "ASCII karakterleri içermelidir.",
       .uk = "Ім'я користувача має бути унікальним, містити від %1 до %2 символів і лише друковані символи ASCII.",
       .zh = "用户名必须唯一，长度为 %1 到 %2 个字符，且只能包含可打印的 ASCII 字符。"});
  return tr.text();
}

// PasswordInputValidator shows this in place of the strength when a password that is not an
// existing one has a unit outside 33 to 126, for instance a space or é. It names what may be
// typed, not the offending character. The range is the one used for user names, though the wording
// differs.
const QString& useLatinLettersNumbersAndSpecialCharacters() {
  static const Tr tr({.de = "Verwenden Sie lateinische Buchstaben, Ziffern und Sonderzeichen",
                      .en = "Use Latin letters, numbers and special characters",
                      .es = "Use letras latinas, números y caracteres especiales",
                      .fr = "Utilisez des lettres latines, des chiffres et des caractères spéciaux",
                      .hu = "Használjon latin betűket, számokat és speciális karaktereket",
                      .ro = "Folosiți litere latine, cifre și caractere speciale",
                      .ru = "Используйте латинские буквы, цифры и специальные символы",
                      .tr = "Latin harfleri, rakamlar ve özel karakterler kullanın",
                      .uk = "Використовуйте латинські літери, цифри та спеціальні символи",
                      .zh = "请使用拉丁字母、数字和特殊字符"});
  return tr.text();
}

// A label without a colon: PasswordInputValidator appends ": " and the level, which gives
// "Strength: Weak". A colon added to a translation would appear twice.
const QString& strength() {
  static const Tr tr({.de = "Stärke",
                      .en = "Strength",
                      .es = "Seguridad",
                      .fr = "Robustesse",
                      .hu = "Erősség",
                      .ro = "Putere",
                      .ru = "Надёжность",
                      .tr = "Güç",
                      .uk = "Надійність",
                      .zh = "强度"});
  return tr.text();
}

// PasswordInputValidator::requirements fills in the length limits. The first sentence is a rule
// that validation enforces, the second is advice: a password of lowercase letters alone is still
// accepted and merely rated by its strength.
const QString& passwordRequirements() {
  static const Tr tr(
      {.de = "Das Passwort muss %1 bis %2 Zeichen lang sein. Es sollte Groß- und Kleinbuchstaben, Ziffern und "
             "Sonderzeichen mischen.",
       .en = "Password must be from %1 to %2 characters long. It should be mix of upper and lower case Latin "
             "letters, numbers and special characters.",
       .es = "La contraseña debe tener de %1 a %2 caracteres. Debe combinar letras latinas mayúsculas y minúsculas, "
             "números y caracteres especiales.",
       .fr = "Le mot de passe doit comporter de %1 à %2 caractères. Il doit mélanger des lettres latines majuscules "
             "et minuscules, des chiffres et des caractères spéciaux.",
       .hu = "A jelszónak %1–%2 karakter hosszúnak kell lennie. Tartalmazzon kis- és nagybetűket, számokat és "
             "speciális karaktereket.",
       .ro = "Parola trebuie să aibă între %1 și %2 caractere. Ar trebui să combine litere latine mari și mici, "
             "cifre și caractere speciale.",
       .ru = "Пароль должен содержать от %1 до %2 символов. Используйте заглавные и строчные латинские буквы, цифры "
             "и специальные символы.",
       .tr = "Parola %1 ile %2 karakter uzunluğunda olmalıdır. Büyük ve küçük Latin harfleri, rakamlar ve özel "
             "karakterlerin karışımı olmalıdır.",
       .uk = "Пароль має містити від %1 до %2 символів. Використовуйте великі та малі латинські літери, цифри та "
             "спеціальні символи.",
       .zh = "密码长度必须为 %1 到 %2 个字符，应混合使用大小写拉丁字母、数字和特殊字符。"});
  return tr.text();
}

// One of the six level texts that PasswordStrength::displayName picks from. The adjectives agree
// with the word for password, not with the label from strength(): Russian "Надёжность" is
// feminine, yet the levels are masculine like "пароль", and French has "Fort" beside the feminine
// "Robustesse". A changed translation has to keep to that.
const QString& unacceptable() {
  // PasswordStrength::fromInt also yields this level for a number out of range, so the text can
  // appear without a password having been rated this low.
  static const Tr tr({.de = "Inakzeptabel",
                      .en = "Unacceptable",
                      .es = "Inaceptable",
                      .fr = "Inacceptable",
                      .hu = "Elfogadhatatlan",
                      .ro = "Inacceptabilă",
                      .ru = "Недопустимый",
                      .tr = "Kabul edilemez",
                      .uk = "Неприйнятний",
                      .zh = "不可接受"});
  return tr.text();
}

// In each language this is the word of weak() with an intensifier. Changing one calls for changing
// the other, or the scale no longer reads as steps.
const QString& veryWeak() {
  static const Tr tr({.de = "Sehr schwach",
                      .en = "Very weak",
                      .es = "Muy débil",
                      .fr = "Très faible",
                      .hu = "Nagyon gyenge",
                      .ro = "Foarte slabă",
                      .ru = "Очень слабый",
                      .tr = "Çok zayıf",
                      .uk = "Дуже слабкий",
                      .zh = "非常弱"});
  return tr.text();
}

// A text for display, not an identifier. Code that compares or stores a level needs
// PasswordStrength::name, whose "Weak" is the same in all languages.
const QString& weak() {
  static const Tr tr({.de = "Schwach",
                      .en = "Weak",
                      .es = "Débil",
                      .fr = "Faible",
                      .hu = "Gyenge",
                      .ro = "Slabă",
                      .ru = "Слабый",
                      .tr = "Zayıf",
                      .uk = "Слабкий",
                      .zh = "弱"});
  return tr.text();
}

// Translated by sense, not word for word: French has "Correct" and Chinese the word for medium.
// What counts is that it reads as a step between weak() and strong().
const QString& reasonable() {
  static const Tr tr({.de = "Akzeptabel",
                      .en = "Reasonable",
                      .es = "Aceptable",
                      .fr = "Correct",
                      .hu = "Elfogadható",
                      .ro = "Acceptabilă",
                      .ru = "Приемлемый",
                      .tr = "Makul",
                      .uk = "Прийнятний",
                      .zh = "中等"});
  return tr.text();
}

// Says nothing about whether the password was accepted: PasswordInputValidator treats all levels
// as valid and lets them change just the message and its color.
const QString& strong() {
  static const Tr tr({.de = "Stark",
                      .en = "Strong",
                      .es = "Fuerte",
                      .fr = "Fort",
                      .hu = "Erős",
                      .ro = "Puternică",
                      .ru = "Сильный",
                      .tr = "Güçlü",
                      .uk = "Сильний",
                      .zh = "强"});
  return tr.text();
}

// Top of the scale: PasswordStrength::fromInt accepts no value above VeryStrong, so however high
// the entropy, no stronger text follows.
const QString& veryStrong() {
  static const Tr tr({.de = "Sehr stark",
                      .en = "Very strong",
                      .es = "Muy fuerte",
                      .fr = "Très fort",
                      .hu = "Nagyon erős",
                      .ro = "Foarte puternică",
                      .ru = "Очень сильный",
                      .tr = "Çok güçlü",
                      .uk = "Дуже сильний",
                      .zh = "非常强"});
  return tr.text();
}

}  // namespace Msg
}  // namespace input_validators_impl
