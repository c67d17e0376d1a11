#pragma once
// A small "i" button beside a field or a caption. A click shows its help text in a bubble
// (InfoButtonOverlay) until the next mouse press anywhere; the button itself shows only its icon.
#include <QString>

#include "widgets/mbutton/MButton.h"

class InfoButton : public MButton {
  Q_OBJECT

 public:
  explicit InfoButton(QWidget* parent = nullptr);
  explicit InfoButton(const QString& text, QWidget* parent = nullptr);
  ~InfoButton() override;

  // The bubble's text, never a caption (hides MButton::setText).
  const QString& text() const { return m_text; }
  void setText(const QString& text);
  void clear();

 private slots:
  void onClicked();

 private:
  QString m_text;
};
