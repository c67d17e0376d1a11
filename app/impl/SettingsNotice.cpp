#include "app/impl/SettingsNotice.h"

#include <QStringList>
#include <QWidget>

#include <utility>

#include "config/ApplicationConfig.h"
#include "core/internationalization/Tr.h"
#include "widgets/mmessage_box/NoticeBox.h"

namespace app_impl {

namespace {

const QString& setAside() {
  static const Tr tr({.de = "Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Sie wurde als „%2“ "
                            "beiseitegelegt, und der Client startet mit den Standardeinstellungen: Profile und "
                            "Optionen müssen neu eingerichtet werden.",
                      .en = "The settings file “%1” could not be read. It has been set aside as “%2”, and the client "
                            "starts with the default settings: profiles and options have to be set up again.",
                      .es = "No se pudo leer el archivo de configuración «%1». Se ha apartado como «%2» y el cliente "
                            "se inicia con la configuración predeterminada: hay que volver a configurar los perfiles "
                            "y las opciones.",
                      .fr = "Le fichier de paramètres « %1 » n'a pas pu être lu. Il a été mis de côté sous le nom "
                            "« %2 », et le client démarre avec les paramètres par défaut : les profils et les options "
                            "sont à configurer de nouveau.",
                      .hu = "A(z) „%1” beállításfájl nem olvasható. A program félretette „%2” néven, és a kliens az "
                            "alapértelmezett beállításokkal indul: a profilokat és a beállításokat újra meg kell "
                            "adni.",
                      .ro = "Fișierul de setări „%1” nu a putut fi citit. A fost pus deoparte ca „%2”, iar clientul "
                            "pornește cu setările implicite: profilurile și opțiunile trebuie configurate din nou.",
                      .ru = "Не удалось прочитать файл настроек «%1». Он отложен под именем «%2», и клиент "
                            "запускается с настройками по умолчанию: профили и параметры нужно настроить заново.",
                      .tr = "“%1” ayar dosyası okunamadı. “%2” olarak kenara ayrıldı ve istemci varsayılan "
                            "ayarlarla başlıyor: profillerin ve seçeneklerin yeniden ayarlanması gerekiyor.",
                      .uk = "Не вдалося прочитати файл налаштувань «%1». Його відкладено під назвою «%2», і клієнт "
                            "запускається з типовими налаштуваннями: профілі та параметри потрібно налаштувати "
                            "заново.",
                      .zh = "无法读取设置文件“%1”。它已被移到一旁并命名为“%2”，客户端以默认设置启动：需要重新设置"
                            "配置文件和选项。"});
  return tr.text();
}

const QString& notWritten() {
  static const Tr tr({.de = "Die Einstellungen können nicht in „%1“ gespeichert werden. Was in dieser Sitzung an "
                            "Optionen, Profilen und ihren Anmeldungen geändert wird, bleibt nur erhalten, bis der "
                            "Client beendet wird.",
                      .en = "The settings cannot be saved to “%1”. Changes of the options, the profiles and their "
                            "logins made in this run are kept only until the client ends.",
                      .es = "No se puede guardar la configuración en «%1». Los cambios de las opciones, los perfiles "
                            "y sus inicios de sesión hechos en esta sesión solo se conservan hasta que se cierre el "
                            "cliente.",
                      .fr = "Les paramètres ne peuvent pas être enregistrés dans « %1 ». Les modifications des "
                            "options, des profils et de leurs connexions faites pendant cette session ne sont "
                            "conservées que jusqu'à la fermeture du client.",
                      .hu = "A beállítások nem menthetők ide: „%1”. A beállítások, a profilok és bejelentkezéseik "
                            "ebben a munkamenetben végzett módosításai csak a kliens bezárásáig maradnak meg.",
                      .ro = "Setările nu pot fi salvate în „%1”. Modificările opțiunilor, ale profilurilor și ale "
                            "autentificărilor lor făcute în această sesiune se păstrează doar până la închiderea "
                            "clientului.",
                      .ru = "Не удаётся сохранить настройки в «%1». Изменения параметров, профилей и их данных "
                            "входа, сделанные в этом сеансе, сохранятся только до закрытия клиента.",
                      .tr = "Ayarlar “%1” dosyasına kaydedilemiyor. Bu oturumda seçeneklerde, profillerde ve "
                            "oturum açma bilgilerinde yapılan değişiklikler yalnızca istemci kapanana kadar korunur.",
                      .uk = "Не вдається зберегти налаштування у «%1». Зміни параметрів, профілів і їхніх даних "
                            "входу, зроблені в цьому сеансі, збережуться лише до закриття клієнта.",
                      .zh = "无法将设置保存到“%1”。本次运行中对选项、配置文件及其登录信息所做的更改仅保留到客户端"
                            "关闭为止。"});
  return tr.text();
}

const QString& unfitSetAside() {
  static const Tr tr({.de = "„%1“ konnte nicht als Einstellungsdatei geöffnet werden. Die Datei wurde als „%2“ "
                            "beiseitegelegt.",
                      .en = "“%1” could not be opened as a settings file. It has been set aside as “%2”.",
                      .es = "No se pudo abrir «%1» como archivo de configuración. Se ha apartado como «%2».",
                      .fr = "« %1 » n'a pas pu être ouvert comme fichier de paramètres. Il a été mis de côté sous le "
                            "nom « %2 ».",
                      .hu = "A(z) „%1” nem nyitható meg beállításfájlként. A program félretette „%2” néven.",
                      .ro = "„%1” nu a putut fi deschis ca fișier de setări. A fost pus deoparte ca „%2”.",
                      .ru = "Не удалось открыть «%1» как файл настроек. Он отложен под именем «%2».",
                      .tr = "“%1” bir ayar dosyası olarak açılamadı. “%2” olarak kenara ayrıldı.",
                      .uk = "Не вдалося відкрити «%1» як файл налаштувань. Його відкладено під назвою «%2».",
                      .zh = "无法将“%1”作为设置文件打开。它已被移到一旁并命名为“%2”。"});
  return tr.text();
}

const QString& unfitLeftUnread() {
  static const Tr tr({.de = "„%1“ konnte weder als Einstellungsdatei geöffnet noch beiseitegelegt werden: Der Client "
                            "lässt die Datei ungelesen.",
                      .en = "“%1” could not be opened as a settings file, nor set aside: the client leaves it unread.",
                      .es = "No se pudo abrir «%1» como archivo de configuración ni apartarlo: el cliente no lo lee.",
                      .fr = "« %1 » n'a pu être ni ouvert comme fichier de paramètres ni mis de côté : le client ne "
                            "le lit pas.",
                      .hu = "A(z) „%1” nem nyitható meg beállításfájlként, és félre sem tehető: a kliens nem olvassa "
                            "be.",
                      .ro = "„%1” nu a putut fi deschis ca fișier de setări și nici pus deoparte: clientul nu îl "
                            "citește.",
                      .ru = "Не удалось ни открыть «%1» как файл настроек, ни отложить его: клиент его не читает.",
                      .tr = "“%1” bir ayar dosyası olarak açılamadı ve kenara da ayrılamadı: istemci onu okumuyor.",
                      .uk = "Не вдалося ні відкрити «%1» як файл налаштувань, ні відкласти його: клієнт його не "
                            "читає.",
                      .zh = "无法将“%1”作为设置文件打开，也无法将其移到一旁：客户端不读取它。"});
  return tr.text();
}

}  // namespace

SettingsNotice::SettingsNotice(QObject* parent) : QObject(parent) {
  if (!ApplicationConfig::setAsideSettingsFilePath().isEmpty() || !ApplicationConfig::unfitSettingsFiles().isEmpty())
    tell(Kind::SetAside);
  connect(ApplicationConfig::global(), &ApplicationConfig::settingsWriteFailed, this,
          [this] { tell(Kind::NotWritten); });
  // A write that failed before anyone listened.
  if (ApplicationConfig::hasSettingsWriteFailed()) tell(Kind::NotWritten);
}

QString SettingsNotice::setAsideText(const QString& filePath, const QString& setAsidePath) {
  return setAside().arg(filePath, setAsidePath);
}

QString SettingsNotice::notWrittenText(const QString& filePath) { return notWritten().arg(filePath); }

QString SettingsNotice::unfitFileText(const UnfitSettingsFile& file) {
  return file.setAsidePath.isEmpty() ? unfitLeftUnread().arg(file.path)
                                    : unfitSetAside().arg(file.path, file.setAsidePath);
}

QString SettingsNotice::whatWasSetAsideText() {
  QStringList paragraphs;
  const QString setAsidePath = ApplicationConfig::setAsideSettingsFilePath();
  if (!setAsidePath.isEmpty()) paragraphs.append(setAsideText(ApplicationConfig::settingsFilePath(), setAsidePath));
  for (const UnfitSettingsFile& file : ApplicationConfig::unfitSettingsFiles()) paragraphs.append(unfitFileText(file));
  return paragraphs.join(QStringLiteral("\n\n"));
}

void SettingsNotice::tellOver(QWidget* window) {
  m_window = window;
  // What the start found is told in one box.
  const QList<Kind> waiting = std::exchange(m_waiting, {});
  if (!waiting.isEmpty()) show(waiting);
}

void SettingsNotice::tell(Kind kind) {
  if (kind == Kind::NotWritten) {
    if (m_isNotWrittenTold) return;
    m_isNotWrittenTold = true;
  }
  if (m_window && m_window->isVisible()) {
    show({kind});
  } else {
    m_waiting.append(kind);
  }
}

void SettingsNotice::show(const QList<Kind>& kinds) {
  QStringList paragraphs;
  for (Kind kind : kinds)
    paragraphs.append(kind == Kind::SetAside ? whatWasSetAsideText()
                                             : notWrittenText(ApplicationConfig::settingsFilePath()));
  notice_box::showNotice(QStringLiteral("SettingsNotice"), paragraphs.join(QStringLiteral("\n\n")), m_window);
}

}  // namespace app_impl
