#include "app/user_self_registration_wizard/impl/WizardTexts.h"

#include "core/internationalization/Tr.h"

namespace user_self_registration_wizard_impl {

const QString& WizardTexts::serverPage() {
  static const Tr tr({{Tr::German, "Bitte geben Sie an, wo sich Ihr Quelda-Server im Netzwerk befindet."},
                      {Tr::English, "Please specify the location of your Quelda server on the network."},
                      {Tr::Spanish, "Indique la ubicación de su servidor Quelda en la red."},
                      {Tr::French, "Veuillez indiquer l'emplacement de votre serveur Quelda sur le réseau."},
                      {Tr::Hungarian, "Adja meg a Quelda-kiszolgáló helyét a hálózaton."},
                      {Tr::Romanian, "Specificați locația serverului Quelda în rețea."},
                      {Tr::Russian, "Укажите расположение вашего сервера Quelda в сети."},
                      {Tr::Turkish, "Lütfen Quelda sunucunuzun ağdaki konumunu belirtin."},
                      {Tr::Ukrainian, "Вкажіть розташування вашого сервера Quelda у мережі."},
                      {Tr::Chinese, "请指定您的 Quelda 服务器在网络中的位置。"}});
  return tr.text();
}

const QString& WizardTexts::userNamePage() {
  static const Tr tr({{Tr::German, "Wählen Sie den Benutzernamen für die Anmeldung am Server. Verwenden Sie nur lateinische Buchstaben und Ziffern."},
                      {Tr::English, "Choose the username that will be used to log into the server. Use only Latin letters and numbers."},
                      {Tr::Spanish, "Elija el nombre de usuario para iniciar sesión en el servidor. Use solo letras latinas y números."},
                      {Tr::French, "Choisissez le nom d'utilisateur pour vous connecter au serveur. Utilisez uniquement des lettres latines et des chiffres."},
                      {Tr::Hungarian, "Válassza ki a kiszolgálóra való bejelentkezéshez használt felhasználónevet. Csak latin betűket és számokat használjon."},
                      {Tr::Romanian, "Alegeți numele de utilizator pentru autentificarea pe server. Folosiți doar litere latine și cifre."},
                      {Tr::Russian, "Выберите имя пользователя для входа на сервер. Используйте только латинские буквы и цифры."},
                      {Tr::Turkish, "Sunucuda oturum açmak için kullanılacak kullanıcı adını seçin. Yalnızca Latin harfleri ve rakamlar kullanın."},
                      {Tr::Ukrainian, "Виберіть ім'я користувача для входу на сервер. Використовуйте лише латинські літери та цифри."},
                      {Tr::Chinese, "请选择用于登录服务器的用户名。只能使用拉丁字母和数字。"}});
  return tr.text();
}

const QString& WizardTexts::userNameTaken() {
  static const Tr tr({{Tr::German, "Dieser Benutzername ist bereits vergeben, versuchen Sie einen anderen"},
                      {Tr::English, "This username is already taken, try another one"},
                      {Tr::Spanish, "Este nombre de usuario ya está en uso, pruebe otro"},
                      {Tr::French, "Ce nom d'utilisateur est déjà pris, essayez-en un autre"},
                      {Tr::Hungarian, "Ez a felhasználónév már foglalt, próbáljon másikat"},
                      {Tr::Romanian, "Acest nume de utilizator este deja folosit, încercați altul"},
                      {Tr::Russian, "Это имя пользователя уже занято, попробуйте другое"},
                      {Tr::Turkish, "Bu kullanıcı adı zaten alınmış, başka bir tane deneyin"},
                      {Tr::Ukrainian, "Це ім'я користувача вже зайняте, спробуйте інше"},
                      {Tr::Chinese, "此用户名已被占用，请换一个"}});
  return tr.text();
}

const QString& WizardTexts::emailPage() {
  static const Tr tr({{Tr::German, "Um fortzufahren, müssen Sie Ihre E-Mail-Adresse bestätigen. An die eingegebene Adresse wird ein Bestätigungscode gesendet. Diesen Code geben Sie auf der nächsten Seite ein."},
                      {Tr::English, "To continue, you need to confirm your email address. A verification code will be sent to the email address you entered. You will need to enter this code on the next screen."},
                      {Tr::Spanish, "Para continuar, debe confirmar su dirección de correo. Se enviará un código de verificación a la dirección indicada. Deberá introducir este código en la siguiente pantalla."},
                      {Tr::French, "Pour continuer, vous devez confirmer votre adresse e-mail. Un code de vérification sera envoyé à l'adresse saisie. Vous devrez saisir ce code à l'écran suivant."},
                      {Tr::Hungarian, "A folytatáshoz meg kell erősítenie az e-mail-címét. A megadott címre ellenőrző kódot küldünk, amelyet a következő képernyőn kell megadnia."},
                      {Tr::Romanian, "Pentru a continua, trebuie să confirmați adresa de e-mail. Un cod de verificare va fi trimis la adresa introdusă. Va trebui să introduceți acest cod pe ecranul următor."},
                      {Tr::Russian, "Чтобы продолжить, подтвердите адрес электронной почты. На указанный адрес будет отправлен код подтверждения. Его нужно будет ввести на следующем экране."},
                      {Tr::Turkish, "Devam etmek için e-posta adresinizi doğrulamanız gerekir. Girdiğiniz adrese bir doğrulama kodu gönderilecek. Bu kodu sonraki ekranda girmeniz gerekecek."},
                      {Tr::Ukrainian, "Щоб продовжити, підтвердьте адресу електронної пошти. На вказану адресу буде надіслано код підтвердження. Його потрібно буде ввести на наступному екрані."},
                      {Tr::Chinese, "要继续，您需要确认电子邮件地址。验证码将发送到您输入的地址，您需要在下一个界面输入该验证码。"}});
  return tr.text();
}

const QString& WizardTexts::codePage() {
  static const Tr tr({{Tr::German, "Bitte prüfen Sie Ihr Postfach und geben Sie Ihren Bestätigungscode ein."},
                      {Tr::English, "Please check your mailbox and enter your email verification code."},
                      {Tr::Spanish, "Revise su buzón e introduzca el código de verificación."},
                      {Tr::French, "Veuillez consulter votre boîte aux lettres et saisir votre code de vérification."},
                      {Tr::Hungarian, "Nézze meg a postafiókját, és adja meg az ellenőrző kódot."},
                      {Tr::Romanian, "Verificați căsuța poștală și introduceți codul de verificare."},
                      {Tr::Russian, "Проверьте почтовый ящик и введите код подтверждения."},
                      {Tr::Turkish, "Lütfen posta kutunuzu kontrol edip doğrulama kodunuzu girin."},
                      {Tr::Ukrainian, "Перевірте поштову скриньку та введіть код підтвердження."},
                      {Tr::Chinese, "请查看您的邮箱并输入电子邮件验证码。"}});
  return tr.text();
}

const QString& WizardTexts::codeLabel() {
  static const Tr tr({{Tr::German, "E-Mail-Bestätigungscode"},
                      {Tr::English, "Email verification code"},
                      {Tr::Spanish, "Código de verificación"},
                      {Tr::French, "Code de vérification"},
                      {Tr::Hungarian, "E-mail ellenőrző kód"},
                      {Tr::Romanian, "Cod de verificare e-mail"},
                      {Tr::Russian, "Код подтверждения"},
                      {Tr::Turkish, "E-posta doğrulama kodu"},
                      {Tr::Ukrainian, "Код підтвердження"},
                      {Tr::Chinese, "电子邮件验证码"}});
  return tr.text();
}

const QString& WizardTexts::invalidCode() {
  static const Tr tr({{Tr::German, "Ungültiger Bestätigungscode."},
                      {Tr::English, "Invalid email verification code."},
                      {Tr::Spanish, "Código de verificación no válido."},
                      {Tr::French, "Code de vérification non valide."},
                      {Tr::Hungarian, "Érvénytelen ellenőrző kód."},
                      {Tr::Romanian, "Cod de verificare nevalid."},
                      {Tr::Russian, "Неверный код подтверждения."},
                      {Tr::Turkish, "Geçersiz doğrulama kodu."},
                      {Tr::Ukrainian, "Недійсний код підтвердження."},
                      {Tr::Chinese, "电子邮件验证码无效。"}});
  return tr.text();
}

const QString& WizardTexts::passwordPage() {
  static const Tr tr({{Tr::German, "Wählen Sie ein Passwort für den neuen Benutzer %1. Das Passwort sollte stark genug sein und nicht erraten werden können."},
                      {Tr::English, "Choose a password for the new user %1. Please make sure the password is strong enough and cannot be guessed."},
                      {Tr::Spanish, "Elija una contraseña para el nuevo usuario %1. Asegúrese de que sea segura y no se pueda adivinar."},
                      {Tr::French, "Choisissez un mot de passe pour le nouvel utilisateur %1. Assurez-vous qu'il est assez fort et impossible à deviner."},
                      {Tr::Hungarian, "Válasszon jelszót az új %1 felhasználónak. Ügyeljen arra, hogy elég erős legyen, és ne lehessen kitalálni."},
                      {Tr::Romanian, "Alegeți o parolă pentru noul utilizator %1. Asigurați-vă că parola este suficient de puternică și nu poate fi ghicită."},
                      {Tr::Russian, "Выберите пароль для нового пользователя %1. Убедитесь, что он достаточно надёжен и его нельзя угадать."},
                      {Tr::Turkish, "Yeni kullanıcı %1 için bir parola seçin. Parolanın yeterince güçlü olduğundan ve tahmin edilemeyeceğinden emin olun."},
                      {Tr::Ukrainian, "Виберіть пароль для нового користувача %1. Переконайтеся, що він достатньо надійний і його не можна вгадати."},
                      {Tr::Chinese, "请为新用户 %1 选择密码。请确保密码足够强且无法被猜到。"}});
  return tr.text();
}

const QString& WizardTexts::successPage() {
  static const Tr tr({{Tr::German, "Ein Konto für den Benutzer %1 wurde auf dem Server %2 erstellt. Sie können sich jetzt am Server anmelden."},
                      {Tr::English, "An account for the user %1 has been successfully created on the %2 server. You can login to the server right now."},
                      {Tr::Spanish, "Se ha creado la cuenta del usuario %1 en el servidor %2. Ya puede iniciar sesión en el servidor."},
                      {Tr::French, "Un compte pour l'utilisateur %1 a été créé sur le serveur %2. Vous pouvez vous connecter au serveur dès maintenant."},
                      {Tr::Hungarian, "A(z) %1 felhasználó fiókja létrejött a(z) %2 kiszolgálón. Most már bejelentkezhet a kiszolgálóra."},
                      {Tr::Romanian, "Contul utilizatorului %1 a fost creat pe serverul %2. Vă puteți autentifica pe server chiar acum."},
                      {Tr::Russian, "Учётная запись пользователя %1 создана на сервере %2. Вы можете войти на сервер прямо сейчас."},
                      {Tr::Turkish, "%1 kullanıcısı için %2 sunucusunda hesap oluşturuldu. Sunucuda hemen oturum açabilirsiniz."},
                      {Tr::Ukrainian, "Обліковий запис користувача %1 створено на сервері %2. Ви можете увійти на сервер просто зараз."},
                      {Tr::Chinese, "已在服务器 %2 上为用户 %1 创建账户。您现在就可以登录服务器。"}});
  return tr.text();
}

const QString& WizardTexts::loginToTheServer() {
  static const Tr tr({{Tr::German, "Am Server anmelden"},
                      {Tr::English, "Login to The Server"},
                      {Tr::Spanish, "Iniciar sesión en el servidor"},
                      {Tr::French, "Se connecter au serveur"},
                      {Tr::Hungarian, "Bejelentkezés a kiszolgálóra"},
                      {Tr::Romanian, "Autentificare pe server"},
                      {Tr::Russian, "Войти на сервер"},
                      {Tr::Turkish, "Sunucuda oturum aç"},
                      {Tr::Ukrainian, "Увійти на сервер"},
                      {Tr::Chinese, "登录服务器"}});
  return tr.text();
}

const QString& WizardTexts::registrationDisabled() {
  static const Tr tr({{Tr::German, "Die Selbstregistrierung ist in den Verwaltungseinstellungen dieses Servers <b>deaktiviert</b>."},
                      {Tr::English, "User self-registration is <b>disabled</b> in the administrative settings for this server."},
                      {Tr::Spanish, "El registro propio de usuarios está <b>desactivado</b> en la configuración administrativa de este servidor."},
                      {Tr::French, "L'auto-inscription est <b>désactivée</b> dans les paramètres d'administration de ce serveur."},
                      {Tr::Hungarian, "A felhasználói önregisztráció <b>ki van kapcsolva</b> ennek a kiszolgálónak a felügyeleti beállításaiban."},
                      {Tr::Romanian, "Auto-înregistrarea utilizatorilor este <b>dezactivată</b> în setările administrative ale acestui server."},
                      {Tr::Russian, "Самостоятельная регистрация пользователей <b>отключена</b> в административных настройках этого сервера."},
                      {Tr::Turkish, "Kullanıcıların kendi kendine kaydı bu sunucunun yönetim ayarlarında <b>devre dışı</b>."},
                      {Tr::Ukrainian, "Самостійну реєстрацію користувачів <b>вимкнено</b> в адміністративних налаштуваннях цього сервера."},
                      {Tr::Chinese, "此服务器的管理设置中<b>已禁用</b>用户自助注册。"}});
  return tr.text();
}

}  // namespace user_self_registration_wizard_impl
