#pragma once
// What a dialog of the account actions shows in place of its form once the server answered: a
// title, a text (which may carry rich-text markup) and an Ok button. The dialog decides what Ok
// does (back to a fresh form, or close); the box itself neither closes nor deletes itself.
#include <QWidget>

class MButton;
class QLabel;

namespace user_actions_impl {

class RequestResultBox : public QWidget {
  Q_OBJECT

 public:
  RequestResultBox(const QString& title, const QString& text, QWidget* parent);

  QLabel* textLabel() const { return m_textLabel; }
  MButton* okButton() const { return m_okButton; }

 signals:
  void done();

 private:
  QLabel* m_textLabel;
  MButton* m_okButton;
};

}  // namespace user_actions_impl
