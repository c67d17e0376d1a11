#include "views/spell_checker/impl/LanguagesWidget.h"

#include <QHBoxLayout>

#include "options_widget/OptionsWidget.h"
#include "views/spell_checker/impl/DictionariesFolder.h"
#include "views/spell_checker/impl/LanguagesListWidget.h"
#include "views/spell_checker/impl/Msg.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace spell_checker_impl {

LanguagesWidget::LanguagesWidget(Profile* profile, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_label(new MLabel(this)) {
  m_label->setClickable(true);
  connect(m_label, &MLabel::clicked, this, &LanguagesWidget::showLanguagesList);
  m_label->setTextElidingEnabled(true);
  for (const DictionaryInfo& info : DictionariesFolder::availableDictionaries()) m_languages.insert(info.m_name, false);
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(m_label, 0);
}

LanguagesWidget::~LanguagesWidget() = default;

void LanguagesWidget::setSelectedLanguages(const QList<QString>& names) {
  const QList<QString> previous = selectedLanguages();
  for (auto it = m_languages.begin(); it != m_languages.end(); ++it) it.value() = false;
  for (const QString& name : names) {
    auto it = m_languages.find(name);
    if (it != m_languages.end()) it.value() = true;
  }
  updateLabelText();
  if (selectedLanguages() != previous) emit changed();
}

QList<QString> LanguagesWidget::selectedLanguages() const {
  QList<QString> names;
  for (auto it = m_languages.cbegin(); it != m_languages.cend(); ++it) {
    if (it.value()) names.append(it.key());
  }
  return names;
}

QString LanguagesWidget::currentDisplayText() const { return selectedLanguages().join(QStringLiteral(", ")); }

void LanguagesWidget::updateLabelText() {
  const QList<QString> names = selectedLanguages();
  m_label->setText(names.isEmpty() ? Msg::choose_languages() : currentDisplayText());
}

void LanguagesWidget::showLanguagesList() {
  auto* list = new LanguagesListWidget(m_languages, this);
  connect(list, &LanguagesListWidget::changed, this, [this, list] {
    m_languages = list->languages();
    updateLabelText();
    emit changed();
  });
  auto* area = new MScrollArea(list, nullptr);
  OptionsWidget* host = nullptr;
  for (QObject* ancestor = parent(); ancestor && !host; ancestor = ancestor->parent()) {
    host = qobject_cast<OptionsWidget*>(ancestor);
  }
  ToolWidget::popup(area, host, ToolWidgetKey());
}

}  // namespace spell_checker_impl

#include "views/spell_checker/impl/moc_LanguagesWidget.cpp"
