#pragma once
// A window that shows, as coloured lines, every log event that passes the logger's severity and
// filter while it runs; Start, Stop and Clear in its tool bar. Events of other threads arrive
// through the GUI thread's event queue. It follows new lines while scrolled to the bottom and
// stays put while the user reads further up. Lines stay until Clear.
#include <QWidget>

class LogEvent;
class QAction;
class QTextBrowser;
class QToolBar;

class LogViewerWidget : public QWidget {
  Q_OBJECT

 public:
  // Running from the start.
  explicit LogViewerWidget(QWidget* parent = nullptr);
  ~LogViewerWidget() override;

  QSize sizeHint() const override;

  QTextBrowser* browser() const { return m_browser; }
  QAction* startAction() const { return m_startAction; }
  QAction* stopAction() const { return m_stopAction; }
  QAction* clearAction() const { return m_clearAction; }

 public slots:
  void start();
  void stop();
  void clear();

 private slots:
  void onLogEvent(const LogEvent& event);

 private:
  QAction* m_startAction;
  QAction* m_stopAction;
  QAction* m_clearAction;
  QToolBar* m_toolBar;
  QTextBrowser* m_browser;
};
