#include "views/select_rooms_widget/SelectRoomsDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/StringUtil.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "views/select_rooms_widget/impl/Msg.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

SelectRoomsDialog* SelectRoomsDialog::popup(ViewContext* context) {
  const ToolWidgetPopup popup(
      context, ToolWidgetPopup::signatureNameOf<SelectRoomsDialog>(ToolWidgetPopup::PopupAnswers::TheClass));
  auto* dialog = new SelectRoomsDialog(context, popup.host());
  popup.popUp(dialog);
  return dialog;
}

void SelectRoomsDialog::popupForSelection(ViewContext* context, const FlatSet<qint64>& selectedRoomIds,
                                          QObject* receiver, std::function<void(const FlatSet<qint64>&)> onAccepted) {
  SelectRoomsDialog* dialog = popup(context);
  dialog->selectRoomsWidget()->setRoomsSelected(selectedRoomIds);
  // The receiver bounds the connection, so a host that went away is never called back.
  connect(dialog, &SelectRoomsDialog::accepted, receiver, [dialog, onAccepted = std::move(onAccepted)] {
    onAccepted(dialog->selectRoomsWidget()->selectedRoomIds());
  });
}

SelectRoomsDialog::SelectRoomsDialog(ViewContext* context, QWidget* parent)
    : QWidget(parent),
      m_selectRoomsWidget(SelectRoomsWidget::createImpl(context, this)),
      m_okButton(new MButton(TrCommon::ok(), this)),
      m_cancelButton(new MButton(TrCommon::cancel(), this)) {
  updateWindowTitle();
  connect(m_selectRoomsWidget, &SelectRoomsWidget::selectedRoomIdsChanged, this,
          &SelectRoomsDialog::updateWindowTitle);
  connect(m_okButton, &QAbstractButton::clicked, this, [this] {
    emit accepted();
    deleteLater();
  });
  connect(m_cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_selectRoomsWidget);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_okButton);
  buttons->addWidget(m_cancelButton);
  layout->addLayout(buttons);
}

void SelectRoomsDialog::setControlsVisible(bool visible) {
  m_okButton->setVisible(visible);
  m_cancelButton->setVisible(visible);
}

void SelectRoomsDialog::updateWindowTitle() {
  namespace msg = select_rooms_widget_impl;
  const qsizetype count = m_selectRoomsWidget->selectedRoomIds().size();
  if (count == 0) {
    setWindowTitle(msg::Msg::noFilterByRoom());
    return;
  }
  setWindowTitle((count == 1 ? msg::Msg::filterByOneRoom() : msg::Msg::filterByRooms()).arg(count));
}

#include "views/select_rooms_widget/moc_SelectRoomsDialog.cpp"
