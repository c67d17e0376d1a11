#pragma once
// The recording block of a room's intercom tool bar: a title, the file being written and the time
// recorded with the file's size. Shown while the view context's recorder records this room, and
// after a recording of this room failed, with the failure in place of the title, until the next
// recording starts.
#include <QString>
#include <QWidget>

class MLabel;
class RecordingProgressInfo;
class ViewContext;

namespace intercom_view_kit_impl {

class MeetingRecordingInfoWidget : public QWidget {
  Q_OBJECT

 public:
  MeetingRecordingInfoWidget(qint64 roomId, ViewContext* context, QWidget* parent);

  MLabel* titleLabel() const { return m_titleLabel; }
  MLabel* fileLabel() const { return m_fileLabel; }
  MLabel* progressLabel() const { return m_progressLabel; }

 public slots:
  void refresh();
  void onRecordingProgressInfoUpdated(const RecordingProgressInfo& info);

 private:
  void onRecordingFailed(qint64 roomId, const QString& text);
  void showTitle();

  qint64 m_roomId;
  ViewContext* m_context;
  MLabel* m_titleLabel;
  MLabel* m_fileLabel;
  MLabel* m_progressLabel;
  QString m_failureText;
};

}  // namespace intercom_view_kit_impl
