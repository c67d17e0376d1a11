/*
 * Shows a banner when the server's certificate or the login is refused, and removes it once the
 * network leaves the offline state. A static method connects the network's signals to the creation
 * of banners, and every banner then watches the network state for itself.
 */
#include "app/main_widget/impl/OfflineReasonBanner.h"

#include "app/user_login_dialog/UserLoginDialog.h"
#include "core/internationalization/TrCommon.h"
#include "look/MPalette.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificateRefusal.h"
#include "protocol/LoginResponse.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"

namespace main_widget_impl {

OfflineReasonBanner::OfflineReasonBanner(const QString& reason, ViewContext* viewContext)
    : LoginBanner(reason, TrCommon::login(), viewContext) {
  setObjectName(QStringLiteral("OfflineReasonBanner"));
  // A row above the views, also while they are not laid out yet.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  Network* network = viewContext->network();
  connect(network, &Network::networkStateChanged, this, [this, network] {
    // Deleted later, not at once, because this runs inside a signal that the banner itself
    // receives.
    if (!network->networkState().isOfflineOrServerUnreachable()) deleteLater();
  });
}

// Delegates to the constructor above, so this banner also goes away with the next attempt. The
// extra button is added only when the refusal allows the pin to be replaced.
OfflineReasonBanner::OfflineReasonBanner(const ServerCertificateRefusal& refusal, ViewContext* viewContext)
    : OfflineReasonBanner(refusal.displayText(), viewContext) {
  if (!refusal.canReplaceThePinOnRequest()) return;
  m_trustChangedCertificateButton = UserLoginDialog::createTrustChangedCertificateButton(viewContext->network(), this);
  addButton(m_trustChangedCertificateButton);
}

void OfflineReasonBanner::showOnRefusals(ViewContext* viewContext, QObject* owner) {
  Network* network = viewContext->network();
  // The owner is the context of both connections: they end when it is destroyed.
  QObject::connect(network, &Network::serverCertificateRefused, owner,
                   [viewContext](const ServerCertificateRefusal& refusal) {
                     viewContext->setBannerWidget(new OfflineReasonBanner(refusal, viewContext));
                   });
  QObject::connect(network, &Network::networkMessage, owner, [viewContext](const NetworkMessage& message) {
    if (message.type() != NetworkMessageType::LoginResponse) return;
    const LoginResponseStatus status = static_cast<const LoginResponse&>(message).status();
    if (status != LoginResponseStatus::Success)
      viewContext->setBannerWidget(new OfflineReasonBanner(status.explanationText(), viewContext));
  });
}

QColor OfflineReasonBanner::tint() const {
  QColor red = MPalette::instance(this)->red();
  // 40 of 255 is about 16 % opacity.
  red.setAlpha(40);
  return red;
}

}  // namespace main_widget_impl
