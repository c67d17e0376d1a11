#include "views/user_creation_wizard/impl/LoginLinkWidgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/Typography.h"
#include "url_commands/UrlCommand.h"
#include "view_util/ViewContext.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/maction/MAction.h"
#include "widgets/mmenu/MMenu.h"

namespace user_creation_wizard_impl {

namespace {

const char* const kRoomTypeToOpenProperty = "RoomTypeToOpen";
const QChar kMaskCharacter(0x2022);

// The link with its "pw" value masked: what shows on screen while the password is hidden.
QString maskedLink(const QUrl& url) {
  QUrlQuery query(url);
  if (!query.hasQueryItem(QStringLiteral("pw"))) return url.toString();
  const int length = query.queryItemValue(QStringLiteral("pw"), QUrl::FullyDecoded).size();
  QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
  for (auto& item : items) {
    if (item.first == QLatin1String("pw")) item.second = QString(length, kMaskCharacter);
  }
  QUrlQuery masked;
  masked.setQueryItems(items);
  QUrl shown(url);
  shown.setQuery(masked);
  return shown.toString();
}

}  // namespace

// --- RoomTypeToOpen ---

QString RoomTypeToOpen::name() const {
  switch (m_value) {
    case DoNothing:
      return QStringLiteral("DoNothing");
    case Private:
      return QStringLiteral("Private");
    case Public:
      return QStringLiteral("Public");
  }
  qCritical() << "Unexpected m_value:" << int(m_value);
  return QString::number(int(m_value));
}

QString RoomTypeToOpen::displayName() const {
  static const Tr doNothing({.de = "Nichts tun",
                             .en = "Do nothing",
                             .es = "No hacer nada",
                             .fr = "Ne rien faire",
                             .hu = "Ne történjen semmi",
                             .ro = "Nu face nimic",
                             .ru = "Ничего не делать",
                             .tr = "Hiçbir şey yapma",
                             .uk = "Нічого не робити",
                             .zh = "不执行任何操作"});
  static const Tr openPrivate({.de = "Privaten Chat öffnen",
                               .en = "Open private chat",
                               .es = "Abrir el chat privado",
                               .fr = "Ouvrir la conversation privée",
                               .hu = "Privát csevegés megnyitása",
                               .ro = "Deschide chatul privat",
                               .ru = "Открыть личный чат",
                               .tr = "Özel sohbeti aç",
                               .uk = "Відкрити особистий чат",
                               .zh = "打开私聊"});
  static const Tr openPublic({.de = "Gruppenchat öffnen",
                              .en = "Open group chat",
                              .es = "Abrir el chat de grupo",
                              .fr = "Ouvrir la conversation de groupe",
                              .hu = "Csoportos csevegés megnyitása",
                              .ro = "Deschide chatul de grup",
                              .ru = "Открыть групповой чат",
                              .tr = "Grup sohbetini aç",
                              .uk = "Відкрити груповий чат",
                              .zh = "打开群聊"});
  switch (m_value) {
    case DoNothing:
      return doNothing.text();
    case Private:
      return openPrivate.text();
    case Public:
      return openPublic.text();
  }
  return name();
}

RoomTypeToOpen RoomTypeToOpen::fromInt(int value) {
  if (value >= DoNothing && value <= Public) return RoomTypeToOpen(Value(value));
  qCritical() << "Unexpected value:" << value;
  return DoNothing;
}

const FlatSet<RoomTypeToOpen>& RoomTypeToOpen::all() {
  static const FlatSet<RoomTypeToOpen> values{RoomTypeToOpen(DoNothing), RoomTypeToOpen(Private),
                                              RoomTypeToOpen(Public)};
  return values;
}

// --- LoginInfoViewer ---

LoginInfoViewer::LoginInfoViewer(ViewContext*, QWidget* parent) : QWidget(parent) {
  m_label = new QLabel(this);
  m_label->setWordWrap(true);
  m_label->setTextFormat(Qt::PlainText);
  // "Test" and the four intercom switches read the same in every language.
  m_testButton = new MButton(QStringLiteral("Test"), this);
  m_testButton->setStyle(MButtonStyleLink::global());
  m_copyButton = new MButton(Glyphs::copyText(), this);
  m_copyButton->setToolTip(TrCommon::copyToClipboard());
  m_copyButton->setStyle(MButtonStyleLight::global());
  m_showSecretButton = new MButton(Glyphs::passwordShow(), this);
  m_showSecretButton->setStyle(MButtonStyleLight::global());
  m_textBrowser = new QTextBrowser(this);
  m_textBrowser->setReadOnly(true);
  m_textBrowser->setWordWrapMode(QTextOption::WrapAnywhere);
  m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_textBrowser->installEventFilter(this);
  QFont font = Typography::global()->monospacedFont();
  FontUtil::stepFontSize(2, &font, this);
  m_textBrowser->setFont(font);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(4));
  layout->addWidget(m_label, 0, 0);
  layout->addWidget(m_testButton, 0, 1, Qt::AlignBottom);
  layout->addWidget(m_showSecretButton, 0, 2, Qt::AlignBottom);
  layout->addWidget(m_copyButton, 0, 3, Qt::AlignBottom);
  layout->addWidget(m_textBrowser, 1, 0, 1, 4);

  QObject::connect(m_copyButton, &MButton::clicked, this, [this] { QApplication::clipboard()->setText(m_text); });
  QObject::connect(m_testButton, &MButton::clicked, this,
                   [this] { QDesktopServices::openUrl(QUrl(m_text, QUrl::TolerantMode)); });
  QObject::connect(m_showSecretButton, &MButton::clicked, this, [this] { setSecretShown(!m_isSecretShown); });
}

void LoginInfoViewer::setLabelText(const QString& text) { m_label->setText(text); }

void LoginInfoViewer::setLoginInfoText(const QString& text, const QString& maskedText) {
  m_text = text;
  m_maskedText = maskedText;
  m_showSecretButton->setVisible(text != maskedText);
  refreshText();
}

void LoginInfoViewer::setSecretShown(bool shown) {
  m_isSecretShown = shown;
  m_showSecretButton->setIcon(shown ? Glyphs::passwordHide() : Glyphs::passwordShow());
  refreshText();
}

void LoginInfoViewer::refreshText() {
  m_textBrowser->setPlainText(m_isSecretShown ? m_text : m_maskedText);
  adjustTextBrowserHeight();
}

bool LoginInfoViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_textBrowser && event->type() == QEvent::Resize) adjustTextBrowserHeight();
  return QWidget::eventFilter(watched, event);
}

void LoginInfoViewer::adjustTextBrowserHeight() {
  QTextDocument* document = m_textBrowser->document();
  // The browser's own width: its viewport follows only after this resize is handled.
  document->setTextWidth(m_textBrowser->width() - 2 * m_textBrowser->frameWidth());
  m_textBrowser->setFixedHeight(int(document->size().height() + 2 * document->documentMargin()));
}

void LoginInfoViewer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The browser takes its new width from the layout first, so the text wraps to the final width.
  if (layout()) layout()->activate();
  adjustTextBrowserHeight();
}

// --- IntercomSettingsWidget ---

IntercomSettingsWidget::IntercomSettingsWidget(QWidget* parent) : QWidget(parent) {
  m_listen = new MCheckBox(QStringLiteral("Listen"), this);
  m_talk = new MCheckBox(QStringLiteral("Talk"), this);
  m_watch = new MCheckBox(QStringLiteral("Watch"), this);
  m_stream = new MCheckBox(QStringLiteral("Stream"), this);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_listen, 0, 0);
  layout->addWidget(m_talk, 0, 1);
  layout->addWidget(m_watch, 1, 0);
  layout->addWidget(m_stream, 1, 1);
  layout->setColumnStretch(2, 1);
  for (MCheckBox* box : checkBoxes()) connect(box, &MCheckBox::toggled, this, &IntercomSettingsWidget::onToggled);
}

IntercomSettings IntercomSettingsWidget::intercomSettings() const {
  return IntercomSettings(m_listen->isChecked(), m_talk->isChecked(), m_watch->isChecked(), m_stream->isChecked());
}

void IntercomSettingsWidget::onToggled() { emit changed(); }

// --- AfterLoginBehaviorWidget ---

AfterLoginBehaviorWidget::AfterLoginBehaviorWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  static const Tr behaviour({.de = "Verhalten des Clients nach der Anmeldung am Server:",
                             .en = "Behavior of the client after logging into the server:",
                             .es = "Comportamiento del cliente tras iniciar sesión en el servidor:",
                             .fr = "Comportement du client après la connexion au serveur :",
                             .hu = "A kliens viselkedése a kiszolgálóra való bejelentkezés után:",
                             .ro = "Comportamentul clientului după autentificarea la server:",
                             .ru = "Поведение клиента после входа на сервер:",
                             .tr = "Sunucuya giriş yaptıktan sonra istemcinin davranışı:",
                             .uk = "Поведінка клієнта після входу на сервер:",
                             .zh = "登录服务器后客户端的行为："});
  auto* label = new QLabel(behaviour.text(), this);
  label->setWordWrap(true);
  m_roomTypeButton = new MButton(m_roomTypeToOpen.displayName(), this);
  m_roomTypeButton->setStyle(MButtonStyleLink::global());
  m_intercomWidget = new IntercomSettingsWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalY(12));
  layout->addWidget(label);
  layout->addWidget(m_roomTypeButton, 0, Qt::AlignLeft);
  layout->addWidget(m_intercomWidget);
  connect(m_intercomWidget, &IntercomSettingsWidget::changed, this, &AfterLoginBehaviorWidget::changed);
  connect(m_roomTypeButton, &MButton::clicked, this, &AfterLoginBehaviorWidget::onRoomTypeToOpenButtonClicked);
  adjustVisibility();
}

void AfterLoginBehaviorWidget::adjustVisibility() {
  setVisible(m_privateRoomId != -1 || m_publicRoomId != -1);
  m_intercomWidget->setEnabled(m_roomTypeToOpen != RoomTypeToOpen::DoNothing);
}

void AfterLoginBehaviorWidget::setRoomsToChooseFrom(long long privateRoomId, long long publicRoomId) {
  m_privateRoomId = privateRoomId;
  m_publicRoomId = publicRoomId;
  adjustVisibility();
}

long long AfterLoginBehaviorWidget::roomIdToOpen() const {
  switch (m_roomTypeToOpen.value()) {
    case RoomTypeToOpen::DoNothing:
      return -1;
    case RoomTypeToOpen::Private:
      return m_privateRoomId;
    case RoomTypeToOpen::Public:
      return m_publicRoomId;
  }
  qCritical() << "Unhandled case: " << m_roomTypeToOpen.name();
  return -1;
}

IntercomSettings AfterLoginBehaviorWidget::intercomSettings() const { return m_intercomWidget->intercomSettings(); }

void AfterLoginBehaviorWidget::onRoomTypeToOpenButtonClicked() {
  auto* menu = new MMenu(this);
  FlatSet<RoomTypeToOpen> values = RoomTypeToOpen::all();
  if (m_privateRoomId == -1) values.remove(RoomTypeToOpen::Private);
  if (m_publicRoomId == -1) values.remove(RoomTypeToOpen::Public);
  for (const RoomTypeToOpen& value : values) {
    QAction* action = menu->addAction(value.displayName());
    action->setProperty(kRoomTypeToOpenProperty, int(value.value()));
    connect(action, &QAction::triggered, this, &AfterLoginBehaviorWidget::onMenuActionTriggered);
    action->setEnabled(value != m_roomTypeToOpen);
  }
  menu->popupIn(m_viewContext->hostWidgetForPopupIn());
}

void AfterLoginBehaviorWidget::onMenuActionTriggered() {
  const auto* action = qobject_cast<QAction*>(sender());
  if (!action) {
    qCritical() << "Unexpected sender type";
    return;
  }
  const RoomTypeToOpen value = RoomTypeToOpen::fromInt(action->property(kRoomTypeToOpenProperty).toInt());
  if (value != m_roomTypeToOpen) {
    m_roomTypeToOpen = value;
    m_roomTypeButton->setText(value.displayName());
    emit changed();
  }
  adjustVisibility();
}

// --- LoginLinkTweaker ---

LoginLinkTweaker::LoginLinkTweaker(ViewContext* viewContext, QWidget* parent) : QWidget(parent) {
  static const Tr linkLabel({.de = "Geben Sie diesen Link dem Benutzer, damit der Client automatisch startet und "
                                   "sich mit minimalem Aufwand am Server anmeldet",
                             .en = "Give this link to the user for automatic client launch and login to the server "
                                   "with minimal user effort",
                             .es = "Dé este enlace al usuario para que el cliente se inicie y se conecte al "
                                   "servidor automáticamente, con el mínimo esfuerzo",
                             .fr = "Donnez ce lien à l'utilisateur pour que le client se lance et se connecte au "
                                   "serveur automatiquement, avec un minimum d'effort",
                             .hu = "Adja át ezt a hivatkozást a felhasználónak: a kliens automatikusan elindul, és "
                                   "minimális erőfeszítéssel bejelentkezik a kiszolgálóra",
                             .ro = "Dați acest link utilizatorului pentru ca clientul să pornească și să se "
                                   "autentifice automat la server, cu efort minim",
                             .ru = "Передайте эту ссылку пользователю для автоматического запуска клиента и входа "
                                   "на сервер с минимальными усилиями",
                             .tr = "İstemcinin en az çabayla otomatik başlatılıp sunucuya giriş yapması için bu "
                                   "bağlantıyı kullanıcıya verin",
                             .uk = "Передайте це посилання користувачеві для автоматичного запуску клієнта та входу "
                                   "на сервер з мінімальними зусиллями",
                             .zh = "将此链接提供给用户，即可自动启动客户端并登录服务器，几乎无需用户操作"});
  static const Tr installer({.de = "Bei Bedarf das Installationsprogramm des Quelda-Clients herunterladen und "
                                   "ausführen",
                             .en = "Download and run the Quelda client installer if needed",
                             .es = "Descargar y ejecutar el instalador del cliente Quelda si hace falta",
                             .fr = "Télécharger et lancer le programme d'installation du client Quelda si nécessaire",
                             .hu = "Szükség esetén a Quelda kliens telepítőjének letöltése és futtatása",
                             .ro = "Descarcă și rulează programul de instalare al clientului Quelda, dacă este "
                                   "nevoie",
                             .ru = "При необходимости скачать и запустить установщик клиента Quelda",
                             .tr = "Gerekirse Quelda istemcisi yükleyicisini indir ve çalıştır",
                             .uk = "За потреби завантажити й запустити інсталятор клієнта Quelda",
                             .zh = "必要时下载并运行 Quelda 客户端安装程序"});
  m_linkViewer = new LoginInfoViewer(viewContext, this);
  m_linkViewer->setLabelText(linkLabel.text());
  m_installerCheckBox = new MCheckBox(installer.text(), this);
  m_afterLoginWidget = new AfterLoginBehaviorWidget(viewContext, this);
  auto* layout = new FormLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_linkViewer);
  layout->addWidget(m_installerCheckBox);
  layout->addWidget(m_afterLoginWidget);
  QObject::connect(m_afterLoginWidget, &AfterLoginBehaviorWidget::changed, this, [this] { adjustControls(); });
  QObject::connect(m_installerCheckBox, &MCheckBox::toggled, this, [this] { adjustControls(); });
  adjustControls();
}

void LoginLinkTweaker::setLoginUrlData(const UserLoginSettings& loginSettings, long long privateRoomId,
                                       long long publicRoomId) {
  m_loginSettings = loginSettings;
  m_afterLoginWidget->setRoomsToChooseFrom(privateRoomId, publicRoomId);
  adjustControls();
}

void LoginLinkTweaker::setLabelText(const QString& text) { m_linkViewer->setLabelText(text); }

void LoginLinkTweaker::adjustControls() {
  const long long roomId = m_afterLoginWidget->roomIdToOpen();
  const IntercomSettings intercom = m_afterLoginWidget->intercomSettings();
  const LoginUrlCommand command(m_loginSettings, ProxySettings(), QString(), roomId,
                                intercom.isNull() ? IntercomSettings(false, false, false, false) : intercom);
  const QUrl url = command.toUrl(m_installerCheckBox->isChecked());
  m_linkViewer->setLoginInfoText(url.toString(), maskedLink(url));
}

}  // namespace user_creation_wizard_impl

#include "views/user_creation_wizard/impl/moc_LoginLinkWidgets.cpp"
