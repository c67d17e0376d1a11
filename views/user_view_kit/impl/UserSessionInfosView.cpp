/*
 * Lists the user sessions held by the model, one row each with client type, address, start time
 * and a delete button. The button only sends a request; the row stays until the model announces a
 * changed list, and then the view throws away all rows and builds new ones. The rows therefore
 * keep no state that has to survive a refresh. The texts come from small functions that each hold
 * their translations.
 */
#include "views/user_view_kit/UserSessionInfosView.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/misc/IpV4Address.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model_types/ClientType.h"
#include "model_types/UserSessionInfoList.h"
#include "network/Network.h"
#include "protocol/DeleteUserSessionRequest.h"
#include "protocol/Request.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"

namespace user_view_kit_impl {
namespace session_list {

// Day without a leading zero, short month name, two-digit year, 24-hour clock.
const QString kStartTimeFormat = QStringLiteral("d MMM yy HH:mm:ss");
// The same in every language.
const QString kAddressPrefix = QStringLiteral("IPv4: ");

// The bare label; setUserSessionInfo() adds the colon. The translations are static because a
// reference is handed out, which must stay valid after the return.
const QString& clientTypeText() {
  static const Tr tr({.de = "Client-Typ",
                      .en = "Client Type",
                      .es = "Tipo de cliente",
                      .fr = "Type de client",
                      .hu = "Kliens típusa",
                      .ro = "Tip de client",
                      .ru = "Тип клиента",
                      .tr = "İstemci türü",
                      .uk = "Тип клієнта",
                      .zh = "客户端类型"});
  return tr.text();
}

// A complete line, used in place of kAddressPrefix plus address, not after it. That lets the
// punctuation follow the language, such as the space before the French colon.
const QString& noConnectionText() {
  static const Tr tr({.de = "IPv4: keine Verbindung",
                      .en = "IPv4: no connection",
                      .es = "IPv4: sin conexión",
                      .fr = "IPv4 : aucune connexion",
                      .hu = "IPv4: nincs kapcsolat",
                      .ro = "IPv4: fără conexiune",
                      .ru = "IPv4: нет соединения",
                      .tr = "IPv4: bağlantı yok",
                      .uk = "IPv4: немає з'єднання",
                      .zh = "IPv4：无连接"});
  return tr.text();
}

// The time is appended directly, so each text brings its own separator: colon and space, or the
// full-width colon alone in Chinese.
const QString& activeSinceText() {
  static const Tr tr({.de = "Aktiv seit: ",
                      .en = "Active since: ",
                      .es = "Activa desde: ",
                      .fr = "Active depuis : ",
                      .hu = "Aktív ekkortól: ",
                      .ro = "Activă din: ",
                      .ru = "Активна с: ",
                      .tr = "Şu tarihten beri etkin: ",
                      .uk = "Активна з: ",
                      .zh = "活动开始于："});
  return tr.text();
}

const QString& deleteSessionText() {
  static const Tr tr({.de = "Sitzung löschen",
                      .en = "Delete session",
                      .es = "Eliminar sesión",
                      .fr = "Supprimer la session",
                      .hu = "Munkamenet törlése",
                      .ro = "Șterge sesiunea",
                      .ru = "Удалить сеанс",
                      .tr = "Oturumu sil",
                      .uk = "Видалити сеанс",
                      .zh = "删除会话"});
  return tr.text();
}

// Red text on the delete buttons, brighter on dark backgrounds.
class DeleteUserSessionBtnStyle : public MButtonStyleLight {
 public:
  DeleteUserSessionBtnStyle() : MButtonStyleLight(nullptr) {}

  // Asks for the palette through the button on each call, so the one shared style can serve
  // buttons on light and dark backgrounds alike.
  QColor textColor(const MButton* button) const override {
    return MPalette::instance(button)->isDark() ? QColor(255, 0, 0) : QColor(208, 0, 0);
  }
};

// One style for all delete buttons of the process, made on first use.
const DeleteUserSessionBtnStyle* deleteUserSessionBtnStyle() {
  // Nothing here deletes the style, so the pointer given to the buttons stays valid however late
  // they are destroyed.
  static const DeleteUserSessionBtnStyle* style = new DeleteUserSessionBtnStyle();
  return style;
}

}  // namespace session_list
}  // namespace user_view_kit_impl

UserSessionInfoWidget::UserSessionInfoWidget(ViewContext* viewContext, const UserSessionInfo& info, QWidget* parent)
    : ClickableWidgetBase(parent), m_viewContext(viewContext) {
  namespace sessions = user_view_kit_impl::session_list;
  m_clientTypeLabel = new MLabel(this);
  m_addressLabel = new MLabel(this);
  m_startLabel = new MLabel(this);
  m_deleteButton = new MButton(Glyphs::trashCan(), this);
  // Only the button acts in a row, so the row itself gives no sign of being clickable, neither by
  // cursor nor by highlight.
  setCursorShapeChangeEnabled(false);
  setFlag(HighlightOnPressFlag, false);
  m_deleteButton->setStyle(sessions::deleteUserSessionBtnStyle());
  m_deleteButton->setToolTip(sessions::deleteSessionText());
  // Writes to the three labels without checking them, so they have to be created before this call.
  setUserSessionInfo(info);

  const DpiInfo dpi(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogical(QMargins(6, 4, 6, 4)));
  layout->setSpacing(dpi.dipToLogicalY(8));
  auto* linesLayout = new QVBoxLayout();
  linesLayout->setAlignment(Qt::AlignVCenter);
  linesLayout->setContentsMargins(0, 0, 0, 0);
  linesLayout->setSpacing(dpi.dipToLogicalY(2));
  linesLayout->addWidget(m_clientTypeLabel);
  linesLayout->addWidget(m_addressLabel);
  linesLayout->addWidget(m_startLabel);
  linesLayout->addStretch();
  // The text column takes the spare width, which keeps the delete button at the right edge.
  layout->addLayout(linesLayout, 1);
  layout->addWidget(m_deleteButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  connect(m_deleteButton, &MButton::clicked, this, &UserSessionInfoWidget::onDeleteUserSessionButtonClicked);
}

// Can be called again for the same row: it replaces all three texts and the stored info, from
// which the delete button later takes the session to delete.
void UserSessionInfoWidget::setUserSessionInfo(const UserSessionInfo& info) {
  namespace sessions = user_view_kit_impl::session_list;
  m_userSessionInfo = info;
  m_clientTypeLabel->setText(sessions::clientTypeText() + QStringLiteral(": ") +
                             ClientType::fromInt(info.clientType()).name());
  // Address 0 stands for a session without a connection and gets the text for that instead of a
  // dotted number.
  m_addressLabel->setText(info.clientIpV4Address() != 0
                              ? sessions::kAddressPrefix + IpV4Address::toDotSeparatedString(info.clientIpV4Address())
                              : sessions::noConnectionText());
  // The creation time is counted in UTC but shown in the local time zone: 12:00:00 UTC reads
  // 14:00:00 where clocks are two hours ahead.
  m_startLabel->setText(
      sessions::activeSinceText() +
      QDateTime::fromMSecsSinceEpoch(info.userSessionCreatedUtcInMillis()).toLocalTime().toString(sessions::kStartTimeFormat));
}

// Names the session by its hash and leaves the row as it is. Another click before the list changes
// builds another request, with the next id.
void UserSessionInfoWidget::onDeleteUserSessionButtonClicked() {
  m_viewContext->network()->sendUserTriggeredRequest(
      DeleteUserSessionRequest(Request::nextRequestId(), m_userSessionInfo.userSessionIdHash()), this);
}

UserSessionInfosView::UserSessionInfosView(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  connect(m_viewContext->model(), &Model::modelEvent, this, &UserSessionInfosView::onModelEvent);
  // The event reports only later changes, so the sessions already in the model are fetched here.
  refresh();
}

void UserSessionInfosView::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::UserSessionInfoListChanged) refresh();
}

void UserSessionInfosView::refresh() {
  // The rows are deleted at once, so this must not be reached from within a signal of one of them.
  // The click handler keeps to that by only sending a request.
  qDeleteAll(findChildren<UserSessionInfoWidget*>(Qt::FindDirectChildrenOnly));
  // Has to come before the new layout, since a widget with a layout does not accept a second one.
  // From the next line on, the name means the local variable and no longer the member function.
  delete layout();
  auto* layout = new QVBoxLayout(this);
  for (const UserSessionInfo& info : m_viewContext->model()->userSessionInfoList().userSessionInfos()) {
    layout->addWidget(new UserSessionInfoWidget(m_viewContext, info, this));
  }
  // Takes the height left over, so that a few rows stay at the top instead of spreading out.
  layout->addStretch(1);
}

// A fixed size in dips, whatever the number of rows.
QSize UserSessionInfosView::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(320, 240)); }

#include "views/user_view_kit/moc_UserSessionInfosView.cpp"
