#pragma once
// Tells the user, above the profile's views, why the profile is offline when its server was
// refused: the certificate that the connection refused (changed since it was trusted, not valid, or
// not trusted), or the login that the server refused, in the words of the login dialog, with the
// button that opens the login dialog (from which a certificate that may be trusted is asked about
// again). The bare "Offline" of the views says nothing of it. Goes away with the next attempt.
#include <QWidget>

class MButton;
class MLabel;
class ViewContext;

namespace main_widget_impl {

class OfflineReasonBanner : public QWidget {
 public:
  OfflineReasonBanner(const QString& reason, ViewContext* viewContext);

  // Puts a banner into the view context's banner place at each refusal of the profile's server.
  static void showOnRefusals(ViewContext* viewContext, QObject* owner);

  MLabel* label() const { return m_label; }
  MButton* loginButton() const { return m_loginButton; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MLabel* m_label;
  MButton* m_loginButton;
};

}  // namespace main_widget_impl
