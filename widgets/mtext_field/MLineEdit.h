#pragma once
// The bare single-line editor of places without label or validation (search boxes, finders, the
// spin box's number): the editor font with colour emoji, and no auto-capitalising, predicting or
// remembering input methods.
#include <QLineEdit>

class MLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit MLineEdit(QWidget* parent = nullptr);
  ~MLineEdit() override;
};
