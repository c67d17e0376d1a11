#pragma once
// The "Advanced Options" fold of the login screens. Opened, it shows a link that asks the profile
// to open its options at the network proxy page; the widget never touches the proxy settings.
// It starts folded and does not remember its state.
#include <QWidget>

class MAccordion;
class MLabel;
class Profile;

class QueldaLoginAdvancedOptionsWidget : public QWidget {
 public:
  // The profile is not owned and must outlive the widget.
  QueldaLoginAdvancedOptionsWidget(Profile* profile, QWidget* parent);
  ~QueldaLoginAdvancedOptionsWidget() override;

  MAccordion* accordion() const { return m_accordion; }
  MLabel* proxySettingsLabel() const { return m_proxySettingsLabel; }

  void onOpenProxySettingsLabelClicked();

  // The options page the link opens.
  static const QString ProxyOptionsPageName;

 private:
  Profile* m_profile;
  MAccordion* m_accordion;
  MLabel* m_proxySettingsLabel;
};
