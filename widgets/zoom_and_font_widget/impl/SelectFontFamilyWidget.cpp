/*
 * Lets the user pick a font family by clicking its preview in a scrollable list. The constructor
 * builds one preview per family that passes the filter, and a click on any of them ends in the
 * same slot, which reports the family through done() and then disposes of the whole widget.
 */
#include "widgets/zoom_and_font_widget/SelectFontFamilyWidget.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QGuiApplication>

#include "look/DpiInfo.h"
#include "widgets/adaptive_layout_widget_list/AdaptiveLayoutWidgetList.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/zoom_and_font_widget/FontFamilyPreviewWidget.h"

SelectFontFamilyWidget::SelectFontFamilyWidget(bool monospacedFontsOnly, QWidget* parent) : QWidget(parent) {
  // The title stays English in every display language.
  setWindowTitle(QStringLiteral("Select Font Family - ") + QGuiApplication::applicationDisplayName());

  QList<QWidget*> previews;
  for (const QString& family : QFontDatabase::families()) {
    // With the flag set, proportional families are dropped before a preview is created for them.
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
  // The cast gives null when no preview sent the signal, for example on a direct call; done() is
  // then skipped, but the widget still goes away.
  if (auto* preview = qobject_cast<FontFamilyPreviewWidget*>(sender())) emit done(preview->fontFamily());
  // Deletion waits for the event loop because this slot runs while the clicked preview is still
  // emitting its signal.
  deleteLater();
}

#include "widgets/zoom_and_font_widget/moc_SelectFontFamilyWidget.cpp"
