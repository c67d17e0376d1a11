/*
 * Ties a profile's stored settings to the session that does the checking. Word queries go to that
 * session; while there is none, words count as right, suggestion lists are empty and words to add
 * or ignore are dropped. A changed section leads through onProfileUpdated() to configure(), which
 * replaces the session and emits configured(). The section has to be registered before configure()
 * reads it, so the constructor does that first.
 */
#include "views/spell_checker/impl/SpellCheckerImpl.h"

#include <utility>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "views/spell_checker/impl/DictionariesFolder.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "views/spell_checker/impl/SpellCheckerOptionsPage.h"
#include "views/spell_checker/impl/SpellCheckerSession.h"
#include "views/spell_checker/impl/SpellCheckerTextTokenizerImpl.h"

namespace spell_checker_impl {

SpellCheckerImpl::SpellCheckerImpl(Profile* profile, QObject* parent) : QObject(parent), m_profile(profile) {
  // The first registration reloads every profile, so the section below holds the stored values.
  registerConfigSection();
  connect(m_profile, &Profile::profileUpdated, this, &SpellCheckerImpl::onProfileUpdated);
  configure();
}

SpellCheckerImpl::~SpellCheckerImpl() = default;

void SpellCheckerImpl::registerConfigSection() {
  ApplicationConfig::global()->registerProfileConfigSection(SpellCheckerConfig());
}

OptionsPage* SpellCheckerImpl::createOptionsPage(OptionsWidget* widget) {
  registerConfigSection();
  return new SpellCheckerOptionsPage(widget);
}

void SpellCheckerImpl::showOptionsPage(Profile* profile) {
  if (!profile) return;
  profile->showOptionsWidget(QString::fromLatin1(SpellCheckerOptionsPage::staticMetaObject.className()));
}

void SpellCheckerImpl::configure() {
  // m_session is already null while the old destructor runs. That destructor empties the shared
  // dictionary pool, so it has to finish before the new session starts to use the pool.
  delete std::exchange(m_session, nullptr);
  const SpellCheckerConfig& config = SpellCheckerConfig::getFrom(m_profile);
  if (!config.m_bDisableSpellChecker) {
    m_session = new SpellCheckerSession(config, this);
    connect(m_session, &SpellCheckerSession::configured, this, &SpellCheckerImpl::configured);
  }
  // Emitted with checking switched off too, so listeners also learn that the session is gone.
  emit configured();
}

void SpellCheckerImpl::onProfileUpdated(const ProfileUpdatedEvent& event) {
  // Other profile changes must not rebuild the session, because its list of ignored words would be
  // lost with it.
  if (SpellCheckerConfig::getFrom(event.oldConfigSections()) == SpellCheckerConfig::getFrom(event.newConfigSections())) {
    return;
  }
  configure();
}

bool SpellCheckerImpl::isWordCorrect(const QString& word) const {
  if (!m_session || word.isEmpty()) return true;
  return m_session->isWordCorrect(word);
}

QStringList SpellCheckerImpl::suggestionList(const QString& word) const {
  if (!m_session || word.isEmpty()) return {};
  return m_session->suggestionList(word);
}

void SpellCheckerImpl::addWordToUserDictionary(const QString& word) {
  if (m_session && !word.isEmpty()) m_session->addWordToUserDictionary(word);
}

void SpellCheckerImpl::ignoreWord(const QString& word) {
  if (m_session && !word.isEmpty()) m_session->ignoreWord(word);
}

// "The the" counts as repeated, "the, the" does not because a comma remains after trimming, and a
// line break in between also ends the repetition.
bool SpellCheckerImpl::isRepeatedWord(const QString& first, const QString& second, const QString& between) {
  if (between.contains(QLatin1Char('\n')) || between.contains(QLatin1Char('\r'))) return false;
  if (!between.trimmed().isEmpty()) return false;
  return QString::compare(first, second, Qt::CaseInsensitive) == 0;
}

// Read from the profile and not from the session, so the answer does not depend on isEnabled().
bool SpellCheckerImpl::isCheckRepeatedWordsEnbaled() const {
  return SpellCheckerConfig::getFrom(m_profile).m_bCheckRepeatedWords;
}

SpellCheckerTextTokenizer SpellCheckerImpl::tokenizer(const QString& text, int cursorPosition) {
  // The returned tokenizer owns the new object and deletes it.
  return SpellCheckerTextTokenizer(new SpellCheckerTextTokenizerImpl(text, cursorPosition));
}

void SpellCheckerImpl::prepareDictionaries() { DictionariesFolder::prepareDictionaries(); }

}  // namespace spell_checker_impl

#include "views/spell_checker/impl/moc_SpellCheckerImpl.cpp"
