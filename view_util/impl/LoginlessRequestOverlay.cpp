#include "view_util/LoginlessRequestOverlay.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "network/LoginlessRequestSender.h"
#include "network/ServerCertificateTrust.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "view_util/impl/RequestCopy.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace {

const QString& cannotConnectToServerText() {
  static const Tr tr({.de = "Keine Verbindung zum Server möglich: %1. Stellen Sie sicher, dass der Server läuft und "
                            "Hostname und Portnummer stimmen.",
                      .en = "Cannot connect to the server: %1. Make sure the server is running and the hostname and "
                            "port number are correct.",
                      .es = "No se puede conectar con el servidor: %1. Asegúrese de que el servidor esté en marcha "
                            "y de que el nombre de host y el número de puerto sean correctos.",
                      .fr = "Impossible de se connecter au serveur : %1. Vérifiez que le serveur fonctionne et que "
                            "le nom d'hôte et le numéro de port sont corrects.",
                      .hu = "Nem sikerült csatlakozni a kiszolgálóhoz: %1. Ellenőrizze, hogy a kiszolgáló fut, és a "
                            "gépnév és a portszám helyes.",
                      .ro = "Nu se poate conecta la server: %1. Asigurați-vă că serverul rulează și că numele "
                            "gazdei și numărul portului sunt corecte.",
                      .ru = "Не удаётся подключиться к серверу: %1. Убедитесь, что сервер запущен, а имя хоста и "
                            "номер порта указаны верно.",
                      .tr = "Sunucuya bağlanılamıyor: %1. Sunucunun çalıştığından, ana bilgisayar adının ve "
                            "bağlantı noktası numarasının doğru olduğundan emin olun.",
                      .uk = "Не вдається підключитися до сервера: %1. Переконайтеся, що сервер працює, а ім'я хоста "
                            "й номер порту правильні.",
                      .zh = "无法连接到服务器：%1。请确认服务器正在运行，并且主机名和端口号正确。"});
  return tr.text();
}

}  // namespace

LoginlessRequestOverlay::LoginlessRequestOverlay(const Request& request, const HostPort& hostPort,
                                                 const ProxySettings& proxySettings, QWidget* parent,
                                                 ServerCertificateTrust* certificateTrust,
                                                 ServerCertificatePinStore* pinStore)
    : QWidget(parent),
      m_request(view_util_impl::copyRequest(request)),
      m_hostPort(hostPort),
      m_proxySettings(proxySettings),
      m_certificateTrust(certificateTrust),
      m_pinStore(pinStore) {
  if (m_certificateTrust) {
    connect(m_certificateTrust, &ServerCertificateTrust::certificatePinned, this,
            [this](const ServerCertificateRefusal& refusal) { onCertificateAnswered(refusal, true); });
    connect(m_certificateTrust, &ServerCertificateTrust::certificateDistrusted, this,
            [this](const ServerCertificateRefusal& refusal) { onCertificateAnswered(refusal, false); });
  }
  if (parent) parent->installEventFilter(this);
  // The progress view comes first: a sender may report a failure while it is being started, and
  // that report must end in the error view, not be covered by the progress view.
  setProgressView();
  show();
  startRequest();
}

LoginlessRequestOverlay::~LoginlessRequestOverlay() = default;

void LoginlessRequestOverlay::startRequest() {
  if (!m_request) {
    QMetaObject::invokeMethod(
        this, [this] { onFinished(nullptr, QStringLiteral("Request cannot be copied")); }, Qt::QueuedConnection);
    return;
  }
  auto* sender = new LoginlessRequestSender(*m_request, m_hostPort, m_proxySettings, this);
  if (m_pinStore) sender->setServerCertificatePinStore(m_pinStore);
  connect(sender, &LoginlessRequestSender::serverCertificateRefused, this,
          &LoginlessRequestOverlay::onServerCertificateRefused);
  connect(sender, &LoginlessRequestSender::finished, this, &LoginlessRequestOverlay::onFinished);
  sender->startAndDeleteLater();
}

void LoginlessRequestOverlay::restartRequest() {
  m_isRestarted = true;
  m_isFailureHeld = false;
  m_heldErrorString.clear();
  m_trustQuestion = TrustQuestion::None;
  startRequest();
}

void LoginlessRequestOverlay::onServerCertificateRefused(const ServerCertificateRefusal& refusal) {
  // One question per overlay: a certificate refused again after the user trusted it ends in the
  // error panel.
  if (!m_certificateTrust || m_isRestarted) return;
  m_askedRefusal = refusal;
  m_trustQuestion = TrustQuestion::Open;
  // The answer may come during the call.
  if (!m_certificateTrust->onServerCertificateRefused(refusal)) m_trustQuestion = TrustQuestion::None;
}

void LoginlessRequestOverlay::onCertificateAnswered(const ServerCertificateRefusal& refusal, bool isPinned) {
  if (m_trustQuestion != TrustQuestion::Open || refusal != m_askedRefusal) return;
  m_trustQuestion = isPinned ? TrustQuestion::Pinned : TrustQuestion::Distrusted;
  if (!m_isFailureHeld) return;
  if (isPinned) {
    restartRequest();
  } else {
    setErrorView(m_heldErrorString);
  }
}

void LoginlessRequestOverlay::onFinished(const Response* responseOrNullptr, const QString& errorString) {
  if (responseOrNullptr) {
    emit finished(responseOrNullptr, errorString);
    deleteLater();
    return;
  }
  switch (m_trustQuestion) {
    case TrustQuestion::Open:
      m_isFailureHeld = true;
      m_heldErrorString = errorString;
      return;
    case TrustQuestion::Pinned:
      restartRequest();
      return;
    case TrustQuestion::None:
    case TrustQuestion::Distrusted:
      setErrorView(errorString);
      return;
  }
}

void LoginlessRequestOverlay::setProgressView() {
  m_backgroundColor = QColor(0, 0, 0, 128);
  clenupView();
  auto* layout = new QVBoxLayout(this);
  auto* spinner = new ProgressSpinner(this);
  spinner->setFixedSize(DpiInfo(this).dipToLogical(QSize(40, 40)));
  layout->addWidget(spinner, 0, Qt::AlignHCenter | Qt::AlignVCenter);
  adjustGeometry();
}

void LoginlessRequestOverlay::setErrorView(const QString& errorString) {
  m_backgroundColor = MPalette::instance(this)->bg(0);
  clenupView();
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(this);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setText(cannotConnectToServerText().arg(QStringLiteral("<p><b>") + errorString.toHtmlEscaped() +
                                                 QStringLiteral("</b></p>")));
  layout->addWidget(label);
  auto* okButton = new MButton(TrCommon::ok(), this);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);
  connect(okButton, &MButton::clicked, this, [this, errorString] {
    emit finished(nullptr, errorString);
    deleteLater();
  });
  adjustGeometry();
}

void LoginlessRequestOverlay::clenupView() {
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
  delete layout();
}

void LoginlessRequestOverlay::adjustGeometry() {
  QWidget* parent = parentWidget();
  if (!parent) {
    qCritical() << "No parent widget";
    return;
  }
  setGeometry(0, 0, parent->width(), parent->height());
  update();
}

bool LoginlessRequestOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) adjustGeometry();
  return QWidget::eventFilter(watched, event);
}

void LoginlessRequestOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_backgroundColor);
}

#include "view_util/moc_LoginlessRequestOverlay.cpp"
