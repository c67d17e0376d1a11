/*
 * Supplies the registration wizard's sentences in ten languages, one getter per text. Each getter
 * builds a function-local static Tr from its translations on the first call, and each call returns
 * by reference what text() gives, so callers keep no translation alive themselves. The getters
 * share no state and do not depend on one another's order. Two texts are templates: passwordPage
 * leaves %1 and successPage leaves %1 and %2 for the caller to fill. A change of meaning has to be
 * made in all ten translations, since nothing here ties them together.
 */
#include "app/user_self_registration_wizard/impl/WizardTexts.h"

#include "core/internationalization/Tr.h"

namespace user_self_registration_wizard_impl {

// The product name stays in Latin letters in all ten translations, the Russian, Ukrainian and
// Chinese ones included. German and Hungarian join it to the next noun with a hyphen, so a search
// for the bare name still finds each place.
const QString& WizardTexts::serverPage() {
  // Static because the function returns a reference: a plain local would be destroyed on return,
  // and a text held in it would go too. C++ runs this initialisation once, even when several
  // threads arrive together. Designated initialisers must follow the order in which the fields are
  // declared, so a new language goes in at its field's position, not simply at the end. Leaving a
  // language out is not an error by itself, so the compiler cannot be relied on to notice a gap.
  static const Tr tr({.de = "Bitte geben Sie an, wo sich Ihr Quelda-Server im Netzwerk befindet.",
                      .en = "Please specify the location of your Quelda server on the network.",
                      .es = "Indique la ubicación de su servidor Quelda en la red.",
                      .fr = "Veuillez indiquer l'emplacement de votre serveur Quelda sur le réseau.",
                      .hu = "Adja meg a Quelda-kiszolgáló helyét a hálózaton.",
                      .ro = "Specificați locația serverului Quelda în rețea.",
                      .ru = "Укажите расположение вашего сервера Quelda в сети.",
                      .tr = "Lütfen Quelda sunucunuzun ağdaki konumunu belirtin.",
                      .uk = "Вкажіть розташування вашого сервера Quelda у мережі.",
                      .zh = "请指定您的 Quelda 服务器在网络中的位置。"});
  // Asked on every call and not remembered here, so the choice of language stays entirely with Tr.
  return tr.text();
}

// The text only states which characters a name may have; this function tests nothing. If the
// permitted characters change, all ten translations have to change with the rule.
const QString& WizardTexts::userNamePage() {
  // Neighbouring literals are joined with nothing between them, so the space before a closing
  // quote belongs to the sentence. Without it the German "nur " and "lateinische" would read
  // "nurlateinische". Keep these spaces when wrapping the lines anew.
  static const Tr tr({.de = "Wählen Sie den Benutzernamen für die Anmeldung am Server. Verwenden Sie nur "
                            "lateinische Buchstaben und Ziffern.",
                      .en = "Choose the username that will be used to log into the server. Use only Latin letters "
                            "and numbers.",
                      .es = "Elija el nombre de usuario para iniciar sesión en el servidor. Use solo letras latinas "
                            "y números.",
                      .fr = "Choisissez le nom d'utilisateur pour vous connecter au serveur. Utilisez uniquement "
                            "des lettres latines et des chiffres.",
                      .hu = "Válassza ki a kiszolgálóra való bejelentkezéshez használt felhasználónevet. Csak latin "
                            "betűket és számokat használjon.",
                      .ro = "Alegeți numele de utilizator pentru autentificarea pe server. Folosiți doar litere "
                            "latine și cifre.",
                      .ru = "Выберите имя пользователя для входа на сервер. Используйте только латинские буквы и "
                            "цифры.",
                      .tr = "Sunucuda oturum açmak için kullanılacak kullanıcı adını seçin. Yalnızca Latin harfleri "
                            "ve rakamlar kullanın.",
                      .uk = "Виберіть ім'я користувача для входу на сервер. Використовуйте лише латинські літери та "
                            "цифри.",
                      .zh = "请选择用于登录服务器的用户名。只能使用拉丁字母和数字。"});
  return tr.text();
}

// Has no placeholder: it says "this username" and never repeats the name, so it makes sense only
// where the rejected name can still be seen. All ten translations leave out the final full stop,
// unlike the page texts.
const QString& WizardTexts::userNameTaken() {
  static const Tr tr({.de = "Dieser Benutzername ist bereits vergeben, versuchen Sie einen anderen",
                      .en = "This username is already taken, try another one",
                      .es = "Este nombre de usuario ya está en uso, pruebe otro",
                      .fr = "Ce nom d'utilisateur est déjà pris, essayez-en un autre",
                      .hu = "Ez a felhasználónév már foglalt, próbáljon másikat",
                      .ro = "Acest nume de utilizator este deja folosit, încercați altul",
                      .ru = "Это имя пользователя уже занято, попробуйте другое",
                      .tr = "Bu kullanıcı adı zaten alınmış, başka bir tane deneyin",
                      .uk = "Це ім'я користувача вже зайняте, спробуйте інше",
                      .zh = "此用户名已被占用，请换一个"});
  return tr.text();
}

// Promises that the code is asked for on the next screen (the German says page), so it depends on
// the order of the wizard's pages. If a page came between this one and the one showing codePage,
// the wording would have to change as well.
const QString& WizardTexts::emailPage() {
  // Translations need not match sentence by sentence: the English has three sentences, the
  // Hungarian two. What each has to keep is that the address must be confirmed, that a code goes
  // to it, and where the code is entered.
  static const Tr tr({.de = "Um fortzufahren, müssen Sie Ihre E-Mail-Adresse bestätigen. An die eingegebene Adresse "
                            "wird ein Bestätigungscode gesendet. Diesen Code geben Sie auf der nächsten Seite ein.",
                      .en = "To continue, you need to confirm your email address. A verification code will be sent "
                            "to the email address you entered. You will need to enter this code on the next screen.",
                      .es = "Para continuar, debe confirmar su dirección de correo. Se enviará un código de "
                            "verificación a la dirección indicada. Deberá introducir este código en la siguiente "
                            "pantalla.",
                      .fr = "Pour continuer, vous devez confirmer votre adresse e-mail. Un code de vérification "
                            "sera envoyé à l'adresse saisie. Vous devrez saisir ce code à l'écran suivant.",
                      .hu = "A folytatáshoz meg kell erősítenie az e-mail-címét. A megadott címre ellenőrző kódot "
                            "küldünk, amelyet a következő képernyőn kell megadnia.",
                      .ro = "Pentru a continua, trebuie să confirmați adresa de e-mail. Un cod de verificare va fi "
                            "trimis la adresa introdusă. Va trebui să introduceți acest cod pe ecranul următor.",
                      .ru = "Чтобы продолжить, подтвердите адрес электронной почты. На указанный адрес будет "
                            "отправлен код подтверждения. Его нужно будет ввести на следующем экране.",
                      .tr = "Devam etmek için e-posta adresinizi doğrulamanız gerekir. Girdiğiniz adrese bir "
                            "doğrulama kodu gönderilecek. Bu kodu sonraki ekranda girmeniz gerekecek.",
                      .uk = "Щоб продовжити, підтвердьте адресу електронної пошти. На вказану адресу буде надіслано "
                            "код підтвердження. Його потрібно буде ввести на наступному екрані.",
                      .zh = "要继续，您需要确认电子邮件地址。验证码将发送到您输入的地址，您需要在下一个界面输入该验证码。"});
  return tr.text();
}

// Follows emailPage in the dialogue: it takes for granted that a code has been sent and does not
// name the address, so there is no placeholder to fill.
const QString& WizardTexts::codePage() {
  static const Tr tr({.de = "Bitte prüfen Sie Ihr Postfach und geben Sie Ihren Bestätigungscode ein.",
                      .en = "Please check your mailbox and enter your email verification code.",
                      .es = "Revise su buzón e introduzca el código de verificación.",
                      .fr = "Veuillez consulter votre boîte aux lettres et saisir votre code de vérification.",
                      .hu = "Nézze meg a postafiókját, és adja meg az ellenőrző kódot.",
                      .ro = "Verificați căsuța poștală și introduceți codul de verificare.",
                      .ru = "Проверьте почтовый ящик и введите код подтверждения.",
                      .tr = "Lütfen posta kutunuzu kontrol edip doğrulama kodunuzu girin.",
                      .uk = "Перевірте поштову скриньку та введіть код підтвердження.",
                      .zh = "请查看您的邮箱并输入电子邮件验证码。"});
  return tr.text();
}

// Names the same code as emailPage, codePage and invalidCode, and each language uses one term for
// it in all four, such as "Bestätigungscode" in German. Change the term in all of them together,
// or the user may look for a second code. The label ends without a colon in every language.
const QString& WizardTexts::codeLabel() {
  static const Tr tr({.de = "E-Mail-Bestätigungscode",
                      .en = "Email verification code",
                      .es = "Código de verificación",
                      .fr = "Code de vérification",
                      .hu = "E-mail ellenőrző kód",
                      .ro = "Cod de verificare e-mail",
                      .ru = "Код подтверждения",
                      .tr = "E-posta doğrulama kodu",
                      .uk = "Код підтвердження",
                      .zh = "电子邮件验证码"});
  return tr.text();
}

// Gives no reason for the refusal and takes no placeholder, so it can be shown as it is. Unlike
// userNameTaken it ends with a full stop in every language.
const QString& WizardTexts::invalidCode() {
  static const Tr tr({.de = "Ungültiger Bestätigungscode.",
                      .en = "Invalid email verification code.",
                      .es = "Código de verificación no válido.",
                      .fr = "Code de vérification non valide.",
                      .hu = "Érvénytelen ellenőrző kód.",
                      .ro = "Cod de verificare nevalid.",
                      .ru = "Неверный код подтверждения.",
                      .tr = "Geçersiz doğrulama kodu.",
                      .uk = "Недійсний код підтвердження.",
                      .zh = "电子邮件验证码无效。"});
  return tr.text();
}

// A template, not a finished sentence: shown directly, it would display "%1" to the user.
// QString::arg returns a new string and leaves the shared one alone, so
// passwordPage().arg("user1") begins "Choose a password for the new user user1." and the next call
// still gets the marker.
const QString& WizardTexts::passwordPage() {
  // Each translation holds %1 once, at the place its grammar wants: third word in Turkish, after
  // "new user" in English. If a translation lost the marker, arg() would log a warning and return
  // the text without the name, in that language alone.
  static const Tr tr({.de = "Wählen Sie ein Passwort für den neuen Benutzer %1. Das Passwort sollte stark genug "
                            "sein und nicht erraten werden können.",
                      .en = "Choose a password for the new user %1. Please make sure the password is strong enough "
                            "and cannot be guessed.",
                      .es = "Elija una contraseña para el nuevo usuario %1. Asegúrese de que sea segura y no se "
                            "pueda adivinar.",
                      .fr = "Choisissez un mot de passe pour le nouvel utilisateur %1. Assurez-vous qu'il est assez "
                            "fort et impossible à deviner.",
                      .hu = "Válasszon jelszót az új %1 felhasználónak. Ügyeljen arra, hogy elég erős legyen, és ne "
                            "lehessen kitalálni.",
                      .ro = "Alegeți o parolă pentru noul utilizator %1. Asigurați-vă că parola este suficient de "
                            "puternică și nu poate fi ghicită.",
                      .ru = "Выберите пароль для нового пользователя %1. Убедитесь, что он достаточно надёжен и его "
                            "нельзя угадать.",
                      .tr = "Yeni kullanıcı %1 için bir parola seçin. Parolanın yeterince güçlü olduğundan ve "
                            "tahmin edilemeyeceğinden emin olun.",
                      .uk = "Виберіть пароль для нового користувача %1. Переконайтеся, що він достатньо надійний і "
                            "його не можна вгадати.",
                      .zh = "请为新用户 %1 选择密码。请确保密码足够强且无法被猜到。"});
  return tr.text();
}

// Needs two values, the user name for %1 and the server for %2. The numbers decide, not the
// position. The two-argument form arg(user, server) replaces both in one pass, whereas with
// chained calls a percent sign and digit inside the first value would be taken for a marker by the
// second.
const QString& WizardTexts::successPage() {
  // The Chinese sentence names the server first: with "user1" and "srv" it puts srv before user1,
  // while the other nine put user1 first. Swapping the arguments to suit one language would break
  // the rest, so the order is settled by the markers in each translation.
  static const Tr tr({.de = "Ein Konto für den Benutzer %1 wurde auf dem Server %2 erstellt. Sie können sich jetzt "
                            "am Server anmelden.",
                      .en = "An account for the user %1 has been successfully created on the %2 server. You can "
                            "login to the server right now.",
                      .es = "Se ha creado la cuenta del usuario %1 en el servidor %2. Ya puede iniciar sesión en el "
                            "servidor.",
                      .fr = "Un compte pour l'utilisateur %1 a été créé sur le serveur %2. Vous pouvez vous "
                            "connecter au serveur dès maintenant.",
                      .hu = "A(z) %1 felhasználó fiókja létrejött a(z) %2 kiszolgálón. Most már bejelentkezhet a "
                            "kiszolgálóra.",
                      .ro = "Contul utilizatorului %1 a fost creat pe serverul %2. Vă puteți autentifica pe server "
                            "chiar acum.",
                      .ru = "Учётная запись пользователя %1 создана на сервере %2. Вы можете войти на сервер прямо "
                            "сейчас.",
                      .tr = "%1 kullanıcısı için %2 sunucusunda hesap oluşturuldu. Sunucuda hemen oturum "
                            "açabilirsiniz.",
                      .uk = "Обліковий запис користувача %1 створено на сервері %2. Ви можете увійти на сервер "
                            "просто зараз.",
                      .zh = "已在服务器 %2 上为用户 %1 创建账户。您现在就可以登录服务器。"});
  return tr.text();
}

// Short wording for an action, without a final full stop in any language, so it can stand alone as
// a caption. It names no particular server and therefore needs no argument, unlike successPage.
const QString& WizardTexts::loginToTheServer() {
  static const Tr tr({.de = "Am Server anmelden",
                      .en = "Login to The Server",
                      .es = "Iniciar sesión en el servidor",
                      .fr = "Se connecter au serveur",
                      .hu = "Bejelentkezés a kiszolgálóra",
                      .ro = "Autentificare pe server",
                      .ru = "Войти на сервер",
                      .tr = "Sunucuda oturum aç",
                      .uk = "Увійти на сервер",
                      .zh = "登录服务器"});
  return tr.text();
}

// Carries markup: the <b> pair is Qt rich text and has to be shown by something that renders it,
// as a QLabel does when it detects the format. Shown as plain text, the tags would appear
// literally.
const QString& WizardTexts::registrationDisabled() {
  // Each translation emphasises its own word for "disabled", wherever it falls in the sentence.
  // Keep every opening tag paired with its closing one, also where the text is split over two
  // literals.
  static const Tr tr({.de = "Die Selbstregistrierung ist in den Verwaltungseinstellungen dieses Servers "
                            "<b>deaktiviert</b>.",
                      .en = "User self-registration is <b>disabled</b> in the administrative settings for this "
                            "server.",
                      .es = "El registro propio de usuarios está <b>desactivado</b> en la configuración "
                            "administrativa de este servidor.",
                      .fr = "L'auto-inscription est <b>désactivée</b> dans les paramètres d'administration de ce "
                            "serveur.",
                      .hu = "A felhasználói önregisztráció <b>ki van kapcsolva</b> ennek a kiszolgálónak a "
                            "felügyeleti beállításaiban.",
                      .ro = "Auto-înregistrarea utilizatorilor este <b>dezactivată</b> în setările administrative "
                            "ale acestui server.",
                      .ru = "Самостоятельная регистрация пользователей <b>отключена</b> в административных "
                            "настройках этого сервера.",
                      .tr = "Kullanıcıların kendi kendine kaydı bu sunucunun yönetim ayarlarında <b>devre dışı</b>.",
                      .uk = "Самостійну реєстрацію користувачів <b>вимкнено</b> в адміністративних налаштуваннях "
                            "цього сервера.",
                      .zh = "此服务器的管理设置中<b>已禁用</b>用户自助注册。"});
  return tr.text();
}

}  // namespace user_self_registration_wizard_impl
