#include "views/user_actions/impl/SecretIssuingActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/CanRenewWebApiAccessTokenPermissionWatcher.h"
#include "engine/permission_watchers/ForceUserToChangeItsPasswordPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/ForceUserToChangeItsPasswordRequest.h"
#include "protocol/ForceUserToChangeItsPasswordResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RenewWebApiAccessTokenRequest.h"
#include "protocol/RenewWebApiAccessTokenResponse.h"
#include "protocol/Request.h"
#include "url_commands/UrlCommand.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "view_util/LoginConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_actions/impl/RequestResultBox.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/tool_widget/ToolWindow.h"

namespace user_actions_impl {

namespace {

User secretTargetUser(ViewContext* viewContext, qint64 userId) {
  return viewContext->model()->engine()->userEngine()->findUserByUserId(userId);
}

// Display names are the users' own texts: escaped wherever a text is rich.
QString escapedNameWithUserName(const User& user) { return user.displayNameWithUserName().toHtmlEscaped(); }

QLabel* secretBoxLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// --- Web API access token ---

WebApiAccessTokenAction::WebApiAccessTokenAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::webApiAccessToken(), Msg::webAPIAccessToken(), viewContext, parent), m_userId(userId) {
  Model* model = viewContext->model();
  setPermissionWatcher(
      new CanRenewWebApiAccessTokenPermissionWatcher(userId, model->myUserId(), model->engine(), this));
}

void WebApiAccessTokenAction::onTriggered() { RenewWebApiAccessTokenDialog::popup(m_userId, viewContext()); }

RenewWebApiAccessTokenDialog::RenewWebApiAccessTokenDialog(qint64 userId, ViewContext* viewContext)
    : ToolWidget(nullptr, viewContext->hostWidgetForPopupIn(),
                 ToolWidgetKey(QStringLiteral("RenewWebApiAccessTokenDialog"), viewContext->profile()->profileName(),
                               userId)),
      m_userId(userId),
      m_viewContext(viewContext) {
  setForm();
}

RenewWebApiAccessTokenDialog* RenewWebApiAccessTokenDialog::popup(qint64 userId, ViewContext* viewContext) {
  auto* dialog = new RenewWebApiAccessTokenDialog(userId, viewContext);
  if (ToolWidgetPopup::isSplitViewMode()) {
    ToolWindow::showInToolWindow(dialog);
  } else {
    dialog->ToolWidget::popup();
  }
  return dialog;
}

void RenewWebApiAccessTokenDialog::setForm() {
  auto* form = new RenewWebApiAccessTokenForm(m_userId, m_viewContext, this);
  setCentralWidget(form);
  connect(form, &RenewWebApiAccessTokenForm::done, this,
          [this](const RenewWebApiAccessTokenResponse& response) { onResponse(response); });
}

// Replacing the form deletes it while its signal is still being emitted: nothing of it is used.
void RenewWebApiAccessTokenDialog::onResponse(const RenewWebApiAccessTokenResponse& response) {
  setCentralWidget(new RenewWebApiAccessTokenSuccessBox(response, m_userId, m_viewContext, this));
}

RenewWebApiAccessTokenForm::RenewWebApiAccessTokenForm(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  m_renewButton = new MButton(Msg::renewWebAPIAccessToken(), this);
  const User user = secretTargetUser(viewContext, userId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
    return;
  }
  setWindowTitle(user.displayNameWithUserName() + QStringLiteral(" - ") + Msg::renewWebAPIAccessToken());
  connect(m_renewButton, &MButton::clicked, this, &RenewWebApiAccessTokenForm::onRenewButtonClicked);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(secretBoxLabel(explanationText(user), this));
  layout->addSpacing(DpiInfo(this).dipToLogicalY(20));
  layout->addWidget(m_renewButton, 0, Qt::AlignHCenter | Qt::AlignVCenter);
  layout->addStretch(0);
}

QString RenewWebApiAccessTokenForm::explanationText(const User& user) {
  return Msg::renewWebApiTokenExplanation().arg(escapedNameWithUserName(user));
}

// Each renewal invalidates the token before it: while one is pending, a second click would only
// make the token about to be shown useless, so the button waits for the answer.
void RenewWebApiAccessTokenForm::onRenewButtonClicked() {
  m_renewButton->setEnabled(false);
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      RenewWebApiAccessTokenRequest(Request::nextRequestId(), m_userId, -1), this);
  connect(watcher, &RequestWatcher::response, this, &RenewWebApiAccessTokenForm::onResponse);
  // No answer at all: the button comes back when the watcher gives up.
  connect(watcher, &QObject::destroyed, m_renewButton, [button = QPointer<MButton>(m_renewButton)] {
    if (button) button->setEnabled(true);
  });
}

void RenewWebApiAccessTokenForm::onResponse(const Response& response) {
  if (response.type() != NetworkMessageType::RenewWebApiAccessTokenResponse) return;
  emit done(static_cast<const RenewWebApiAccessTokenResponse&>(response));
}

RenewWebApiAccessTokenSuccessBox::RenewWebApiAccessTokenSuccessBox(const RenewWebApiAccessTokenResponse& response,
                                                                   qint64 userId, ViewContext* viewContext,
                                                                   QWidget* parent)
    : QWidget(parent) {
  const User user = secretTargetUser(viewContext, userId);
  setWindowTitle(user.displayNameWithUserName() + QStringLiteral(" - ") + Msg::webAPIAccessToken());
  const QString token = QString::fromLatin1(response.webApiAccessToken().toHex());
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(secretBoxLabel(
      Msg::webApiTokenShownBelow().arg(QStringLiteral("<b>") + escapedNameWithUserName(user) + QStringLiteral("</b>")),
      this));
  layout->addSpacing(dpi.dipToLogicalY(20));
  m_tokenField = new QLineEdit(token, this);
  m_tokenField->setReadOnly(true);
  layout->addWidget(m_tokenField);
  m_copyButton = new MButton(TrCommon::copyToClipboard(), this);
  layout->addWidget(m_copyButton, 0, Qt::AlignLeft);
  connect(m_copyButton, &MButton::clicked, this,
          [token] { QGuiApplication::clipboard()->setText(token, QClipboard::Clipboard); });
  layout->addSpacing(dpi.dipToLogicalY(20));
  // The note's texts carry no full stop of their own: the box ends the sentence in every language.
  layout->addWidget(secretBoxLabel(Msg::webApiTokenNote() + QLatin1Char('.'), this));
  layout->addStretch(0);
}

// --- Password reset with a temporary login link ---

ForceUserToChangeItsPasswordAction::ForceUserToChangeItsPasswordAction(qint64 userId, ViewContext* viewContext,
                                                                       QObject* parent)
    : InteractiveAction(viewContext, parent), m_userId(userId) {
  setText(Msg::resetUserPassword());
  setSvgIcon(Glyphs::resetPassword());
  Model* model = viewContext->model();
  setPermissionWatcher(
      new ForceUserToChangeItsPasswordPermissionWatcher(userId, model->myUserId(), model->engine(), this));
}

void ForceUserToChangeItsPasswordAction::onTriggered() {
  const User user = secretTargetUser(viewContext(), m_userId);
  auto* box = new InteractiveConfirmationBox(
      Msg::resetPasswordConfirmationTitle(),
      Msg::passwordWillBeReset().arg(user.displayName()) + QStringLiteral("\r\n\r\n") + TrCommon::areYouSure(),
      permissionWatcher(), viewContext());
  // A display name is the user's own text: plain text here, never markup.
  box->body()->label()->setTextFormat(Qt::PlainText);
  connect(box, &MConfirmationBox::confirmed, this, &ForceUserToChangeItsPasswordAction::onConfirmed);
  viewContext()->popup(box);
}

void ForceUserToChangeItsPasswordAction::onConfirmed() {
  RequestWatcher* watcher = viewContext()->network()->sendUserTriggeredRequest(
      ForceUserToChangeItsPasswordRequest(Request::nextRequestId(), m_userId), this);
  connect(watcher, &RequestWatcher::response, this, &ForceUserToChangeItsPasswordAction::onResponse);
}

void ForceUserToChangeItsPasswordAction::onResponse(const Response& response) {
  if (response.type() != NetworkMessageType::ForceUserToChangeItsPasswordResponse) {
    qCritical() << "ForceUserToChangeItsPasswordResponse expected";
    return;
  }
  ViewContext* context = viewContext();
  if (response.error().hasError()) {
    const QString name = secretTargetUser(context, m_userId).displayName().toHtmlEscaped();
    auto* box = new RequestResultBox(
        Msg::resetPasswordFailureTitle().arg(secretTargetUser(context, m_userId).displayName()),
        Msg::cannotResetPasswordText().arg(name, response.error().errorText().toHtmlEscaped()), context->hostWidgetForPopupIn());
    connect(box, &RequestResultBox::done, box, &QWidget::close);
    ToolWidgetPopup(context, QStringLiteral("RequestResultBox")).withSubKey(m_userId).popUp(box);
    return;
  }
  auto* box = new ForceUserToChangeItsPasswordResponseBox(static_cast<const ForceUserToChangeItsPasswordResponse&>(response),
                                                          m_userId, context, nullptr);
  ToolWidgetPopup(context, QStringLiteral("ForceUserToChangeItsPasswordResponseBox")).withSubKey(m_userId).popUp(box);
}

ForceUserToChangeItsPasswordResponseBox::ForceUserToChangeItsPasswordResponseBox(
    const ForceUserToChangeItsPasswordResponse& response, qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent) {
  const User user = secretTargetUser(viewContext, userId);
  const QString name = user.displayNameWithUserName().toHtmlEscaped();
  setWindowTitle(user.displayNameWithUserName() + QStringLiteral(" - ") + Msg::passwordSuccessfullyReset());
  const LoginConfig& login = LoginConfig::getFrom(viewContext->profile());
  const LoginUrlCommand command(UserLoginSettings(login.queldaServerHost(), login.queldaServerPort(), user.userName(),
                                                  response.newTemporaryPassword()),
                                ProxySettings(), QString(), -1, IntercomSettings(false, false, false, false));
  const QString link = command.toUrl(true).toString();

  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addWidget(
      secretBoxLabel(Msg::temporaryLinkShownBelow().arg(QStringLiteral("<b>") + name + QStringLiteral("</b>")), this));
  layout->addStretch();
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  m_linkField = new QLineEdit(link, this);
  m_linkField->setReadOnly(true);
  m_linkField->setCursorPosition(0);
  m_copyButton = new MButton(Glyphs::copyText(), this);
  m_copyButton->setToolTip(TrCommon::copyToClipboard());
  row->addWidget(m_linkField);
  row->addWidget(m_copyButton);
  layout->addLayout(row);
  layout->addStretch();
  layout->addWidget(
      secretBoxLabel(Msg::treatLinkAsSecret().arg(QStringLiteral("<b>") + name + QStringLiteral("</b>")), this));
  layout->addStretch();
  connect(m_copyButton, &MButton::clicked, this,
          [link] { QGuiApplication::clipboard()->setText(link, QClipboard::Clipboard); });
}

QSize ForceUserToChangeItsPasswordResponseBox::sizeHint() const {
  return DpiInfo(this).dipToLogical(QSize(400, 128));
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_SecretIssuingActions.cpp"
