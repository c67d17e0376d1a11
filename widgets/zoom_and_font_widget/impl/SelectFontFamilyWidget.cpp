#include "widgets/zoom_and_font_widget/SelectFontFamilyWidget.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QGuiApplication>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "widgets/adaptive_layout_widget_list/AdaptiveLayoutWidgetList.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/zoom_and_font_widget/FontFamilyPreviewWidget.h"

namespace {

const QString& selectFontFamily() {
  static const Tr tr({.de = "Schriftfamilie auswählen - ",
                      .en = "Select Font Family - ",
                      .es = "Seleccionar familia de fuentes - ",
                      .fr = "Choisir une famille de polices - ",
                      .hu = "Betűcsalád kiválasztása - ",
                      .ro = "Selectați familia de fonturi - ",
                      .ru = "Выбор семейства шрифтов - ",
                      .tr = "Yazı Tipi Ailesi Seç - ",
                      .uk = "Вибір родини шрифтів - ",
                      .zh = "选择字体系列 - "});
  return tr.text();
}

}  // namespace

SelectFontFamilyWidget::SelectFontFamilyWidget(bool monospacedFontsOnly, QWidget* parent) : QWidget(parent) {
  setWindowTitle(selectFontFamily() + QGuiApplication::applicationDisplayName());

  QList<QWidget*> previews;
  for (const QString& family : QFontDatabase::families()) {
    if (monospacedFontsOnly && !QFontDatabase::isFixedPitch(family, QString())) continue;
    auto* preview = new FontFamilyPreviewWidget(family);
    connect(preview, &FontFamilyPreviewWidget::clicked, this, &SelectFontFamilyWidget::onFontFamilyPreviewWidgetClicked);
    previews.append(preview);
  }

  auto* list = new AdaptiveLayoutWidgetList(5);
  list->addWidgets(previews);
  auto* scrollArea = new MScrollArea(list);
  const DpiInfo dpiInfo(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpiInfo.dipToLogicalX(2), dpiInfo.dipToLogicalY(2), dpiInfo.dipToLogicalX(2),
                             dpiInfo.dipToLogicalY(2));
  layout->addWidget(scrollArea);
}

SelectFontFamilyWidget::~SelectFontFamilyWidget() = default;

void SelectFontFamilyWidget::onFontFamilyPreviewWidgetClicked() {
  if (auto* preview = qobject_cast<FontFamilyPreviewWidget*>(sender())) emit done(preview->fontFamily());
  deleteLater();
}

#include "widgets/zoom_and_font_widget/moc_SelectFontFamilyWidget.cpp"
