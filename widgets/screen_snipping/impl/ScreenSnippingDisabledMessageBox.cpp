/*
 * Shows a notice given as HTML in a message box, and takes the box's width and height from the
 * same text without its markup.
 */
#include "widgets/screen_snipping/ScreenSnippingDisabledMessageBox.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include "look/DpiInfo.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

ScreenSnippingDisabledMessageBox::ScreenSnippingDisabledMessageBox(const QString& text, QWidget* parent)
    : MMessageBox(parent), m_text(text) {
  // The same English title in every display language.
  setWindowTitle(QStringLiteral("Feature Disabled"));
  setHtml(text);
}

ScreenSnippingDisabledMessageBox::~ScreenSnippingDisabledMessageBox() = default;

void ScreenSnippingDisabledMessageBox::popup(const QString& text, QWidget* parent) {
  ToolWidget::popup(new ScreenSnippingDisabledMessageBox(text, parent), parent, ToolWidgetKey());
}

QSize ScreenSnippingDisabledMessageBox::sizeHint() const {
  // Not greedy: "<b>a</b>" leaves "a", where a greedy match would remove everything.
  static const QRegularExpression tag(QStringLiteral("<.*?>"));
  QString lines = m_text;
  // Before the tags are stripped; afterwards the breaks would be gone and all lines measured as
  // one.
  lines.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
  lines.remove(tag);
  return QFontMetrics(font()).size(0, lines) + QSize(DpiInfo(this).dipToLogicalX(10), 0);
}
