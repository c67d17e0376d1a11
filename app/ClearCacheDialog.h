#pragma once
// Deletes everything under the cache root (every profile's local database) when the user presses
// "Start", listing each entry with its result. The process runs it before any profile is open.
#include <QDialog>

class QPushButton;
class QTextBrowser;
class QUrl;

class ClearCacheDialog : public QDialog {
  Q_OBJECT

 public:
  ClearCacheDialog();

  // Removes the contents of the folder, not the folder itself. A symbolic link is removed as a
  // link and never followed, so nothing outside the folder is touched.
  void recursiveDelete(const QString& path);
  void addLineToLog(const QString& html);

  QTextBrowser* logBrowser() const { return m_textBrowser; }
  QPushButton* startButton() const { return m_startButton; }
  QPushButton* closeButton() const { return m_closeButton; }

 public slots:
  void clearCacheFolder();
  void onAnchorClicked(const QUrl& url);

 private:
  void logRemoval(const QString& entryPath, bool isRemoved);

  QTextBrowser* m_textBrowser = nullptr;
  QPushButton* m_startButton = nullptr;
  QPushButton* m_closeButton = nullptr;
};
