#include "views/admin_actions/impl/PushNotificationOptionsWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "protocol/PushNotificationOptionsChangedEvent.h"
#include "protocol/PushNotificationOptionsRequest.h"
#include "protocol/PushNotificationOptionsResponse.h"
#include "protocol/SetPushNotificationOptionsRequest.h"
#include "protocol/TestPushNotificationRequest.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminOptionsWindowDefinitions.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/title_label/TitleLabel.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

namespace {

}  // namespace

// --- PushNotificationOptionsAction ---

PushNotificationOptionsAction::PushNotificationOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::pushNotification(), Msg::pushNotifications(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

void PushNotificationOptionsAction::onTriggered() { PushNotificationOptionsWidget::popup(viewContext()); }

// --- PushNotificationInfoButton ---

PushNotificationInfoButton::PushNotificationInfoButton(QWidget* parent) : InfoButton(parent) {
  setText(Msg::pushNotificationsPurpose() + QStringLiteral("\n\n") + Msg::pushNotificationsServices() +
          QStringLiteral("\n\n") + Msg::pushNotificationsSecurity());
}

// --- PushNotificationOptionsForm ---

PushNotificationOptionsForm::PushNotificationOptionsForm(QWidget* parent)
    : QWidget(parent), m_checkBox(new MCheckBox(Msg::enablePushNotifications(), this)) {
  connect(m_checkBox, &MCheckBox::toggled, this, &PushNotificationOptionsForm::changed);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_checkBox);
  layout->addWidget(new PushNotificationInfoButton(this));
}

void PushNotificationOptionsForm::loadFrom(const PushNotificationOptions& options) {
  m_checkBox->setChecked(options.isPushNotificationsEnabled());
}

PushNotificationOptions PushNotificationOptionsForm::toPushNotificationOptions() const {
  return PushNotificationOptions(m_checkBox->isChecked());
}

// --- PushNotificationOptionsWidget ---

template <>
struct AdminOptionsShape<PushNotificationOptions> {
  using LoadRequest = PushNotificationOptionsRequest;
  using Response = PushNotificationOptionsResponse;
  using ChangedEvent = PushNotificationOptionsChangedEvent;
  static constexpr bool clearsPasswords = false;
  static AdminOptionsWindowLook look() {
    AdminOptionsWindowLook look;
    look.arrangement = AdminOptionsWindowLook::Arrangement::FormOverBarAndTestLink;
    look.testLinkText = Msg::testPushNotifications();
    return look;
  }
  static const PushNotificationOptions& optionsOf(const Response& response) {
    return response.pushNotificationOptions();
  }
  static const PushNotificationOptions& optionsOf(const ChangedEvent& event) {
    return event.pushNotificationOptions();
  }
  static SetPushNotificationOptionsRequest saveRequest(const PushNotificationOptionsForm& form) {
    return SetPushNotificationOptionsRequest(Request::nextRequestId(), form.toPushNotificationOptions());
  }
};

template class AdminOptionsWindow<PushNotificationOptions, PushNotificationOptionsForm>;

QString PushNotificationOptionsWidget::titleText() { return Msg::pushNotificationOptions(); }

void PushNotificationOptionsWidget::popup(ViewContext* viewContext) {
  AdminOptionsToolWidgetSetUp setUp;
  setUp.keyName = QStringLiteral("PushNotificationOptionsWidget");
  setUp.inScrollArea = true;
  AdminOptionsWindow::popup<PushNotificationOptionsWidget>(viewContext, setUp);
}

PushNotificationOptionsWidget::PushNotificationOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : AdminOptionsWindow(viewContext, parent) {
  setWindowTitle(titleText());
  connect(testLink(), &MLabel::clicked, this, [this] { TestPushNotificationsForm::popup(this->viewContext(), this); });
}

// --- TestPushNotificationsForm ---

void TestPushNotificationsForm::popup(ViewContext* viewContext, QWidget* opener) {
  ToolWidgetPopup popup(viewContext, QStringLiteral("TestPushNotificationsForm"));
  QWidget* host = popup.host();
  const bool openerInOwnWindow = opener && host && opener->window() != host->window();
  popup.inToolWindow(openerInOwnWindow || ToolWidgetPopup::isSplitViewMode())
      .popUpMaking([viewContext](ToolWidget* toolWidget) {
        return new MScrollArea(new TestPushNotificationsForm(viewContext, toolWidget), toolWidget);
      });
}

TestPushNotificationsForm::TestPushNotificationsForm(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_myselfButton(new MButton(Msg::myself(), this)),
      m_allUsersButton(new MButton(Msg::allUsers(), this)) {
  setWindowTitle(Msg::pushNotificationsTest());
  for (MButton* button : {m_myselfButton, m_allUsersButton}) {
    connect(button, &MButton::clicked, this, [this, button] { onSendToUsersBtnClicked(button); });
    button->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::PushButton));
    button->setFocusPolicy(Qt::TabFocus);
  }
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(15), dpi.dipToLogicalY(10), dpi.dipToLogicalX(15),
                             dpi.dipToLogicalY(18));
  layout->setSpacing(dpi.dipToLogicalY(10));
  layout->addWidget(new TitleLabel(Msg::sendTestPushNotificationTo(), this));
  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(layout->spacing());
  buttons->addWidget(m_myselfButton);
  buttons->addWidget(m_allUsersButton);
  layout->addLayout(buttons);
  layout->setAlignment(buttons, Qt::AlignHCenter);
  layout->addStretch();
}

void TestPushNotificationsForm::onSendToUsersBtnClicked(MButton* clicked) {
  const auto target = clicked == m_myselfButton ? TestPushNotificationRequest::SenderOnly
                                                : TestPushNotificationRequest::AllUsers;
  m_viewContext->network()->sendUserTriggeredRequest(TestPushNotificationRequest(Request::nextRequestId(), target),
                                                     this);
}

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/moc_PushNotificationOptionsWidget.cpp"
