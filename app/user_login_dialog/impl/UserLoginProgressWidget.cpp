#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include "app/user_login_dialog/UserLoginDialog.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificateRefusal.h"
#include "network/TcpConnectionError.h"
#include "protocol/LoginResponse.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/LoginConfig.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace user_login_dialog_impl {

TcpConnectionErrorsWidget::TcpConnectionErrorsWidget(QWidget* parent)
    : QWidget(parent), m_summaryLabel(new MLabel(this)), m_detailsButton(new InfoButton(this)) {
  m_summaryLabel->setTextElidingEnabled(true);
  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_summaryLabel);
  layout->addWidget(m_detailsButton);
  hide();
}

void TcpConnectionErrorsWidget::setErrors(const QList<TcpConnectionError>& errors) {
  setVisible(!errors.isEmpty());
  QString summary;
  QString details;
  TcpConnectionError lastTaken;
  for (const TcpConnectionError& error : errors) {
    if (error == lastTaken) continue;
    lastTaken = error;
    if (!summary.isEmpty()) summary += QStringLiteral(", ");
    summary += error.errorName();
    if (!details.isEmpty()) details += QStringLiteral("\r\n\r\n");
    details += error.errorString();
    if (!details.endsWith(QLatin1Char('.'))) details += QLatin1Char('.');
    details += QLatin1Char(' ') + error.errorDescription();
  }
  m_summaryLabel->setText(summary);
  m_detailsButton->setText(details);
}

void TcpConnectionErrorsWidget::clear() {
  m_summaryLabel->clear();
  m_detailsButton->clear();
  hide();
}

UserLoginProgressWidget::UserLoginProgressWidget(Profile* profile, Network* network, QWidget* parent)
    : QWidget(parent),
      m_profile(profile),
      m_network(network),
      m_spinner(new ProgressSpinner(this)),
      m_stateLabel(new QLabel(this)),
      m_serverLabel(new QLabel(this)),
      m_errorsWidget(new TcpConnectionErrorsWidget(this)),
      m_trustChangedCertificateButton(UserLoginDialog::createTrustChangedCertificateButton(network, this)),
      m_cancelButton(new MButton(TrCommon::cancel(), this)) {
  const DpiInfo dpi(this);
  // As wide as the form it replaces, so that a long answer wraps instead of squeezing the button.
  setMinimumWidth(dpi.dipToLogicalX(300));
  m_spinner->setFixedSize(dpi.dipToLogicalSize(48));
  FontUtil::stepFontSize(3, m_stateLabel);
  m_stateLabel->setWordWrap(true);
  m_stateLabel->setAlignment(Qt::AlignCenter);
  // What the server and the network say is shown as it is, never as markup.
  m_stateLabel->setTextFormat(Qt::PlainText);
  FontUtil::stepFontSize(2, m_serverLabel);
  m_serverLabel->setTextFormat(Qt::PlainText);
  m_cancelButton->setFocusLater();
  setWindowTitle(m_profile->profileName() + QStringLiteral(" - ") + TrCommon::loginToServer());

  const LoginConfig login = LoginConfig::getFrom(m_profile);
  m_serverLabel->setText(login.userName() + QLatin1Char('@') + login.queldaServerHost() + QLatin1Char(':') +
                         QString::number(login.queldaServerPort()));

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(dpi.dipToLogicalY(8));
  layout->setContentsMargins(dpi.dipToLogicalMargins(18));
  layout->addStretch();
  layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
  layout->addWidget(m_stateLabel);
  layout->addWidget(m_serverLabel, 0, Qt::AlignHCenter);
  layout->addWidget(m_errorsWidget, 0, Qt::AlignHCenter);
  layout->addSpacing(dpi.dipToLogicalY(10));
  layout->addWidget(m_trustChangedCertificateButton, 0, Qt::AlignHCenter);
  layout->addWidget(m_cancelButton, 0, Qt::AlignHCenter);
  layout->addStretch();

  connect(m_cancelButton, &MButton::clicked, m_network, &Network::logout);
  connect(m_cancelButton, &MButton::clicked, this, &UserLoginProgressWidget::cancel);
  connect(m_network, &Network::networkStateChanged, this, &UserLoginProgressWidget::updateControls);
  connect(m_network, &Network::networkMessage, this, &UserLoginProgressWidget::onNetworkMessage);
  connect(m_network, &Network::serverCertificateRefused, this, &UserLoginProgressWidget::onServerCertificateRefused);
  updateControls();
}

void UserLoginProgressWidget::updateControls() {
  const NetworkState state = m_network->networkState();
  m_stateLabel->setText(state.name());
  setCancelText(TrCommon::cancel());
  m_errorsWidget->clear();
  m_trustChangedCertificateButton->hide();
  switch (state.value()) {
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
      m_spinner->show();
      break;
    case NetworkState::ServerUnreachable:
      m_stateLabel->setText(state.displayName());
      setCancelText(Msg::returnToLoginForm());
      m_errorsWidget->setErrors(m_network->lastTcpConnectionErrors());
      m_spinner->hide();
      break;
    default:
      m_spinner->hide();
      break;
  }
}

// The network goes offline over a refused certificate and stays there until the user trusts it:
// the page says why, with the fingerprint, instead of a bare "Offline"; a changed one may be
// trusted from here.
void UserLoginProgressWidget::onServerCertificateRefused(const ServerCertificateRefusal& refusal) {
  m_stateLabel->setText(refusal.displayText());
  setCancelText(Msg::returnToLoginForm());
  m_spinner->hide();
  m_trustChangedCertificateButton->setVisible(refusal.canReplaceThePinOnRequest());
}

void UserLoginProgressWidget::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::LoginResponse) handle(static_cast<const LoginResponse&>(message));
}

void UserLoginProgressWidget::handle(const LoginResponse& response) {
  m_stateLabel->setText(response.status().explanationText());
  if (response.status() != LoginResponseStatus::Success) setCancelText(Msg::returnToLoginForm());
}

void UserLoginProgressWidget::setCancelText(const QString& text) {
  m_cancelButton->setText(text);
  m_cancelButton->updateGeometry();
}

void UserLoginProgressWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), MPalette::instance(this)->bg(0));
  QWidget::paintEvent(event);
}

}  // namespace user_login_dialog_impl
