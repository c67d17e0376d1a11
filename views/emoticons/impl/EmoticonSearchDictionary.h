#pragma once
// A character trie from texts to emoticons, walked one UTF-16 unit at a time; the shortest key
// that starts at a position wins.
#include <QChar>
#include <QList>
#include <QStringView>

class Emoticon;

namespace emoticons_impl {

class EmoticonSearchDictionary {
 public:
  struct Node {
    explicit Node(QChar character) : m_character(character) {}
    ~Node() { qDeleteAll(m_children); }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    QChar m_character;
    const Emoticon* m_emoticon = nullptr;
    // Ascending by character.
    QList<Node*> m_children;
  };

  struct Match {
    const Emoticon* emoticon = nullptr;
    // UTF-16 units; 0 without a match.
    int length = 0;
  };

  EmoticonSearchDictionary() = default;
  ~EmoticonSearchDictionary();
  EmoticonSearchDictionary(const EmoticonSearchDictionary&) = delete;
  EmoticonSearchDictionary& operator=(const EmoticonSearchDictionary&) = delete;
  EmoticonSearchDictionary(EmoticonSearchDictionary&& other) noexcept;
  EmoticonSearchDictionary& operator=(EmoticonSearchDictionary&& other) noexcept;

  // Under its unicode text; a null emoticon is ignored.
  void insert(const Emoticon* emoticon);
  // A key inserted again keeps the count and takes the new emoticon.
  void insert(QStringView key, const Emoticon* emoticon);
  // `from` lies between 0 and the text's length.
  Match match(QStringView text, int from) const;
  int emoticonsCount() const { return m_emoticonsCount; }
  bool isEmpty() const { return m_emoticonsCount == 0; }

  // Every emoticon of the set under its unicode text, built on first use. A code point that two
  // emoticons share leads to the later one.
  static const EmoticonSearchDictionary& unicodeEmoticonsDictionary();

 private:
  static Node* findChild(const Node* node, QChar character);

  Node* m_root = nullptr;
  int m_emoticonsCount = 0;
};

}  // namespace emoticons_impl
