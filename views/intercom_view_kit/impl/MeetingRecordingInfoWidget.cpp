/*
 * Keeps three stacked labels in step with the view context's recorder and decides when the block
 * is visible. Each state change runs refresh(), which either starts a blank display for this room
 * or shows a stored failure, or hides the widget. Progress reports are connected just while this
 * room records. m_failureText carries a failure from one signal to the next: onRecordingFailed()
 * sets it and the next recording of this room clears it.
 */
#include "views/intercom_view_kit/impl/MeetingRecordingInfoWidget.h"

#include <QVBoxLayout>

#include "core/misc/DataSizeFormatter.h"
#include "core/time/TimeUtil.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "views/intercom_view_kit/impl/IntercomMsg.h"
#include "views/meeting_recorder/MeetingRecorder.h"
#include "widgets/mlabel/MLabel.h"

namespace intercom_view_kit_impl {

MeetingRecordingInfoWidget::MeetingRecordingInfoWidget(qint64 roomId, ViewContext* context, QWidget* parent)
    : QWidget(parent),
      m_roomId(roomId),
      m_context(context),
      m_titleLabel(new MLabel(this)),
      m_fileLabel(new MLabel(this)),
      m_progressLabel(new MLabel(this)) {
  showTitle();
  for (MLabel* label : {m_titleLabel, m_fileLabel, m_progressLabel}) label->setTextElidingEnabled(true);
  FontUtil::stepFontSize(-1, m_fileLabel);
  FontUtil::stepFontSize(-1, m_progressLabel);

  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(10), dpi.dipToLogicalY(5), dpi.dipToLogicalX(10), dpi.dipToLogicalY(5));
  layout->setSpacing(0);
  layout->addWidget(m_titleLabel);
  layout->addWidget(m_fileLabel);
  layout->addWidget(m_progressLabel, 0, Qt::AlignTop);

  MeetingRecorder* recorder = MeetingRecorder::instance(context);
  connect(recorder, &MeetingRecorder::stateChanged, this, &MeetingRecordingInfoWidget::refresh);
  connect(recorder, &MeetingRecorder::recordingFailed, this, &MeetingRecordingInfoWidget::onRecordingFailed);
  // A widget created in the middle of a recording gets no stateChanged for its start, so the
  // present state is read once here.
  refresh();
}

// Resets text and colour together, because a failure replaces both on this same label.
void MeetingRecordingInfoWidget::showTitle() {
  m_titleLabel->setText(Msg::meetingRecordingInProgress() + QChar(0x2026));
  m_titleLabel->setTextColor(MPalette::instance(this)->link());
}

void MeetingRecordingInfoWidget::refresh() {
  MeetingRecorder* recorder = MeetingRecorder::instance(m_context);
  if (recorder->recordingRoomId() == m_roomId && recorder->state() == MeetingRecorder::Recording) {
    m_failureText.clear();
    showTitle();
    // Blank until the first progress report, so the previous recording's file and time do not
    // appear under the new title.
    m_fileLabel->setText(QString());
    m_progressLabel->setText(QString());
    // refresh() can run several times during one recording; without UniqueConnection each run
    // would add another call per report.
    connect(recorder, &MeetingRecorder::recordingProgressUpdated, this,
            &MeetingRecordingInfoWidget::onRecordingProgressInfoUpdated, Qt::UniqueConnection);
    show();
    return;
  }
  disconnect(recorder, &MeetingRecorder::recordingProgressUpdated, this,
             &MeetingRecordingInfoWidget::onRecordingProgressInfoUpdated);
  // The labels keep their last text here; only a stored failure keeps the block on screen.
  setVisible(!m_failureText.isEmpty());
}

void MeetingRecordingInfoWidget::onRecordingProgressInfoUpdated(const RecordingProgressInfo& info) {
  // isHidden() is about this widget's own hide, so labels still update while just a parent is
  // invisible.
  if (isHidden()) return;
  const QString& path = info.filePathName();
  // Without a slash lastIndexOf() gives -1, so mid(0) keeps the whole name; "a/b.mp4" becomes
  // "b.mp4".
  m_fileLabel->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
  m_progressLabel->setText(TimeUtil::formatDuration(info.durationMs(), QStringLiteral("hh:mm:ss")) +
                           QStringLiteral(" (") + DataSizeFormatter::format(info.fileSize()) + QLatin1Char(')'));
}

// The file and the time reached stay beside the failure, so the user knows what was kept.
void MeetingRecordingInfoWidget::onRecordingFailed(qint64 roomId, const QString& text) {
  if (roomId != m_roomId || text.isEmpty()) return;
  // Must be set before refresh(), which decides the visibility from it.
  m_failureText = text;
  m_titleLabel->setText(text);
  m_titleLabel->setTextColor(MPalette::instance(this)->red());
  refresh();
}

}  // namespace intercom_view_kit_impl

#include "views/intercom_view_kit/impl/moc_MeetingRecordingInfoWidget.cpp"
