#pragma once
// The embeddable search of the server's users by a phrase: a caption, a search field and the
// list of users the server found, each with its thumbnail, display name and user name and the
// buttons of the actions its host supplies for that user (createUserActionsRequested). The
// widget itself knows no action.
#include <QList>
#include <QWidget>

class QAction;
class ViewContext;

class FindUserWidget : public QWidget {
  Q_OBJECT

 public:
  static FindUserWidget* createImpl(ViewContext* viewContext, QWidget* parent = nullptr);

 signals:
  // Once for every row being built; a receiver appends that user's actions before it returns.
  // The row's buttons take the actions over and delete them with the row.
  void createUserActionsRequested(qint64 userId, QList<QAction*>* out);

 protected:
  explicit FindUserWidget(QWidget* parent) : QWidget(parent) {}
};
