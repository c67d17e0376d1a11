#pragma once
// Searches of one text from points that go forward, as the link finder makes them for each
// candidate after the one before: each search started over ran on to the end of the text (or of
// a candidate's longest URL) whenever nothing lay ahead, so that finding links took time in the
// square of the text's length.
#include <QStringView>

namespace href_tokenizer_impl {

// The first index at or after a point where `find` finds something, or -1. An answer holds for
// every later point up to the index found (or for every later point when nothing was found), so a
// search from such a point reads nothing again. Find is (QStringView text, qsizetype from) -> index
// or -1, and what it finds at an index must not depend on where its search started.
template <typename Find>
class ForwardSearch {
 public:
  ForwardSearch(QStringView text, Find find) : m_text(text), m_find(find) {}

  qsizetype from(qsizetype position) {
    const bool answered = m_hasAnswer && position >= m_from && (m_found < 0 || position <= m_found);
    if (!answered) {
      m_from = position;
      m_found = m_find(m_text, position);
      m_hasAnswer = true;
    }
    return m_found;
  }

 private:
  QStringView m_text;
  Find m_find;
  bool m_hasAnswer = false;
  qsizetype m_from = 0;
  qsizetype m_found = -1;
};

}  // namespace href_tokenizer_impl
