/*
 * Builds and walks a trie that tells which emoticon, if any, starts at a given place in a text.
 * Both insert overloads end in the keyed one, which grows a path of nodes for the key and marks
 * its last node. A match follows the same path downwards and stops at the first marked node.
 * Siblings stay sorted by character, because insertion and lookup both find a child by binary
 * search.
 */
#include "views/emoticons/impl/EmoticonSearchDictionary.h"

#include <algorithm>
#include <utility>

#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"

namespace emoticons_impl {

namespace {

bool nodeCharacterLess(const EmoticonSearchDictionary::Node* node, QChar character) {
  return node->m_character < character;
}

}  // namespace

EmoticonSearchDictionary::~EmoticonSearchDictionary() { delete m_root; }

EmoticonSearchDictionary::EmoticonSearchDictionary(EmoticonSearchDictionary&& other) noexcept
    : m_root(std::exchange(other.m_root, nullptr)), m_emoticonsCount(std::exchange(other.m_emoticonsCount, 0)) {}

// The old trie goes to the other object, whose destructor frees it, so nothing is deleted here.
EmoticonSearchDictionary& EmoticonSearchDictionary::operator=(EmoticonSearchDictionary&& other) noexcept {
  std::swap(m_root, other.m_root);
  std::swap(m_emoticonsCount, other.m_emoticonsCount);
  return *this;
}

void EmoticonSearchDictionary::insert(const Emoticon* emoticon) {
  if (emoticon) insert(emoticon->unicodeText(), emoticon);
}

void EmoticonSearchDictionary::insert(QStringView key, const Emoticon* emoticon) {
  if (!emoticon) return;
  if (!m_root) m_root = new Node(QChar(0));
  Node* node = m_root;
  for (const QChar character : key) {
    const auto position =
        std::lower_bound(node->m_children.begin(), node->m_children.end(), character, nodeCharacterLess);
    if (position != node->m_children.end() && (*position)->m_character == character) {
      node = *position;
    } else {
      Node* child = new Node(character);
      // lower_bound gave the first sibling that is not smaller, so putting the child there keeps
      // the order that findChild needs.
      node->m_children.insert(position, child);
      node = child;
    }
  }
  if (!node->m_emoticon) ++m_emoticonsCount;
  node->m_emoticon = emoticon;
}

EmoticonSearchDictionary::Node* EmoticonSearchDictionary::findChild(const Node* node, QChar character) {
  const auto position =
      std::lower_bound(node->m_children.cbegin(), node->m_children.cend(), character, nodeCharacterLess);
  if (position == node->m_children.cend() || (*position)->m_character != character) return nullptr;
  return *position;
}

EmoticonSearchDictionary::Match EmoticonSearchDictionary::match(QStringView text, int from) const {
  if (!m_root || from < 0 || from >= text.size()) return Match();
  const Node* node = m_root;
  for (int i = from; i < text.size(); ++i) {
    node = findChild(node, text.at(i));
    if (!node) return Match();
    // With the keys "ab" and "abc", the text "xabc" from 1 stops at "b" with length 2 - 1 + 1 = 2,
    // and "abc" is not reached.
    if (node->m_emoticon) return Match{node->m_emoticon, i - from + 1};
  }
  return Match();
}

const EmoticonSearchDictionary& EmoticonSearchDictionary::unicodeEmoticonsDictionary() {
  static const EmoticonSearchDictionary dictionary = [] {
    EmoticonSearchDictionary built;
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsAll()) built.insert(emoticon);
    return built;
  }();
  return dictionary;
}

}  // namespace emoticons_impl
