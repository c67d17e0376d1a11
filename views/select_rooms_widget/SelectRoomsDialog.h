#pragma once
// The room selection in a tool window with OK and Cancel, titled with the number of rooms
// selected. One per profile: a second popup() raises the shown one and the new dialog goes on the
// next turn of the event loop.
#include <QWidget>

#include <functional>

#include "core/prime/FlatSet.h"

class MButton;
class SelectRoomsWidget;
class ViewContext;

class SelectRoomsDialog : public QWidget {
  Q_OBJECT

 public:
  // Shown at once; the host then configures selectRoomsWidget() and connects to it.
  static SelectRoomsDialog* popup(ViewContext* context);

  // Opens the dialog with those rooms ticked; onAccepted receives the ticked rooms when the user
  // confirms with OK, unless receiver is gone by then. For hosts that only want the outcome.
  static void popupForSelection(ViewContext* context, const FlatSet<qint64>& selectedRoomIds, QObject* receiver,
                                std::function<void(const FlatSet<qint64>&)> onAccepted);

  SelectRoomsDialog(ViewContext* context, QWidget* parent);

  SelectRoomsWidget* selectRoomsWidget() const { return m_selectRoomsWidget; }
  MButton* okButton() const { return m_okButton; }
  MButton* cancelButton() const { return m_cancelButton; }
  // Both buttons; shown at start.
  void setControlsVisible(bool visible);

 signals:
  void accepted();

 public slots:
  void updateWindowTitle();

 private:
  SelectRoomsWidget* m_selectRoomsWidget;
  MButton* m_okButton;
  MButton* m_cancelButton;
};
