#pragma once
// What every window of the server's options does. It shows the defaults, asks the server for its
// options and shows them with the Apply/Revert bar disabled; an edit enables the bar, Apply sends
// the form and Revert asks the server again. The server's announcement of a change replaces
// unsaved edits. A refused answer is never shown: it carries no options, so loading it would
// blank the form and the next Apply would store the blanks; the request overlay shows its error.
// A test link under the bar, where a window has one, works only while the form shows what the
// server stores.
// A window derives from AdminOptionsWindow<Options, Form> and names the rest of its own parts in
// AdminOptionsShape<Options> (see AdminOptionsWindowDefinitions.h) in its source file.
#include <QString>
#include <QWidget>

#include <functional>

#include "protocol/NetworkMessageType.h"

class MLabel;
class NetworkMessage;
class Request;
class Response;
class ViewContext;

namespace admin_actions_impl {

class OptionsButtonBar;

// How one options window differs from the others apart from its types.
struct AdminOptionsWindowLook {
  enum class Arrangement {
    // The layout's defaults.
    FormOverBar,
    CentredFormOverBar,
    // Narrow margins, the bar and the test link centred under the form, then a stretch.
    FormOverBarAndTestLink,
  };
  Arrangement arrangement = Arrangement::FormOverBar;
  // Only with FormOverBarAndTestLink.
  QString testLinkText;
  int trailingStretch = 0;
  // True: only the answer to the window's own request is shown. False: any answer of its type
  // that reaches the profile is.
  bool showsOnlyOwnAnswers = false;
};

// How the window sits in its tool widget. At most one tool widget per key name and profile is
// open: popping up another raises the open one.
struct AdminOptionsToolWidgetSetUp {
  QString keyName;
  bool inScrollArea = false;
  // Over the host's window rather than over the host widget itself.
  bool overHostWindow = false;
  // The tool widget's caption; empty: the window's own title.
  QString title;
};

class AdminOptionsWindowBase : public QWidget {
 public:
  OptionsButtonBar* buttonBar() const { return m_buttonBar; }
  // Null when the window has none.
  MLabel* testLink() const { return m_testLink; }

  // makeWindow makes the window with the parent it is given.
  static void popupInToolWidget(ViewContext* viewContext, const AdminOptionsToolWidgetSetUp& setUp,
                                const std::function<QWidget*(QWidget* parent)>& makeWindow);

 protected:
  AdminOptionsWindowBase(ViewContext* viewContext, QWidget* parent, const AdminOptionsWindowLook& look,
                         NetworkMessageType answerType, NetworkMessageType changedEventType);

  ViewContext* viewContext() const { return m_viewContext; }

  // Adds the bar and the test link after the form, so that the tab order runs from the form to
  // them, arranges the three and starts following the server's messages.
  void addControlsUnder(QWidget* form);
  void showCurrentOptions();
  void sendLoadRequest(const Request& request);
  void sendSaveRequest(const Request& request);
  void onFormEdited();

 private:
  // The message is of the window's answer or announcement type.
  virtual void takeOptionsFromAnswer(const Response& answer) = 0;
  virtual void takeOptionsFromAnnouncement(const NetworkMessage& announcement) = 0;
  virtual void loadCurrentOptionsIntoForm() = 0;
  virtual void loadFromServer() = 0;
  virtual void saveOnServer() = 0;
  virtual void onSavedOnServer() = 0;

  void arrange(QWidget* form);
  void onNetworkMessage(const NetworkMessage& message);
  void onLoadAnswered(const Response& response);
  void onSaveAnswered(const Response& response);

  ViewContext* m_viewContext;
  AdminOptionsWindowLook m_look;
  const NetworkMessageType m_answerType;
  const NetworkMessageType m_changedEventType;
  OptionsButtonBar* m_buttonBar = nullptr;
  MLabel* m_testLink = nullptr;
};

// Specialised for each window's options in the window's source file.
template <typename Options>
struct AdminOptionsShape;

template <typename OptionsType, typename FormType>
class AdminOptionsWindow : public AdminOptionsWindowBase {
 public:
  using Options = OptionsType;
  using Form = FormType;

  const Options& currentOptions() const { return m_currentOptions; }
  Form* form() const { return m_form; }

 protected:
  AdminOptionsWindow(ViewContext* viewContext, QWidget* parent);

  template <typename Window>
  static void popup(ViewContext* viewContext, const AdminOptionsToolWidgetSetUp& setUp) {
    popupInToolWidget(viewContext, setUp,
                      [viewContext](QWidget* parent) { return new Window(viewContext, parent); });
  }

 private:
  using Shape = AdminOptionsShape<Options>;

  void takeOptionsFromAnswer(const Response& answer) override;
  void takeOptionsFromAnnouncement(const NetworkMessage& announcement) override;
  void loadCurrentOptionsIntoForm() override;
  void loadFromServer() override;
  void saveOnServer() override;
  void onSavedOnServer() override;

  Options m_currentOptions;
  Form* m_form;
};

}  // namespace admin_actions_impl
