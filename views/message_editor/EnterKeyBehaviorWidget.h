#pragma once
// Edits the Enter-key behaviour: "Send by Enter" or "New line by Enter" (one of the two), then the
// combinations that break the line or send. At least one new-line combination stays while Enter
// sends; both send combinations may be off (sending by the Send button only).
#include <QWidget>

#include "views/message_editor/EnterKeyBehavior.h"

class MCheckBox;

class EnterKeyBehaviorWidget : public QWidget {
  Q_OBJECT

 public:
  explicit EnterKeyBehaviorWidget(QWidget* parent = nullptr);
  ~EnterKeyBehaviorWidget() override;

  EnterKeyBehavior value() const;
  void setValue(const EnterKeyBehavior& value);

 signals:
  // Once per toggle of any control, those made by the rules and by setValue() included.
  void changed();

 private slots:
  void onModified();
  void adjustControls();

 private:
  MCheckBox* m_sendByEnter;
  MCheckBox* m_newLineByCtrlEnter;
  MCheckBox* m_newLineByShiftEnter;
  MCheckBox* m_newLineByEnter;
  MCheckBox* m_sendByCtrlEnter;
  MCheckBox* m_sendByShiftEnter;
};
