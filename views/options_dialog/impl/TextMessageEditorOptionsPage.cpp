/*
 * Lets the user choose how Enter behaves and keeps the choice in the application-wide
 * configuration, not in a profile. The constructor creates the chooser, lays it out in a titled
 * group and connects its change signal to the page. load() copies the stored value into the
 * chooser and save() writes the chooser's value back, both by way of TextMessageEditorConfig.
 */
#include "views/options_dialog/impl/TextMessageEditorOptionsPage.h"


#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "look/Glyphs.h"
#include "view_util/TextMessageEditorConfig.h"
#include "views/message_editor/EnterKeyBehavior.h"
#include "views/message_editor/EnterKeyBehaviorWidget.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/PageLayout.h"
#include "widgets/mgroup_box/MGroupBox.h"

namespace options_dialog_impl {

TextMessageEditorOptionsPage::TextMessageEditorOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr), m_enterKeyBehaviorWidget(new EnterKeyBehaviorWidget(this)) {
  setTitle(Msg::messageEditor());
  setIcon(Glyphs::textEdit());
  layoutControls();
  connectControls();
  adjustControls();
}

TextMessageEditorOptionsPage::~TextMessageEditorOptionsPage() = default;

void TextMessageEditorOptionsPage::layoutControls() {
  QVBoxLayout* page = makePageLayout(this);
  // Keeps the group at the top of a page that is taller than its content.
  page->setAlignment(Qt::AlignTop);
  auto* group = new MGroupBox(Msg::theEnterKeyBehavior(), this);
  makeGroupLayout(group)->addWidget(m_enterKeyBehaviorWidget);
  page->addWidget(group);
}

void TextMessageEditorOptionsPage::connectControls() {
  connect(m_enterKeyBehaviorWidget, &EnterKeyBehaviorWidget::changed, this,
          &TextMessageEditorOptionsPage::onOptionChanged);
}

void TextMessageEditorOptionsPage::load() {
  const TextMessageEditorConfig& config = TextMessageEditorConfig::getFrom(ApplicationConfig::global());
  // The configuration holds a plain integer; fromInt() makes the typed behavior of it, and save()
  // goes the other way with value().value().
  m_enterKeyBehaviorWidget->setValue(EnterKeyBehavior::fromInt(config.enterKeyBehavior()));
}

void TextMessageEditorOptionsPage::save() {
  // Starts from the stored configuration and changes one value in it, so anything else it holds is
  // written back as it was read.
  TextMessageEditorConfig config = TextMessageEditorConfig::getFrom(ApplicationConfig::global());
  config.setEnterKeyBehavior(m_enterKeyBehaviorWidget->value().value());
  config.saveTo(ApplicationConfig::global());
}

namespace {
OptionsPage* newTextMessageEditorOptionsPage(OptionsWidget* optionsWidget) {
  return new TextMessageEditorOptionsPage(optionsWidget);
}
}  // namespace

TextMessageEditorOptionsPageFactory createTextMessageEditorOptionsPage() { return &newTextMessageEditorOptionsPage; }

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_TextMessageEditorOptionsPage.cpp"
