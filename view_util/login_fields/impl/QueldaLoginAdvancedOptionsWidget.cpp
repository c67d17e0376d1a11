/*
 * Builds the fold from an accordion and a clickable label, and turns a click on the label into a
 * call on the profile that names the page to open.
 */
#include "view_util/login_fields/QueldaLoginAdvancedOptionsWidget.h"

#include <QVBoxLayout>

#include "config/Profile.h"
#include "view_util/login_fields/impl/Msg.h"
#include "widgets/mgroup_box/MAccordion.h"
#include "widgets/mlabel/MLabel.h"

const QString QueldaLoginAdvancedOptionsWidget::ProxyOptionsPageName =
    QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage");

QueldaLoginAdvancedOptionsWidget::QueldaLoginAdvancedOptionsWidget(Profile* profile, QWidget* parent)
    : QWidget(parent),
      m_profile(profile),
      m_accordion(new MAccordion(login_fields_impl::Msg::advancedOptions(), this)),
      m_proxySettingsLabel(new MLabel(login_fields_impl::Msg::proxySettings(), this)) {
  m_proxySettingsLabel->setClickable(true);
  m_proxySettingsLabel->setTextElidingEnabled(true);
  // The accordion gets the label as its target, yet the label stays a child of this widget and
  // needs its own place in the layout.
  m_accordion->setTargetWidget(m_proxySettingsLabel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_accordion);
  layout->addWidget(m_proxySettingsLabel);

  // Connecting by method pointer works without Q_OBJECT, which this class lacks.
  connect(m_proxySettingsLabel, &MLabel::clicked, this,
          &QueldaLoginAdvancedOptionsWidget::onOpenProxySettingsLabelClicked);
}

QueldaLoginAdvancedOptionsWidget::~QueldaLoginAdvancedOptionsWidget() = default;

void QueldaLoginAdvancedOptionsWidget::onOpenProxySettingsLabelClicked() {
  // Without a profile the click does nothing.
  if (m_profile) {
    m_profile->showOptionsWidget(ProxyOptionsPageName);
  }
}
