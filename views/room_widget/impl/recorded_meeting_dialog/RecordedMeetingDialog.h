#pragma once
// Tells the user where a meeting of a room was recorded and offers what to do with the file: send
// it to the recorded room or to another one, play it, show it in its folder, or delete it.
#include <QWidget>

class MButton;
class QLabel;
class ViewContext;

namespace room_widget_impl {

class RecordedMeetingDialog : public QWidget {
  Q_OBJECT

 public:
  // One tool widget per profile and room.
  static void popup(qint64 roomId, const QString& filePath, ViewContext* viewContext);

  RecordedMeetingDialog(qint64 roomId, const QString& filePath, ViewContext* viewContext, QWidget* parent);

  qint64 roomId() const { return m_roomId; }
  const QString& filePath() const { return m_filePath; }
  QLabel* infoLabel() const { return m_infoLabel; }
  MButton* sendToRecordedRoomButton() const { return m_sendToRecordedRoomBtn; }
  MButton* sendToOtherRoomButton() const { return m_sendToOtherRoomBtn; }
  MButton* openWithDefaultPlayerButton() const { return m_openWithDefaultPlayerBtn; }
  MButton* showInFolderButton() const { return m_showInFolderBtn; }
  MButton* deleteRecordButton() const { return m_deleteRecordBtn; }

 public slots:
  void onSendToRecordedRoomBtnClicked();
  void onSendToOtherRoomBtnClicked();
  void onOpenRecordWithDefaultPlayerBtnClicked();
  void onShowRecordInFolderBtnClicked();
  void onDeleteRecordBtnClicked();
  void sendRecordToRoom(qint64 roomId);
  void sendRecordToRoomConfirmed(qint64 roomId);
  void deleteRecord();
  // False (after telling the user) when the file is gone.
  bool checkRecordingFileExists();

 private:
  void createControls();
  void layoutControls();
  MButton* createButton(const QString& text, void (RecordedMeetingDialog::*slot)());

  qint64 m_roomId;
  QString m_filePath;
  ViewContext* m_viewContext;
  QLabel* m_infoLabel = nullptr;
  QLabel* m_sendToRoomLabel = nullptr;
  MButton* m_sendToRecordedRoomBtn = nullptr;
  MButton* m_sendToOtherRoomBtn = nullptr;
  MButton* m_openWithDefaultPlayerBtn = nullptr;
  MButton* m_showInFolderBtn = nullptr;
  MButton* m_deleteRecordBtn = nullptr;
};

}  // namespace room_widget_impl
