#pragma once
// The action both hosts of the user search add to every found user: opens a read-only overview
// of the user's profile as the search cache knows it.
#include <QPointer>
#include <QWidget>

#include "widgets/maction/MAction.h"

class ViewContext;

class ShowFoundUserProfileAction : public MAction {
  Q_OBJECT

 public:
  // The host is the window the overview lies over; it may go before the action does.
  ShowFoundUserProfileAction(qint64 userId, ViewContext* viewContext, QWidget* hostWidget, QObject* parent = nullptr);

  qint64 userId() const { return m_userId; }
  void onTriggered();

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
  QPointer<QWidget> m_hostWidget;
};
