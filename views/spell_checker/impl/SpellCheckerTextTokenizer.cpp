/*
 * Forwards each call to an implementation object that this class owns, and gives fixed answers
 * when there is none. Copies get their own implementation, so each advances through the tokens by
 * itself; a move hands the object over and leaves the source without one.
 */
#include "views/spell_checker/SpellCheckerTextTokenizer.h"

#include <utility>

#include "views/spell_checker/impl/SpellCheckerTextTokenizerImpl.h"

using spell_checker_impl::SpellCheckerTextTokenizerImpl;

// Takes ownership; the object must come from new, as the destructor deletes it.
SpellCheckerTextTokenizer::SpellCheckerTextTokenizer(SpellCheckerTextTokenizerImpl* impl) : m_impl(impl) {}

SpellCheckerTextTokenizer::SpellCheckerTextTokenizer(const SpellCheckerTextTokenizer& other)
    : m_impl(other.m_impl ? new SpellCheckerTextTokenizerImpl(*other.m_impl) : nullptr) {}

SpellCheckerTextTokenizer& SpellCheckerTextTokenizer::operator=(const SpellCheckerTextTokenizer& other) {
  if (this != &other) {
    // Copied before the delete, so a failing allocation leaves this tokenizer unchanged.
    SpellCheckerTextTokenizerImpl* copy = other.m_impl ? new SpellCheckerTextTokenizerImpl(*other.m_impl) : nullptr;
    delete m_impl;
    m_impl = copy;
  }
  return *this;
}

SpellCheckerTextTokenizer::SpellCheckerTextTokenizer(SpellCheckerTextTokenizer&& other) noexcept
    : m_impl(std::exchange(other.m_impl, nullptr)) {}

SpellCheckerTextTokenizer& SpellCheckerTextTokenizer::operator=(SpellCheckerTextTokenizer&& other) noexcept {
  if (this != &other) {
    delete m_impl;
    m_impl = std::exchange(other.m_impl, nullptr);
  }
  return *this;
}

SpellCheckerTextTokenizer::~SpellCheckerTextTokenizer() { delete m_impl; }

const QString& SpellCheckerTextTokenizer::text() const {
  // Static because a reference is returned, which must outlive the call.
  static const QString empty;
  return m_impl ? m_impl->text() : empty;
}

// Without an implementation the result is 0, while an implementation at its end gives -1.
int SpellCheckerTextTokenizer::position() const { return m_impl ? m_impl->position() : 0; }

bool SpellCheckerTextTokenizer::hasNextToken() const { return m_impl && m_impl->hasNextToken(); }

SpellCheckerTextToken SpellCheckerTextTokenizer::nextToken() {
  return m_impl ? m_impl->nextToken() : SpellCheckerTextToken();
}

void SpellCheckerTextTokenizer::stepBack() {
  if (m_impl) m_impl->stepBack();
}

bool SpellCheckerTextTokenizer::isSeparator(unsigned short c) { return SpellCheckerTextTokenizerImpl::isSeparator(c); }
