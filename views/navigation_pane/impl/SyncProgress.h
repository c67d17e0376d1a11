#pragma once
// The synchronisation after each login: a small spinner in the my-user pane, shown only while it
// runs, and on a click the dialog with the progress and the counts of the local data.
#include <QWidget>

class ProgressSpinner;
class QLabel;
class QProgressBar;
class RefreshTimer;
class ViewContext;

namespace navigation_pane_impl {

class SyncProgressSpinner : public QWidget {
 public:
  SyncProgressSpinner(ViewContext* viewContext, QWidget* parent);

  ProgressSpinner* spinner() const { return m_spinner; }
  void refresh();

 private:
  ViewContext* m_viewContext;
  ProgressSpinner* m_spinner;
};

class SyncProgressDialog : public QWidget {
 public:
  // At most one per profile: a second popup raises the one shown.
  static void popup(ViewContext* viewContext);

  explicit SyncProgressDialog(ViewContext* viewContext);

  QLabel* progressLabel() const { return m_progressLabel; }
  QProgressBar* progressBar() const { return m_progressBar; }
  QLabel* statisticsLabel() const { return m_statisticsLabel; }
  void refresh();
  QString createHtml() const;
  QSize sizeHint() const override;

 private:
  ViewContext* m_viewContext;
  QLabel* m_progressLabel;
  QProgressBar* m_progressBar;
  QLabel* m_statisticsLabel;
  RefreshTimer* m_refreshTimer;
};

}  // namespace navigation_pane_impl
