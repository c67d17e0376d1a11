#pragma once
// Asks the user to confirm one action: a menu centred over its host with a title, the question,
// an optional "I know what I'm doing" check box, and Yes and Cancel side by side. Yes emits
// confirmed(); both answers close and delete the box, as does closing its overlay (which emits
// nothing). While the pre-confirmation is shown, Yes stays disabled until it is ticked;
// subclasses re-implement refresh() to add conditions of their own.
#include "widgets/mmenu/MMenu.h"

class MAction;
class MConfirmationBoxBodyWidget;

class MConfirmationBox : public MMenu {
  Q_OBJECT

 public:
  MConfirmationBox(const QString& title, const QString& text, QWidget* parent = nullptr);
  ~MConfirmationBox() override;

  // Turns the Yes text red; Yes stays on the left.
  void setDestructive(bool destructive);
  void setPreConfirmationEnabled(bool enabled);
  bool isPreconfirmed() const;

  // Whether Yes is enabled is decided again; the base enables it exactly when pre-confirmed.
  virtual void refresh();

  MConfirmationBoxBodyWidget* body() const { return m_body; }
  MAction* yesAction() const { return m_yesAction; }
  MAction* cancelAction() const { return m_cancelAction; }

 signals:
  void confirmed();

 private:
  MConfirmationBoxBodyWidget* m_body;
  MAction* m_yesAction;
  MAction* m_cancelAction;
};
