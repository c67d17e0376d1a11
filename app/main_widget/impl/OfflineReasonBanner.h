#pragma once
// Tells the user, above the profile's views, why the profile is offline when its server was
// refused: the certificate that the connection refused (changed since it was trusted, not valid, or
// not trusted), or the login that the server refused, in the words of the login dialog, with the
// button that opens the login dialog (from which a certificate that may be trusted is asked about
// again). A changed certificate is shown with both fingerprints and a button with which the user
// asks to trust the new one. The bare "Offline" of the views says nothing of it. Goes away with
// the next attempt, whose refusal brings a banner of its own.
#include "app/main_widget/impl/LoginBanner.h"

class MButton;
class ServerCertificateRefusal;
class ViewContext;

namespace main_widget_impl {

class OfflineReasonBanner : public LoginBanner {
 public:
  OfflineReasonBanner(const QString& reason, ViewContext* viewContext);
  OfflineReasonBanner(const ServerCertificateRefusal& refusal, ViewContext* viewContext);

  // Null unless the refused certificate is a changed one.
  MButton* trustChangedCertificateButton() const { return m_trustChangedCertificateButton; }

  // Puts a banner into the view context's banner place at each refusal of the profile's server.
  static void showOnRefusals(ViewContext* viewContext, QObject* owner);

 protected:
  QColor tint() const override;

 private:
  MButton* m_trustChangedCertificateButton = nullptr;
};

}  // namespace main_widget_impl
