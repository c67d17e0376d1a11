#include "app/main_widget/impl/OfflineReasonBanner.h"

#include <QHBoxLayout>
#include <QPainter>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificateRefusal.h"
#include "protocol/LoginResponse.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace main_widget_impl {

OfflineReasonBanner::OfflineReasonBanner(const QString& reason, ViewContext* viewContext)
    : QWidget(nullptr), m_label(new MLabel(reason, this)), m_loginButton(new MButton(TrCommon::login(), this)) {
  setObjectName(QStringLiteral("OfflineReasonBanner"));
  m_label->setWordWrapEnabled(true);
  // A row above the views, also while they are not laid out yet.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8));
  layout->addWidget(m_label, 1);
  layout->addWidget(m_loginButton, 0, Qt::AlignVCenter);
  connect(m_loginButton, &MButton::clicked, viewContext, [viewContext] { viewContext->showLoginDialog(); });
  Network* network = viewContext->network();
  connect(network, &Network::networkStateChanged, this, [this, network] {
    if (!network->networkState().isOfflineOrServerUnreachable()) deleteLater();
  });
}

void OfflineReasonBanner::showOnRefusals(ViewContext* viewContext, QObject* owner) {
  Network* network = viewContext->network();
  QObject::connect(network, &Network::serverCertificateRefused, owner,
                   [viewContext](const ServerCertificateRefusal& refusal) {
                     viewContext->setBannerWidget(new OfflineReasonBanner(refusal.displayText(), viewContext));
                   });
  QObject::connect(network, &Network::networkMessage, owner, [viewContext](const NetworkMessage& message) {
    if (message.type() != NetworkMessageType::LoginResponse) return;
    const LoginResponseStatus status = static_cast<const LoginResponse&>(message).status();
    if (status != LoginResponseStatus::Success)
      viewContext->setBannerWidget(new OfflineReasonBanner(status.explanationText(), viewContext));
  });
}

void OfflineReasonBanner::paintEvent(QPaintEvent*) {
  QColor red = MPalette::instance(this)->red();
  red.setAlpha(40);
  QPainter(this).fillRect(rect(), red);
}

}  // namespace main_widget_impl
