/*
 * Runs the part of an options window that doesn't depend on the type of its options: its place in
 * a tool widget, its layout and its traffic with the server. The derived constructor has to call
 * addControlsUnder() before it shows or loads anything, because the bar and the test link are
 * created there. After that, an answer or an announcement first goes through a virtual hook that
 * stores the options and then through showCurrentOptions(). The handlers set the bar and the link
 * to opposite states: the bar is on with unsaved edits, the link without them.
 */
#include "views/admin_actions/impl/AdminOptionsWindow.h"

#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/Response.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/OptionsButtonBar.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

void AdminOptionsWindowBase::popupInToolWidget(ViewContext* viewContext, const AdminOptionsToolWidgetSetUp& setUp,
                                               const std::function<QWidget*(QWidget* parent)>& makeWindow) {
  ToolWidgetPopup popup(viewContext, setUp.keyName);
  if (setUp.overHostWindow) popup.over(popup.host()->window());
  popup.inToolWindowInSplitViewMode();
  const ToolWidgetPopup::SetUp titled = [&setUp](ToolWidget* toolWidget) {
    if (!setUp.title.isEmpty()) toolWidget->setWindowTitle(setUp.title);
  };
  // The scroll area and the window in it need the tool widget as parent, so they are made in a
  // callback that receives it. Without a scroll area the window is made beforehand under the host.
  if (setUp.inScrollArea) {
    popup.popUpMaking(
        [&makeWindow](ToolWidget* toolWidget) { return new MScrollArea(makeWindow(toolWidget), toolWidget); }, titled);
  } else {
    popup.popUp(makeWindow(popup.host()), titled);
  }
}

// Loads and shows nothing yet: the hooks are pure virtual here and can't be called until the
// derived part exists.
AdminOptionsWindowBase::AdminOptionsWindowBase(ViewContext* viewContext, QWidget* parent,
                                               const AdminOptionsWindowLook& look, NetworkMessageType answerType,
                                               NetworkMessageType changedEventType)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_look(look),
      m_answerType(answerType),
      m_changedEventType(changedEventType) {}

void AdminOptionsWindowBase::addControlsUnder(QWidget* form) {
  m_buttonBar = new OptionsButtonBar(this);
  // In the other arrangements m_testLink stays null, hence the null checks wherever its state is
  // set.
  if (m_look.arrangement == AdminOptionsWindowLook::Arrangement::FormOverBarAndTestLink) {
    m_testLink = new MLabel(m_look.testLinkText, this);
    m_testLink->setClickable(true);
  }
  connect(m_viewContext->network(), &Network::networkMessage, this, &AdminOptionsWindowBase::onNetworkMessage);
  connect(m_buttonBar, &OptionsButtonBar::applyRequired, this, &AdminOptionsWindowBase::saveOnServer);
  connect(m_buttonBar, &OptionsButtonBar::revertRequired, this, &AdminOptionsWindowBase::loadFromServer);
  arrange(form);
}

void AdminOptionsWindowBase::arrange(QWidget* form) {
  auto* layout = new QVBoxLayout(this);
  switch (m_look.arrangement) {
    case AdminOptionsWindowLook::Arrangement::FormOverBar:
      layout->addWidget(form);
      layout->addWidget(m_buttonBar);
      break;
    case AdminOptionsWindowLook::Arrangement::CentredFormOverBar:
      layout->setAlignment(Qt::AlignCenter);
      layout->addWidget(form);
      layout->addWidget(m_buttonBar);
      break;
    case AdminOptionsWindowLook::Arrangement::FormOverBarAndTestLink: {
      const DpiInfo dpi(this);
      layout->setContentsMargins(dpi.dipToLogicalX(5), dpi.dipToLogicalY(5), dpi.dipToLogicalX(5),
                                 dpi.dipToLogicalY(15));
      layout->setSpacing(0);
      layout->addWidget(form);
      layout->addSpacing(dpi.dipToLogicalY(5));
      layout->addWidget(m_buttonBar, 0, Qt::AlignHCenter);
      layout->addWidget(m_testLink, 0, Qt::AlignHCenter);
      layout->addStretch(m_look.trailingStretch);
      break;
    }
  }
}

void AdminOptionsWindowBase::showCurrentOptions() {
  // Loading reports its changes as edits: the bar and the link are set after it.
  loadCurrentOptionsIntoForm();
  m_buttonBar->setEnabled(false);
  if (m_testLink) m_testLink->setEnabled(true);
}

void AdminOptionsWindowBase::onFormEdited() {
  m_buttonBar->setEnabled(true);
  if (m_testLink) m_testLink->setEnabled(false);
}

void AdminOptionsWindowBase::sendLoadRequest(const Request& request) {
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(request, this);
  // With showsOnlyOwnAnswers off, the answer reaches the form through onNetworkMessage().
  // Connecting it here as well would load the form twice.
  if (watcher && m_look.showsOnlyOwnAnswers) {
    connect(watcher, &RequestWatcher::response, this, &AdminOptionsWindowBase::onLoadAnswered);
  }
}

void AdminOptionsWindowBase::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == m_changedEventType) {
    takeOptionsFromAnnouncement(message);
    showCurrentOptions();
  } else if (message.type() == m_answerType && !m_look.showsOnlyOwnAnswers) {
    // The equal type justifies the cast, so the answer type given to the constructor has to be
    // that of a Response.
    onLoadAnswered(static_cast<const Response&>(message));
  }
}

void AdminOptionsWindowBase::onLoadAnswered(const Response& response) {
  // The derived hook casts the answer to its own type without checking, so another type has to
  // stop here.
  if (response.type() != m_answerType) return;
  if (response.error().hasError()) return;
  takeOptionsFromAnswer(response);
  showCurrentOptions();
}

void AdminOptionsWindowBase::sendSaveRequest(const Request& request) {
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(request, this);
  if (watcher) connect(watcher, &RequestWatcher::response, this, &AdminOptionsWindowBase::onSaveAnswered);
}

// A refusal keeps the edits and turns the bar on for another try. Success turns it off without
// loading the form again, and the stored copy of the options isn't touched here.
void AdminOptionsWindowBase::onSaveAnswered(const Response& response) {
  const bool refused = response.error().hasError();
  // Runs before the states are set: it may empty password fields, and if the form reports that as
  // an edit, the bar would otherwise end up enabled.
  if (!refused) onSavedOnServer();
  m_buttonBar->setEnabled(refused);
  if (m_testLink) m_testLink->setEnabled(!refused);
}

}  // namespace admin_actions_impl
