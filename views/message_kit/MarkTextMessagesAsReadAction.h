#pragma once
// Marking every unread message of one room, or of all rooms, as read: the menu action of the
// unread-count buttons and the small progress window that walks through the rooms one per timer
// turn, so the user interface stays responsive while many rooms are marked. GUI thread only.
#include <QList>
#include <QWidget>

#include "widgets/maction/MAction.h"

class QLabel;
class QProgressBar;
class ViewContext;

namespace text_message_view_kit {

class MarkTextMessagesAsReadAction : public MAction {
  Q_OBJECT

 public:
  // Room id -1: every room with unread messages. The text is set once, here.
  MarkTextMessagesAsReadAction(long long roomId, ViewContext* context, QObject* parent);

  qint64 roomId() const { return m_roomId; }

 private slots:
  void onConfirmed();

 private:
  qint64 m_roomId;
  ViewContext* m_viewContext;
};

}  // namespace text_message_view_kit

class MarkTextMessagesAsReadProgressDialog : public QWidget {
  Q_OBJECT

 public:
  // At most one per profile: while one is shown, a new request raises it and is dropped.
  static void popup(const QList<qint64>& roomIds, ViewContext* context);

  MarkTextMessagesAsReadProgressDialog(const QList<qint64>& roomIds, ViewContext* context);

  const QList<qint64>& roomIdsQueue() const { return m_roomIdsQueue; }
  QLabel* label() const { return m_label; }
  QProgressBar* progressBar() const { return m_progressBar; }
  QSize sizeHint() const override;

 public slots:
  void processNextRoom();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QList<qint64> m_roomIdsQueue;
  ViewContext* m_viewContext;
  QLabel* m_label;
  QProgressBar* m_progressBar;
};
