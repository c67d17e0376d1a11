/*
 * Builds the options dialog from the page table and shows it in a popup. The constructor walks the
 * rows once and passes itself to each page it creates; popup() then picks the starting page and
 * hands the dialog over under a key that includes the profile's name.
 */
#include "views/options_dialog/QueldaOptionsWidget.h"

#include "config/Profile.h"
#include "options_widget/OptionsPage.h"
#include "view_util/ToolWidgetPopup.h"
#include "views/options_dialog/impl/OptionsPageTable.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

using options_dialog_impl::OptionsPageRow;

QueldaOptionsWidget::QueldaOptionsWidget(Profile* profile) : OptionsWidget(profile, nullptr) {
  bool hasSection[2] = {false, false};
  for (const OptionsPageRow& row : options_dialog_impl::optionsPageTable()) {
    if (!row.create) continue;
    // The title is added just before the section's first page that exists, so a section whose rows
    // all lack a function shows none.
    if (!hasSection[row.section]) {
      addTitleText(options_dialog_impl::sectionTitle(row.section));
      hasSection[row.section] = true;
    }
    addOptionsPage(row.create(this));
  }
}

QueldaOptionsWidget::~QueldaOptionsWidget() = default;

void QueldaOptionsWidget::popup(QWidget* host, Profile* profile, const QString& pageName) {
  auto* dialog = new QueldaOptionsWidget(profile);
  // Before showing: the named page takes precedence over the page remembered from the last dialog.
  if (!pageName.isEmpty()) dialog->setCurrentOptionsPage(pageName);
  ToolWidgetPopup(host, ToolWidgetKey(QStringLiteral("OptionsWidget"), profile->profileName())).popUp(dialog);
}

#include "views/options_dialog/moc_QueldaOptionsWidget.cpp"
