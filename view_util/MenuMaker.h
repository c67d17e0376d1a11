#pragma once
// Makes the context menus and menu panes of one profile (the shell implements it): each call
// builds a fresh menu for the given ids and pops it up where ViewContext::hostWidgetForPopupIn()
// says.
#include <QObject>
#include <QtGlobal>

class MenuMaker : public QObject {
 public:
  explicit MenuMaker(QObject* parent) : QObject(parent) {}
  ~MenuMaker() override;

  virtual void popupMainContextMenu() = 0;
  virtual void popupUserContextMenu(qint64 userId) = 0;
  virtual void popupUserMenuPane(qint64 userId) = 0;
  virtual void popupRoomContextMenu(qint64 roomId) = 0;
  virtual void popupRoomMenuPane(qint64 roomId) = 0;
  virtual void popupUserInRoomContextMenu(qint64 userId, qint64 roomId) = 0;
  virtual void popupUserInRoomMenuPane(qint64 userId, qint64 roomId) = 0;
};
