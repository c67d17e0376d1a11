#pragma once
// A simple window with a message, optional widgets under it and a centred row of buttons, by
// default one "Ok" button that closes it. It deletes itself when it closes; the caller sets its
// title and shows it.
//
// The message is HTML and is shown as such: links in it open in the system's browser. Callers
// build that HTML and put every text from outside the program (names, file paths, server
// messages) in only escaped, with QString::toHtmlEscaped(), so that such a text can neither add
// links or pictures nor change how the message looks.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace mmessage_box_impl {
class MessageTextBrowser;
}

class MMessageBox : public QWidget {
 public:
  explicit MMessageBox(QWidget* parent = nullptr);
  ~MMessageBox() override;

  // All text 1.2 times the font size, links in the palette's link colour.
  void setHtml(const QString& html);
  // Replaces (and deletes) the widgets under the message; the box takes the new ones over.
  void setWidgets(const QList<QWidget*>& widgets);
  // Replaces (and deletes) the buttons, the "Ok" button included; the caller connects the new
  // ones, which the box takes over.
  void setButtons(const QList<QPushButton*>& buttons);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mmessage_box_impl::MessageTextBrowser* m_textBrowser;
  QVBoxLayout* m_mainLayout;
  QVBoxLayout* m_widgetsLayout;
  // Guarded: a caller may delete one of them itself.
  QList<QPointer<QWidget>> m_widgets;
  QHBoxLayout* m_buttonsLayout = nullptr;
  QList<QPointer<QPushButton>> m_buttons;
};
