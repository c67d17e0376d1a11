#pragma once
// The typed half of AdminOptionsWindow, for the source file of each window, which specialises
// AdminOptionsShape<Options> and then instantiates the window's base. A shape names
//   LoadRequest, Response, ChangedEvent          the messages of the window's options
//   static constexpr bool clearsPasswords        the form's password fields are emptied before
//                                                each load and after each save
//   static AdminOptionsWindowLook look()
//   static const Options& optionsOf(const Response&), optionsOf(const ChangedEvent&)
//   static <request> saveRequest(const Form&)    the request that stores the form
// The form signals changed() and has loadFrom(const Options&).
#include "network/Network.h"
#include "protocol/NetworkMessage.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminOptionsWindow.h"

namespace admin_actions_impl {

template <typename Options, typename Form>
AdminOptionsWindow<Options, Form>::AdminOptionsWindow(ViewContext* viewContext, QWidget* parent)
    : AdminOptionsWindowBase(viewContext, parent, Shape::look(), typename Shape::Response{}.type(),
                             typename Shape::ChangedEvent{}.type()),
      m_currentOptions(Options::defaultValue()),
      m_form(new Form(this)) {
  connect(m_form, &Form::changed, this, &AdminOptionsWindow::onFormEdited);
  addControlsUnder(m_form);
  showCurrentOptions();
  loadFromServer();
}

template <typename Options, typename Form>
void AdminOptionsWindow<Options, Form>::takeOptionsFromAnswer(const Response& answer) {
  m_currentOptions = Shape::optionsOf(static_cast<const typename Shape::Response&>(answer));
}

template <typename Options, typename Form>
void AdminOptionsWindow<Options, Form>::takeOptionsFromAnnouncement(const NetworkMessage& announcement) {
  m_currentOptions = Shape::optionsOf(static_cast<const typename Shape::ChangedEvent&>(announcement));
}

template <typename Options, typename Form>
void AdminOptionsWindow<Options, Form>::loadCurrentOptionsIntoForm() {
  if constexpr (Shape::clearsPasswords) m_form->clearPasswords();
  m_form->loadFrom(m_currentOptions);
}

template <typename Options, typename Form>
void AdminOptionsWindow<Options, Form>::loadFromServer() {
  sendLoadRequest(typename Shape::LoadRequest(Request::nextRequestId()));
}

template <typename Options, typename Form>
void AdminOptionsWindow<Options, Form>::saveOnServer() {
  sendSaveRequest(Shape::saveRequest(*m_form));
}

template <typename Options, typename Form>
void AdminOptionsWindow<Options, Form>::onSavedOnServer() {
  if constexpr (Shape::clearsPasswords) m_form->clearPasswords();
}

}  // namespace admin_actions_impl
