/*
 * Builds a menu with a title, the list of changed pages and two actions side by side, and reports
 * the chosen action through done(): true for Save, false for Don't Save. It saves and discards
 * nothing itself; that is up to the receiver of the signal.
 */
#include "options_widget/impl/options_widget/UnsavedChangesBox.h"

#include "core/internationalization/TrCommon.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/impl/Msg.h"
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "widgets/maction/MAction.h"

namespace options_widget_impl {

UnsavedChangesBox::UnsavedChangesBox(OptionsWidgetImpl* optionsWidget)
    : MMenu(optionsWidget),
      m_optionsWidget(optionsWidget),
      m_saveAction(new MAction(TrCommon::save(), this)),
      m_dontSaveAction(new MAction(TrCommon::dontSave(), this)) {
  setCenterAligned(true);
  addTitle(Msg::unsavedChanges());
  // The text is composed once, so it lists the pages that were unsaved when the box was made.
  // createText() reads m_optionsWidget, which the initialiser list has set by now.
  addText(createText());
  connect(m_saveAction, &QAction::triggered, this, [this] { emit done(true); });
  connect(m_dontSaveAction, &QAction::triggered, this, [this] { emit done(false); });
  addActions({m_saveAction, m_dontSaveAction}, Qt::Horizontal);
}

UnsavedChangesBox::~UnsavedChangesBox() = default;

QString UnsavedChangesBox::createText() const {
  const QString lineBreak = QStringLiteral("\r\n");
  QString text = Msg::youHaveUnsavedChangesInTheFollowingOptionPages() + lineBreak + lineBreak;
  for (const OptionsPage* page : m_optionsWidget->optionsPagesWithUnsavedChanges()) {
    // Each page takes one line: four spaces, a bullet, a space and its title.
    text += QStringLiteral("    ") + QChar(0x2022) + QLatin1Char(' ') + page->title() + lineBreak;
  }
  text += lineBreak + Msg::doYouWantToSaveTheChanges();
  return text;
}

}  // namespace options_widget_impl

#include "options_widget/impl/options_widget/moc_UnsavedChangesBox.cpp"
