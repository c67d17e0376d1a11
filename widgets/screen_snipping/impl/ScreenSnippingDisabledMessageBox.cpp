#include "widgets/screen_snipping/ScreenSnippingDisabledMessageBox.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace {

const QString& featureDisabled() {
  static const Tr tr({.de = "Funktion deaktiviert",
                      .en = "Feature Disabled",
                      .es = "Función desactivada",
                      .fr = "Fonction désactivée",
                      .hu = "A funkció le van tiltva",
                      .ro = "Funcție dezactivată",
                      .ru = "Функция отключена",
                      .tr = "Özellik Devre Dışı",
                      .uk = "Функцію вимкнено",
                      .zh = "功能已禁用"});
  return tr.text();
}

}  // namespace

ScreenSnippingDisabledMessageBox::ScreenSnippingDisabledMessageBox(const QString& text, QWidget* parent)
    : MMessageBox(parent), m_text(text) {
  setWindowTitle(featureDisabled());
  setHtml(text);
}

ScreenSnippingDisabledMessageBox::~ScreenSnippingDisabledMessageBox() = default;

void ScreenSnippingDisabledMessageBox::popup(const QString& text, QWidget* parent) {
  ToolWidget::popup(new ScreenSnippingDisabledMessageBox(text, parent), parent, ToolWidgetKey());
}

QSize ScreenSnippingDisabledMessageBox::sizeHint() const {
  static const QRegularExpression tag(QStringLiteral("<.*?>"));
  QString lines = m_text;
  lines.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
  lines.remove(tag);
  return QFontMetrics(font()).size(0, lines) + QSize(DpiInfo(this).dipToLogicalX(10), 0);
}
