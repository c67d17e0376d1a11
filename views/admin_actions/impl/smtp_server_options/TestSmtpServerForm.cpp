#include "views/admin_actions/impl/smtp_server_options/TestSmtpServerForm.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SendTestEmailRequest.h"
#include "protocol/SendTestEmailResponse.h"
#include "view_util/EmailAddressField.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

namespace {

}  // namespace

void TestSmtpServerForm::popup(ViewContext* viewContext, QWidget* opener) {
  QWidget* hostWindow = viewContext->hostWidgetForPopupIn()->window();
  const bool openerInOwnWindow = opener && opener->window() != hostWindow;
  ToolWidgetPopup(viewContext, ToolWidgetPopup::signatureNameOf<TestSmtpServerForm>())
      .over(hostWindow)
      .inToolWindow(ToolWidgetPopup::isSplitViewMode() || openerInOwnWindow)
      .popUpMaking([viewContext](ToolWidget* toolWidget) {
        return new MScrollArea(new TestSmtpServerForm(viewContext, toolWidget), toolWidget);
      });
}

TestSmtpServerForm::TestSmtpServerForm(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  setWindowTitle(Msg::smtpServerTestForm());
  createControls();
  connectControls();
  layoutControls();
}

void TestSmtpServerForm::createControls() {
  m_descriptionLabel = new QLabel(Msg::smtpTestDescription(), this);
  m_descriptionLabel->setWordWrap(true);
  m_recipientField = new EmailAddressField(this);
  m_recipientField->setLabelText(Msg::sendTestEmailToRecipient());
  m_recipientField->setInfoText(Msg::multipleAddressesInfo());
  m_sendButton = new MButton(Msg::send(), this);
  m_sendButton->setFocusPolicy(Qt::TabFocus);
  m_resultLabel = new MLabel(this);
  m_resultLabel->setTextContrastLevel(1);
}

void TestSmtpServerForm::connectControls() {
  connect(m_recipientField, &MTextField::textChanged, this,
          [this] { m_sendButton->setEnabled(m_recipientField->isTextValid()); });
  connect(m_sendButton, &QAbstractButton::clicked, this, &TestSmtpServerForm::sendTestSmtpServerRequest);
}

void TestSmtpServerForm::layoutControls() {
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(15), dpi.dipToLogicalY(10), dpi.dipToLogicalX(15),
                             dpi.dipToLogicalY(15));
  layout->setSpacing(0);
  layout->addWidget(m_descriptionLabel);
  layout->addSpacing(dpi.dipToLogicalY(10));
  layout->addWidget(m_recipientField);
  layout->addSpacing(dpi.dipToLogicalY(10) + dpi.dipToLogicalY(8));
  layout->addWidget(m_sendButton, 0, Qt::AlignHCenter);
  layout->addWidget(m_resultLabel, 0, Qt::AlignHCenter);
  layout->addStretch(1);
}

void TestSmtpServerForm::sendTestSmtpServerRequest() {
  m_resultLabel->setText(QString());
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SendTestEmailRequest(Request::nextRequestId(), m_recipientField->text().trimmed()), this);
  if (watcher) connect(watcher, &RequestWatcher::response, this, &TestSmtpServerForm::onTestSmtpServerResponse);
}

void TestSmtpServerForm::onTestSmtpServerResponse(const Response& response) {
  if (response.type() != NetworkMessageType::SendTestEmailResponse) {
    qCritical() << "Wrong response.type():" << response.type().name();
    return;
  }
  const MPalette* palette = MPalette::instance(this);
  const QString& errorText = static_cast<const SendTestEmailResponse&>(response).errorText();
  if (!errorText.isEmpty()) {
    m_resultLabel->setTextColor(palette->red());
    m_resultLabel->setText(errorText);
  } else {
    m_resultLabel->setTextColor(palette->green());
    // Not translated.
    m_resultLabel->setText(QStringLiteral("Success"));
  }
}

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/smtp_server_options/moc_TestSmtpServerForm.cpp"
