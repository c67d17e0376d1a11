#pragma once
// Tells the user that the screens may not be captured and how to allow it: a message box titled
// "Feature Disabled", shown in a tool widget over a window. The text is HTML and comes from the
// program itself; any text from outside would have to be escaped (QString::toHtmlEscaped) first.
#include <QString>

#include "widgets/mmessage_box/MMessageBox.h"

class ScreenSnippingDisabledMessageBox : public MMessageBox {
 public:
  ScreenSnippingDisabledMessageBox(const QString& text, QWidget* parent = nullptr);
  ~ScreenSnippingDisabledMessageBox() override;

  // Over `parent` in a tool widget without a key.
  static void popup(const QString& text, QWidget* parent);

  // The text's lines ("<br>" breaks them, other tags drop out) in the box's font, a little wider.
  QSize sizeHint() const override;

 private:
  QString m_text;
};
