#pragma once
// Opens the files of one room's attachments when the user asks: executables only after a
// confirmation, videos in a window of their own, what the viewer shows in an overlay of the main
// window, and anything else with the system's default application.
#include <QDialog>
#include <QObject>

#include "widgets/mmenu/MMenu.h"

class AttachmentDownloadTask;
class FileViewer;
class ModelEvent;
class ViewContext;

namespace room_widget_impl {

class OpenAttachmentFileRoutine : public QObject {
  Q_OBJECT

 public:
  OpenAttachmentFileRoutine(qint64 roomId, ViewContext* viewContext, QObject* parent);

 public slots:
  void onModelEvent(const ModelEvent& event);
  void onOpenAttachmentFileRequested(const AttachmentDownloadTask& task);

 private:
  void showVideo(FileViewer* viewer, const QString& path);

  qint64 m_roomId;
  ViewContext* m_viewContext;
};

class RunExecutableConfirmationBox : public MMenu {
 public:
  RunExecutableConfirmationBox(const QString& filePathName, QWidget* parent);

  MAction* yesAction() const { return m_yes; }
  MAction* cancelAction() const { return m_cancel; }

 private:
  MAction* m_yes;
  MAction* m_cancel;
};

class VideoViewDialog : public QDialog {
 public:
  explicit VideoViewDialog(FileViewer* viewer);

  FileViewer* viewer() const { return m_viewer; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  FileViewer* m_viewer;
};

}  // namespace room_widget_impl
