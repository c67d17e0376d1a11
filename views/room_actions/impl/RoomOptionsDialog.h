#pragma once
// The dialog in which a moderator sets a group chat's three membership switches. Each switch shows
// the stored value, asks the server to change it on a click and moves its mark only once the
// server has accepted (or the stored room changes).
#include <QWidget>

#include "widgets/mcheck_box/MCheckBox.h"

class Request;
class RoomProperties;
class RoomWatcher;
class ViewContext;

namespace room_actions_impl {

class RoomToggle : public MCheckBox {
  Q_OBJECT

 public:
  void refresh();

 protected:
  RoomToggle(const QString& text, qint64 roomId, ViewContext* viewContext, QWidget* parent);
  // Call at the end of the subclass constructor, when the flag and request are known.
  void init();

  virtual bool flagOf(const RoomProperties& properties) const = 0;
  virtual void sendRequest(bool wanted) = 0;
  // Sends the request as the user's and moves the mark to the wanted value on a successful answer.
  void send(const Request& request, bool wanted);

  qint64 roomId() const { return m_roomId; }
  ViewContext* viewContext() const { return m_viewContext; }

 protected slots:
  void onClicked() override;

 private:
  ViewContext* m_viewContext;
  qint64 m_roomId;
  RoomWatcher* m_roomWatcher = nullptr;
};

class AutoAddNewUsersToRoomToggle : public RoomToggle {
 public:
  AutoAddNewUsersToRoomToggle(qint64 roomId, ViewContext* viewContext, QWidget* parent);

 protected:
  bool flagOf(const RoomProperties& properties) const override;
  void sendRequest(bool wanted) override;
};

class CanUsersSelfAddToRoomToggle : public RoomToggle {
 public:
  CanUsersSelfAddToRoomToggle(qint64 roomId, ViewContext* viewContext, QWidget* parent);

 protected:
  bool flagOf(const RoomProperties& properties) const override;
  void sendRequest(bool wanted) override;
};

class CanUsersSelfRemoveFromRoomToggle : public RoomToggle {
 public:
  CanUsersSelfRemoveFromRoomToggle(qint64 roomId, ViewContext* viewContext, QWidget* parent);

 protected:
  bool flagOf(const RoomProperties& properties) const override;
  void sendRequest(bool wanted) override;
};

class RoomOptionsDialog : public QWidget {
 public:
  // One per user, room and profile: a second one raises the first.
  static void popup(qint64 roomId, ViewContext* viewContext);

  RoomOptionsDialog(qint64 roomId, ViewContext* viewContext);

  AutoAddNewUsersToRoomToggle* autoAddToggle() const { return m_autoAdd; }
  CanUsersSelfAddToRoomToggle* selfAddToggle() const { return m_selfAdd; }
  CanUsersSelfRemoveFromRoomToggle* selfRemoveToggle() const { return m_selfRemove; }

 private:
  AutoAddNewUsersToRoomToggle* m_autoAdd;
  CanUsersSelfAddToRoomToggle* m_selfAdd;
  CanUsersSelfRemoveFromRoomToggle* m_selfRemove;
};

}  // namespace room_actions_impl
