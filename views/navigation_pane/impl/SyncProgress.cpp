/*
 * Shows how far the synchronisation is, in a small spinner and in a dialog that a left click on it
 * opens. Both read the controller's SyncProgressInfo afresh in their refresh() and keep no
 * progress data of their own. The spinner refreshes at once on syncProgressInfoChanged; the dialog
 * also listens to the engine and goes through a RefreshTimer, since each of its refreshes asks for
 * the counts of the local data again. The view context is kept as a plain pointer and has to
 * outlive both widgets.
 */
#include "views/navigation_pane/impl/SyncProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "core/internationalization/Tr.h"
#include "core/prime/StringUtil.h"
#include "core/time/RefreshTimer.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/RoomSet.h"
#include "model_types/UserSet.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/progress_indicators/ProgressSpinner.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace navigation_pane_impl {

namespace sync_progress_texts {

// The Tr is built at the first call and kept for the process; text() is asked at each call rather
// than its result being stored. The four functions below work alike.
const QString& usersText() {
  static const Tr tr({.de = "Benutzer",
                      .en = "Users",
                      .es = "Usuarios",
                      .fr = "Utilisateurs",
                      .hu = "Felhasználók",
                      .ro = "Utilizatori",
                      .ru = "Пользователи",
                      .tr = "Kullanıcılar",
                      .uk = "Користувачі",
                      .zh = "用户"});
  return tr.text();
}

const QString& userPicturesText() {
  static const Tr tr({.de = "Benutzerbilder",
                      .en = "User Pictures",
                      .es = "Imágenes de usuario",
                      .fr = "Photos des utilisateurs",
                      .hu = "Felhasználói képek",
                      .ro = "Imagini utilizatori",
                      .ru = "Изображения пользователей",
                      .tr = "Kullanıcı resimleri",
                      .uk = "Зображення користувачів",
                      .zh = "用户头像"});
  return tr.text();
}

const QString& roomsText() {
  static const Tr tr({.de = "Räume",
                      .en = "Rooms",
                      .es = "Salas",
                      .fr = "Salons",
                      .hu = "Szobák",
                      .ro = "Camere",
                      .ru = "Комнаты",
                      .tr = "Odalar",
                      .uk = "Кімнати",
                      .zh = "房间"});
  return tr.text();
}

const QString& textMessagesText() {
  static const Tr tr({.de = "Textnachrichten",
                      .en = "Text Messages",
                      .es = "Mensajes de texto",
                      .fr = "Messages texte",
                      .hu = "Szöveges üzenetek",
                      .ro = "Mesaje text",
                      .ru = "Текстовые сообщения",
                      .tr = "Metin mesajları",
                      .uk = "Текстові повідомлення",
                      .zh = "文本消息"});
  return tr.text();
}

const QString& attachmentsText() {
  static const Tr tr({.de = "Anhänge",
                      .en = "Attachments",
                      .es = "Adjuntos",
                      .fr = "Pièces jointes",
                      .hu = "Mellékletek",
                      .ro = "Atașamente",
                      .ru = "Вложения",
                      .tr = "Ekler",
                      .uk = "Вкладення",
                      .zh = "附件"});
  return tr.text();
}

}  // namespace sync_progress_texts

SyncProgressSpinner::SyncProgressSpinner(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  m_spinner = new ProgressSpinner(this);
  const DpiInfo dpi(this);
  // With the margin of 4 on each side, 22 leaves 14 dip for the ring.
  setFixedSize(dpi.dipToLogicalSize(22, 22));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(4));
  layout->addWidget(m_spinner);
  setCursor(Qt::PointingHandCursor);
  m_spinner->setProgressBarStyle(ProgressSpinner::RingProgressBar);
  connect(viewContext->controller(), &Controller::syncProgressInfoChanged, this, &SyncProgressSpinner::refresh);
  auto* clickWatcher = new MouseClickWatcher(this);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, [viewContext] { SyncProgressDialog::popup(viewContext); });
  // Sets the first state: without a running synchronisation the spinner has to hide before its
  // parent shows it.
  refresh();
}

void SyncProgressSpinner::refresh() {
  const SyncProgressInfo& info = m_viewContext->controller()->syncProgressInfo();
  // A fraction becomes a percentage here: 0.25 gives 25.
  m_spinner->setProgressPercentage(info.progress() * 100);
  // Hiding also takes away the click target, so the dialog cannot be opened from here once the run
  // is over.
  setVisible(info.isInProgress());
}

void SyncProgressDialog::popup(ViewContext* viewContext) {
  // Built anew at each call, before the popup sees it; its parent is the host widget the view
  // context names for popups.
  auto* dialog = new SyncProgressDialog(viewContext);
  ToolWidgetPopup(viewContext, QStringLiteral("SyncProgressDialog")).popUp(dialog);
}

SyncProgressDialog::SyncProgressDialog(ViewContext* viewContext)
    : QWidget(viewContext->hostWidgetForPopupIn()), m_viewContext(viewContext) {
  m_progressLabel = new QLabel(this);
  m_progressLabel->setWordWrap(true);
  m_progressBar = new QProgressBar(this);
  m_progressBar->setTextVisible(false);
  m_progressBar->setMaximumHeight(DpiInfo(this).dipToLogicalY(6));
  m_statisticsLabel = new QLabel(this);
  m_statisticsLabel->setWordWrap(true);
  m_refreshTimer = new RefreshTimer(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_progressLabel);
  layout->addWidget(m_progressBar);
  layout->addWidget(m_statisticsLabel);
  // Both sources below start the timer and neither calls refresh() directly, so the work hangs on
  // the timeout and not on the number of events a synchronisation sends.
  connect(m_refreshTimer, &RefreshTimer::timeout, this, &SyncProgressDialog::refresh);
  connect(viewContext->model()->engine(), &Engine::engineEvent, m_refreshTimer, &RefreshTimer::start);
  connect(viewContext->controller(), &Controller::syncProgressInfoChanged, m_refreshTimer, &RefreshTimer::start);
  // The first fill does not wait for the timer, so the dialog has its texts before it is popped up
  // and its size hint can count them in.
  refresh();
}

void SyncProgressDialog::refresh() {
  const SyncProgressInfo& info = m_viewContext->controller()->syncProgressInfo();
  // Outside a run just the statistics remain visible.
  m_progressLabel->setVisible(info.isInProgress());
  m_progressBar->setVisible(info.isInProgress());
  if (info.isInProgress()) {
    m_progressLabel->setText(info.displayText());
    // The bar keeps Qt's default range of 0 to 100. The cast cuts off the fraction: 0.999 gives
    // 99, and 100 comes only at 1.
    m_progressBar->setValue(int(info.progress() * 100));
  } else {
    m_progressLabel->clear();
    m_progressBar->setValue(0);
  }
  m_statisticsLabel->setText(createHtml());
}

QString SyncProgressDialog::createHtml() const {
  Engine* engine = m_viewContext->model()->engine();
  // The order here is the order of the table's rows; a further count needs just one more pair.
  const QList<std::pair<QString, qint64>> rows{
      {sync_progress_texts::usersText(), engine->userEngine()->allUsers().size()},
      {sync_progress_texts::userPicturesText(), engine->userPictureEngine()->userPictureCount()},
      {sync_progress_texts::roomsText(), engine->roomEngine()->allRooms().size()},
      {sync_progress_texts::textMessagesText(), engine->textMessageEngine()->textMessageCount()},
      {sync_progress_texts::attachmentsText(), engine->attachmentEngine()->attachmentCount()},
  };
  QString html = QStringLiteral("<table cellpadding=\"4\">");
  // The counts are plain digits without group separators: 12345 stays 12345. The label tells from
  // the tags that the text is rich.
  for (const auto& [label, count] : rows)
    html += QStringLiteral("<tr><td>") + label + QStringLiteral(":</td><td>") + QString::number(count) +
            QStringLiteral("</td></tr>");
  return html + QStringLiteral("</table>");
}

QSize SyncProgressDialog::sizeHint() const {
  QSize size = QWidget::sizeHint();
  // A floor for the width alone: at a scale of 1 a hint of 150 becomes 190 and one of 240 stays.
  size.setWidth(qMax(size.width(), DpiInfo(this).dipToLogicalX(190)));
  return size;
}

}  // namespace navigation_pane_impl
