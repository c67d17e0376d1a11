#include "view_util/MeetingDateTimeDurationDialog.h"

#include <QBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "network/Network.h"
#include "protocol/SetMeetingDateTimeDurationRequest.h"
#include "view_util/ViewContext.h"
#include "widgets/date_time_duration/DateTimeDurationWidget.h"
#include "widgets/mbutton/MButton.h"

namespace {

const QString& meetingDialogTitleText() {
  static const Tr tr({.de = "Besprechungszeit & Dauer",
                      .en = "Meeting time & Duration",
                      .es = "Hora y duración de la reunión",
                      .fr = "Heure et durée de la réunion",
                      .hu = "Az értekezlet időpontja és időtartama",
                      .ro = "Ora și durata întâlnirii",
                      .ru = "Время и продолжительность встречи",
                      .tr = "Toplantı saati ve süresi",
                      .uk = "Час і тривалість зустрічі",
                      .zh = "会议时间和时长"});
  return tr.text();
}

const QString& meetingDialogNowText() {
  static const Tr tr({.de = "Jetzt",
                      .en = "Now",
                      .es = "Ahora",
                      .fr = "Maintenant",
                      .hu = "Most",
                      .ro = "Acum",
                      .ru = "Сейчас",
                      .tr = "Şimdi",
                      .uk = "Зараз",
                      .zh = "现在"});
  return tr.text();
}

const QString& meetingDialogRevertText() {
  static const Tr tr({.de = "Zurücksetzen",
                      .en = "Revert",
                      .es = "Revertir",
                      .fr = "Rétablir",
                      .hu = "Visszaállítás",
                      .ro = "Revino",
                      .ru = "Вернуть",
                      .tr = "Geri al",
                      .uk = "Повернути",
                      .zh = "还原"});
  return tr.text();
}

}  // namespace

MeetingDateTimeDurationDialog::MeetingDateTimeDurationDialog(const DateTimeDuration& value, QWidget* parent)
    : QWidget(parent), m_givenValue(value) {
  init();
}

MeetingDateTimeDurationDialog::MeetingDateTimeDurationDialog(ViewContext* viewContext, qint64 textMessageId,
                                                             QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_textMessageId(textMessageId) {
  init();
}

void MeetingDateTimeDurationDialog::init() {
  setWindowTitle(meetingDialogTitleText());
  m_editor = new DateTimeDurationWidget(this);
  m_editor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_applyButton = new MButton(TrCommon::apply(), this);
  m_nowButton = new MButton(meetingDialogNowText(), this);
  m_revertButton = new MButton(meetingDialogRevertText(), this);

  const DpiInfo dpiInfo(this);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setSpacing(dpiInfo.dipToLogicalY(8));
  layout->addStretch();
  layout->addWidget(m_editor);
  layout->addStretch();
  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(dpiInfo.dipToLogicalX(12));
  buttons->addWidget(m_applyButton);
  buttons->addWidget(m_nowButton);
  buttons->addWidget(m_revertButton);
  layout->addLayout(buttons);

  if (m_viewContext) {
    connect(m_viewContext->model()->engine(), &Engine::engineEvent, this,
            &MeetingDateTimeDurationDialog::onEngineEvent);
  }
  connect(m_editor, &DateTimeDurationWidget::changed, this, &MeetingDateTimeDurationDialog::adjustControls);
  connect(m_revertButton, &MButton::clicked, this, &MeetingDateTimeDurationDialog::reset);
  connect(m_applyButton, &MButton::clicked, this, &MeetingDateTimeDurationDialog::onApplyButtonClicked);
  connect(m_nowButton, &MButton::clicked, this, &MeetingDateTimeDurationDialog::onNowButtonClicked);
  reset();
  adjustControls();
}

DateTimeDuration MeetingDateTimeDurationDialog::newDateTimeDuration() const {
  const QTime duration = m_editor->duration();
  return DateTimeDuration(m_editor->dateAndTime().toMSecsSinceEpoch(),
                          duration.isNull() ? 0 : duration.msecsSinceStartOfDay());
}

DateTimeDuration MeetingDateTimeDurationDialog::currentDateTimeDuration() const {
  if (!m_viewContext) return m_givenValue;
  const TextMessage textMessage =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_textMessageId);
  if (textMessage.isNull() || textMessage.textMessageType() != TextMessageType::Meeting) return DateTimeDuration();
  return textMessage.properties().dateTimeDuration();
}

void MeetingDateTimeDurationDialog::reset() {
  const DateTimeDuration current = currentDateTimeDuration();
  m_editor->setDateAndTime(current.dateTime());
  m_editor->setDuration(QTime::fromMSecsSinceStartOfDay(int(current.durationMillis())));
}

void MeetingDateTimeDurationDialog::adjustControls() {
  m_revertButton->setEnabled(currentDateTimeDuration() != newDateTimeDuration());
}

void MeetingDateTimeDurationDialog::onNowButtonClicked() {
  QDateTime now = QDateTime::currentDateTime();
  now.setTime(QTime(now.time().hour(), now.time().minute()));
  m_editor->setDateAndTime(now);
}

void MeetingDateTimeDurationDialog::onApplyButtonClicked() {
  deleteLater();
  if (!m_viewContext) {
    emit accepted();
    return;
  }
  const DateTimeDuration value = newDateTimeDuration();
  if (value == currentDateTimeDuration()) return;
  // The view context, not the dialog, is the request's source: the dialog is gone before the
  // request's watcher is announced, and a watcher whose source is gone shows no error.
  m_viewContext->network()->sendUserTriggeredRequest(
      SetMeetingDateTimeDurationRequest(Request::nextRequestId(), m_textMessageId, value), m_viewContext);
}

void MeetingDateTimeDurationDialog::onEngineEvent(const EngineEvent& event) {
  if (m_textMessageId == -1) return;
  if (event.type() == EngineEventType::TextMessageDeleted) {
    if (static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().textMessageId() == m_textMessageId) {
      refreshFromModel();
    }
  } else if (event.type() == EngineEventType::TextMessagesUpdated) {
    const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event);
    if (updated.oldTextMessages().containsByTextMessageId(m_textMessageId)) refreshFromModel();
  }
}

void MeetingDateTimeDurationDialog::refreshFromModel() {
  if (currentDateTimeDuration().isNull()) {
    deleteLater();
    return;
  }
  adjustControls();
}

#include "view_util/moc_MeetingDateTimeDurationDialog.cpp"
