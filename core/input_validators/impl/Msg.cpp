#include "core/input_validators/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace input_validators_impl {
namespace Msg {

const QString& mustBeMinCharactersLong() {
  static const Tr tr({{Tr::German, "Muss mindestens %1 Zeichen lang sein"},
                      {Tr::English, "Must be min %1 character(s) long"},
                      {Tr::Spanish, "Debe tener al menos %1 carácter(es)"},
                      {Tr::French, "Doit contenir au moins %1 caractère(s)"},
                      {Tr::Hungarian, "Legalább %1 karakter hosszú kell legyen"},
                      {Tr::Romanian, "Trebuie să aibă cel puțin %1 caracter(e)"},
                      {Tr::Russian, "Должно быть не менее %1 символа(ов)"},
                      {Tr::Turkish, "En az %1 karakter uzunluğunda olmalı"},
                      {Tr::Ukrainian, "Має бути не менше %1 символу(ів)"},
                      {Tr::Chinese, "至少需要 %1 个字符"}});
  return tr.text();
}

const QString& mustBeMaxCharactersLong() {
  static const Tr tr({{Tr::German, "Darf höchstens %1 Zeichen lang sein"},
                      {Tr::English, "Must be max %1 character(s) long"},
                      {Tr::Spanish, "Debe tener como máximo %1 carácter(es)"},
                      {Tr::French, "Doit contenir au plus %1 caractère(s)"},
                      {Tr::Hungarian, "Legfeljebb %1 karakter hosszú lehet"},
                      {Tr::Romanian, "Trebuie să aibă cel mult %1 caracter(e)"},
                      {Tr::Russian, "Должно быть не более %1 символа(ов)"},
                      {Tr::Turkish, "En fazla %1 karakter uzunluğunda olmalı"},
                      {Tr::Ukrainian, "Має бути не більше %1 символу(ів)"},
                      {Tr::Chinese, "最多 %1 个字符"}});
  return tr.text();
}

const QString& mustBeFromToCharactersLong() {
  static const Tr tr({{Tr::German, "Das Feld muss zwischen %1 und %2 Zeichen lang sein."},
                      {Tr::English, "The field must be from %1 to %2 characters long."},
                      {Tr::Spanish, "El campo debe tener entre %1 y %2 caracteres."},
                      {Tr::French, "Le champ doit contenir de %1 à %2 caractères."},
                      {Tr::Hungarian, "A mezőnek %1 és %2 karakter közötti hosszúságúnak kell lennie."},
                      {Tr::Romanian, "Câmpul trebuie să aibă între %1 și %2 caractere."},
                      {Tr::Russian, "Поле должно содержать от %1 до %2 символов."},
                      {Tr::Turkish, "Alan %1 ile %2 karakter arasında olmalıdır."},
                      {Tr::Ukrainian, "Поле має містити від %1 до %2 символів."},
                      {Tr::Chinese, "该字段长度必须为 %1 到 %2 个字符。"}});
  return tr.text();
}

const QString& invalidEmailAddressFormat() {
  static const Tr tr({{Tr::German, "Ungültiges E-Mail-Adressformat"},
                      {Tr::English, "Invalid email address format"},
                      {Tr::Spanish, "Formato de dirección de correo electrónico no válido"},
                      {Tr::French, "Format d'adresse e-mail invalide"},
                      {Tr::Hungarian, "Érvénytelen e-mail-cím formátum"},
                      {Tr::Romanian, "Format de adresă de e-mail nevalid"},
                      {Tr::Russian, "Неверный формат адреса электронной почты"},
                      {Tr::Turkish, "Geçersiz e-posta adresi biçimi"},
                      {Tr::Ukrainian, "Неправильний формат адреси електронної пошти"},
                      {Tr::Chinese, "电子邮件地址格式无效"}});
  return tr.text();
}

const QString& fileNameRequirements() {
  static const Tr tr(
      {{Tr::German,
        "Ein gültiger Dateiname muss %1 bis %2 Zeichen lang sein, mindestens ein druckbares Zeichen enthalten, darf "
        "nicht mit einem Punkt enden, keine Steuerzeichen enthalten und keines der folgenden Zeichen enthalten: "
        "\\/:*?\"<>|"},
       {Tr::English,
        "A valid file name must be %1 to %2 characters long, contain at least one printable character, cannot end "
        "with a dot, cannot include control characters, and must not contain the following characters: \\/:*?\"<>|"},
       {Tr::Spanish,
        "Un nombre de archivo válido debe tener de %1 a %2 caracteres, contener al menos un carácter imprimible, no "
        "puede terminar con un punto, no puede incluir caracteres de control y no debe contener los siguientes "
        "caracteres: \\/:*?\"<>|"},
       {Tr::French,
        "Un nom de fichier valide doit comporter de %1 à %2 caractères, contenir au moins un caractère imprimable, ne "
        "peut pas se terminer par un point, ne peut pas inclure de caractères de contrôle et ne doit pas contenir les "
        "caractères suivants : \\/:*?\"<>|"},
       {Tr::Hungarian,
        "Az érvényes fájlnév %1–%2 karakter hosszú, legalább egy nyomtatható karaktert tartalmaz, nem végződhet "
        "ponttal, nem tartalmazhat vezérlőkaraktereket és a következő karaktereket: \\/:*?\"<>|"},
       {Tr::Romanian,
        "Un nume de fișier valid trebuie să aibă între %1 și %2 caractere, să conțină cel puțin un caracter "
        "imprimabil, nu se poate termina cu punct, nu poate include caractere de control și nu trebuie să conțină "
        "următoarele caractere: \\/:*?\"<>|"},
       {Tr::Russian,
        "Допустимое имя файла должно содержать от %1 до %2 символов и хотя бы один печатный символ, не может "
        "оканчиваться точкой, содержать управляющие символы и следующие символы: \\/:*?\"<>|"},
       {Tr::Turkish,
        "Geçerli bir dosya adı %1 ile %2 karakter uzunluğunda olmalı, en az bir yazdırılabilir karakter içermeli, "
        "nokta ile bitemez, kontrol karakterleri içeremez ve şu karakterleri içermemelidir: \\/:*?\"<>|"},
       {Tr::Ukrainian,
        "Допустиме ім'я файлу має містити від %1 до %2 символів і хоча б один друкований символ, не може "
        "закінчуватися крапкою, містити керуючі символи та такі символи: \\/:*?\"<>|"},
       {Tr::Chinese,
        "有效的文件名长度必须为 %1 到 %2 个字符，至少包含一个可打印字符，不能以点结尾，不能包含控制字符，且不能包含以下"
        "字符：\\/:*?\"<>|"}});
  return tr.text();
}

const QString& multipleConsecutiveDots() {
  static const Tr tr({{Tr::German, "Mehrere aufeinanderfolgende Punkte sind im Hostnamen nicht erlaubt"},
                      {Tr::English, "Multiple consecutive dots are not allowed in the host name"},
                      {Tr::Spanish, "No se permiten varios puntos consecutivos en el nombre de host"},
                      {Tr::French, "Plusieurs points consécutifs ne sont pas autorisés dans le nom d'hôte"},
                      {Tr::Hungarian, "A gépnévben nem szerepelhet több egymást követő pont"},
                      {Tr::Romanian, "Mai multe puncte consecutive nu sunt permise în numele gazdei"},
                      {Tr::Russian, "Несколько точек подряд в имени хоста недопустимы"},
                      {Tr::Turkish, "Ana bilgisayar adında art arda birden fazla noktaya izin verilmez"},
                      {Tr::Ukrainian, "Кілька крапок поспіль в імені хоста неприпустимі"},
                      {Tr::Chinese, "主机名中不允许出现连续的多个点"}});
  return tr.text();
}

const QString& useOnlyHostNameCharacters() {
  static const Tr tr({{Tr::German, "Verwenden Sie im Hostnamen nur Buchstaben, Ziffern, Bindestriche und Punkte"},
                      {Tr::English, "Use only letters, numbers, dashes and dots in the host name"},
                      {Tr::Spanish, "Use solo letras, números, guiones y puntos en el nombre de host"},
                      {Tr::French, "Utilisez uniquement des lettres, des chiffres, des tirets et des points dans le nom d'hôte"},
                      {Tr::Hungarian, "A gépnévben csak betűket, számokat, kötőjeleket és pontokat használjon"},
                      {Tr::Romanian, "Folosiți doar litere, cifre, cratime și puncte în numele gazdei"},
                      {Tr::Russian, "Используйте в имени хоста только буквы, цифры, дефисы и точки"},
                      {Tr::Turkish, "Ana bilgisayar adında yalnızca harf, rakam, tire ve nokta kullanın"},
                      {Tr::Ukrainian, "Використовуйте в імені хоста лише літери, цифри, дефіси та крапки"},
                      {Tr::Chinese, "主机名中只能使用字母、数字、短划线和点"}});
  return tr.text();
}

const QString& noDotsAtHostNameBeginning() {
  static const Tr tr({{Tr::German, "Punkte am Anfang des Hostnamens sind nicht erlaubt"},
                      {Tr::English, "Dots are not allowed at the beginning of the hostname"},
                      {Tr::Spanish, "No se permiten puntos al principio del nombre de host"},
                      {Tr::French, "Les points ne sont pas autorisés au début du nom d'hôte"},
                      {Tr::Hungarian, "A gépnév nem kezdődhet ponttal"},
                      {Tr::Romanian, "Punctele nu sunt permise la începutul numelui gazdei"},
                      {Tr::Russian, "Точки в начале имени хоста недопустимы"},
                      {Tr::Turkish, "Ana bilgisayar adının başında noktaya izin verilmez"},
                      {Tr::Ukrainian, "Крапки на початку імені хоста неприпустимі"},
                      {Tr::Chinese, "主机名开头不允许有点"}});
  return tr.text();
}

const QString& noDotsAtHostNameEnd() {
  static const Tr tr({{Tr::German, "Punkte am Ende des Hostnamens sind nicht erlaubt"},
                      {Tr::English, "Dots are not allowed at the end of the hostname"},
                      {Tr::Spanish, "No se permiten puntos al final del nombre de host"},
                      {Tr::French, "Les points ne sont pas autorisés à la fin du nom d'hôte"},
                      {Tr::Hungarian, "A gépnév nem végződhet ponttal"},
                      {Tr::Romanian, "Punctele nu sunt permise la sfârșitul numelui gazdei"},
                      {Tr::Russian, "Точки в конце имени хоста недопустимы"},
                      {Tr::Turkish, "Ana bilgisayar adının sonunda noktaya izin verilmez"},
                      {Tr::Ukrainian, "Крапки в кінці імені хоста неприпустимі"},
                      {Tr::Chinese, "主机名结尾不允许有点"}});
  return tr.text();
}

const QString& useNumbersOnly() {
  static const Tr tr({{Tr::German, "Nur Ziffern verwenden"},
                      {Tr::English, "Use numbers only"},
                      {Tr::Spanish, "Use solo números"},
                      {Tr::French, "Utilisez uniquement des chiffres"},
                      {Tr::Hungarian, "Csak számokat használjon"},
                      {Tr::Romanian, "Folosiți doar cifre"},
                      {Tr::Russian, "Используйте только цифры"},
                      {Tr::Turkish, "Yalnızca rakam kullanın"},
                      {Tr::Ukrainian, "Використовуйте лише цифри"},
                      {Tr::Chinese, "只能使用数字"}});
  return tr.text();
}

const QString& portNumberRange() {
  static const Tr tr({{Tr::German, "Die Portnummer muss zwischen 1 und 65535 liegen"},
                      {Tr::English, "The port number must be from 1 to 65535"},
                      {Tr::Spanish, "El número de puerto debe estar entre 1 y 65535"},
                      {Tr::French, "Le numéro de port doit être compris entre 1 et 65535"},
                      {Tr::Hungarian, "A portszámnak 1 és 65535 között kell lennie"},
                      {Tr::Romanian, "Numărul portului trebuie să fie între 1 și 65535"},
                      {Tr::Russian, "Номер порта должен быть от 1 до 65535"},
                      {Tr::Turkish, "Bağlantı noktası numarası 1 ile 65535 arasında olmalıdır"},
                      {Tr::Ukrainian, "Номер порту має бути від 1 до 65535"},
                      {Tr::Chinese, "端口号必须在 1 到 65535 之间"}});
  return tr.text();
}

const QString& useAsciiPrintableCharactersOnly() {
  static const Tr tr({{Tr::German, "Nur druckbare ASCII-Zeichen verwenden"},
                      {Tr::English, "Use ASCII printable characters only"},
                      {Tr::Spanish, "Use solo caracteres ASCII imprimibles"},
                      {Tr::French, "Utilisez uniquement des caractères ASCII imprimables"},
                      {Tr::Hungarian, "Csak nyomtatható ASCII karaktereket használjon"},
                      {Tr::Romanian, "Folosiți doar caractere ASCII imprimabile"},
                      {Tr::Russian, "Используйте только печатные символы ASCII"},
                      {Tr::Turkish, "Yalnızca yazdırılabilir ASCII karakterleri kullanın"},
                      {Tr::Ukrainian, "Використовуйте лише друковані символи ASCII"},
                      {Tr::Chinese, "只能使用可打印的 ASCII 字符"}});
  return tr.text();
}

const QString& userNameRequirements() {
  static const Tr tr(
      {{Tr::German,
        "Der Benutzername muss eindeutig und %1 bis %2 Zeichen lang sein und darf nur druckbare ASCII-Zeichen "
        "enthalten."},
       {Tr::English,
        "Username must be unique, from %1 to %2 characters long and contain ASCII printable characters only."},
       {Tr::Spanish,
        "El nombre de usuario debe ser único, tener de %1 a %2 caracteres y contener solo caracteres ASCII "
        "imprimibles."},
       {Tr::French,
        "Le nom d'utilisateur doit être unique, comporter de %1 à %2 caractères et ne contenir que des caractères "
        "ASCII imprimables."},
       {Tr::Hungarian,
        "A felhasználónévnek egyedinek és %1–%2 karakter hosszúnak kell lennie, és csak nyomtatható ASCII "
        "karaktereket tartalmazhat."},
       {Tr::Romanian,
        "Numele de utilizator trebuie să fie unic, să aibă între %1 și %2 caractere și să conțină doar caractere "
        "ASCII imprimabile."},
       {Tr::Russian,
        "Имя пользователя должно быть уникальным, содержать от %1 до %2 символов и только печатные символы ASCII."},
       {Tr::Turkish,
        "Kullanıcı adı benzersiz olmalı, %1 ile %2 karakter uzunluğunda olmalı ve yalnızca yazdırılabilir ASCII "
        "karakterleri içermelidir."},
       {Tr::Ukrainian,
        "Ім'я користувача має бути унікальним, містити від %1 до %2 символів і лише друковані символи ASCII."},
       {Tr::Chinese, "用户名必须唯一，长度为 %1 到 %2 个字符，且只能包含可打印的 ASCII 字符。"}});
  return tr.text();
}

const QString& useLatinLettersNumbersAndSpecialCharacters() {
  static const Tr tr({{Tr::German, "Verwenden Sie lateinische Buchstaben, Ziffern und Sonderzeichen"},
                      {Tr::English, "Use Latin letters, numbers and special characters"},
                      {Tr::Spanish, "Use letras latinas, números y caracteres especiales"},
                      {Tr::French, "Utilisez des lettres latines, des chiffres et des caractères spéciaux"},
                      {Tr::Hungarian, "Használjon latin betűket, számokat és speciális karaktereket"},
                      {Tr::Romanian, "Folosiți litere latine, cifre și caractere speciale"},
                      {Tr::Russian, "Используйте латинские буквы, цифры и специальные символы"},
                      {Tr::Turkish, "Latin harfleri, rakamlar ve özel karakterler kullanın"},
                      {Tr::Ukrainian, "Використовуйте латинські літери, цифри та спеціальні символи"},
                      {Tr::Chinese, "请使用拉丁字母、数字和特殊字符"}});
  return tr.text();
}

const QString& strength() {
  static const Tr tr({{Tr::German, "Stärke"},
                      {Tr::English, "Strength"},
                      {Tr::Spanish, "Seguridad"},
                      {Tr::French, "Robustesse"},
                      {Tr::Hungarian, "Erősség"},
                      {Tr::Romanian, "Putere"},
                      {Tr::Russian, "Надёжность"},
                      {Tr::Turkish, "Güç"},
                      {Tr::Ukrainian, "Надійність"},
                      {Tr::Chinese, "强度"}});
  return tr.text();
}

const QString& passwordRequirements() {
  static const Tr tr(
      {{Tr::German,
        "Das Passwort muss %1 bis %2 Zeichen lang sein. Es sollte Groß- und Kleinbuchstaben, Ziffern und "
        "Sonderzeichen mischen."},
       {Tr::English,
        "Password must be from %1 to %2 characters long. It should be mix of upper and lower case Latin letters, "
        "numbers and special characters."},
       {Tr::Spanish,
        "La contraseña debe tener de %1 a %2 caracteres. Debe combinar letras latinas mayúsculas y minúsculas, "
        "números y caracteres especiales."},
       {Tr::French,
        "Le mot de passe doit comporter de %1 à %2 caractères. Il doit mélanger des lettres latines majuscules et "
        "minuscules, des chiffres et des caractères spéciaux."},
       {Tr::Hungarian,
        "A jelszónak %1–%2 karakter hosszúnak kell lennie. Tartalmazzon kis- és nagybetűket, számokat és speciális "
        "karaktereket."},
       {Tr::Romanian,
        "Parola trebuie să aibă între %1 și %2 caractere. Ar trebui să combine litere latine mari și mici, cifre și "
        "caractere speciale."},
       {Tr::Russian,
        "Пароль должен содержать от %1 до %2 символов. Используйте заглавные и строчные латинские буквы, цифры и "
        "специальные символы."},
       {Tr::Turkish,
        "Parola %1 ile %2 karakter uzunluğunda olmalıdır. Büyük ve küçük Latin harfleri, rakamlar ve özel "
        "karakterlerin karışımı olmalıdır."},
       {Tr::Ukrainian,
        "Пароль має містити від %1 до %2 символів. Використовуйте великі та малі латинські літери, цифри та "
        "спеціальні символи."},
       {Tr::Chinese, "密码长度必须为 %1 到 %2 个字符，应混合使用大小写拉丁字母、数字和特殊字符。"}});
  return tr.text();
}

const QString& unacceptable() {
  static const Tr tr({{Tr::German, "Inakzeptabel"},
                      {Tr::English, "Unacceptable"},
                      {Tr::Spanish, "Inaceptable"},
                      {Tr::French, "Inacceptable"},
                      {Tr::Hungarian, "Elfogadhatatlan"},
                      {Tr::Romanian, "Inacceptabilă"},
                      {Tr::Russian, "Недопустимый"},
                      {Tr::Turkish, "Kabul edilemez"},
                      {Tr::Ukrainian, "Неприйнятний"},
                      {Tr::Chinese, "不可接受"}});
  return tr.text();
}

const QString& veryWeak() {
  static const Tr tr({{Tr::German, "Sehr schwach"},
                      {Tr::English, "Very weak"},
                      {Tr::Spanish, "Muy débil"},
                      {Tr::French, "Très faible"},
                      {Tr::Hungarian, "Nagyon gyenge"},
                      {Tr::Romanian, "Foarte slabă"},
                      {Tr::Russian, "Очень слабый"},
                      {Tr::Turkish, "Çok zayıf"},
                      {Tr::Ukrainian, "Дуже слабкий"},
                      {Tr::Chinese, "非常弱"}});
  return tr.text();
}

const QString& weak() {
  static const Tr tr({{Tr::German, "Schwach"},
                      {Tr::English, "Weak"},
                      {Tr::Spanish, "Débil"},
                      {Tr::French, "Faible"},
                      {Tr::Hungarian, "Gyenge"},
                      {Tr::Romanian, "Slabă"},
                      {Tr::Russian, "Слабый"},
                      {Tr::Turkish, "Zayıf"},
                      {Tr::Ukrainian, "Слабкий"},
                      {Tr::Chinese, "弱"}});
  return tr.text();
}

const QString& reasonable() {
  static const Tr tr({{Tr::German, "Akzeptabel"},
                      {Tr::English, "Reasonable"},
                      {Tr::Spanish, "Aceptable"},
                      {Tr::French, "Correct"},
                      {Tr::Hungarian, "Elfogadható"},
                      {Tr::Romanian, "Acceptabilă"},
                      {Tr::Russian, "Приемлемый"},
                      {Tr::Turkish, "Makul"},
                      {Tr::Ukrainian, "Прийнятний"},
                      {Tr::Chinese, "中等"}});
  return tr.text();
}

const QString& strong() {
  static const Tr tr({{Tr::German, "Stark"},
                      {Tr::English, "Strong"},
                      {Tr::Spanish, "Fuerte"},
                      {Tr::French, "Fort"},
                      {Tr::Hungarian, "Erős"},
                      {Tr::Romanian, "Puternică"},
                      {Tr::Russian, "Сильный"},
                      {Tr::Turkish, "Güçlü"},
                      {Tr::Ukrainian, "Сильний"},
                      {Tr::Chinese, "强"}});
  return tr.text();
}

const QString& veryStrong() {
  static const Tr tr({{Tr::German, "Sehr stark"},
                      {Tr::English, "Very strong"},
                      {Tr::Spanish, "Muy fuerte"},
                      {Tr::French, "Très fort"},
                      {Tr::Hungarian, "Nagyon erős"},
                      {Tr::Romanian, "Foarte puternică"},
                      {Tr::Russian, "Очень сильный"},
                      {Tr::Turkish, "Çok güçlü"},
                      {Tr::Ukrainian, "Дуже сильний"},
                      {Tr::Chinese, "非常强"}});
  return tr.text();
}

}  // namespace Msg
}  // namespace input_validators_impl
