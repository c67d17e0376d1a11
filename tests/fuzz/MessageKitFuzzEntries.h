#pragma once
// Checks of the message documents on arbitrary text, shared by the libFuzzer targets and by the
// tests that replay their saved corpora. Each returns an empty text when every property held.
#include <QByteArray>
#include <QString>

#include <memory>

class Engine;
class QTemporaryDir;

namespace message_kit_fuzz {

// A profile to read user names from: the engine over a database in a folder of its own, with the
// users ann (5) and bob (6). The checks below use the profile that lives; one must.
class FuzzProfile {
 public:
  FuzzProfile();
  ~FuzzProfile();
  FuzzProfile(const FuzzProfile&) = delete;
  FuzzProfile& operator=(const FuzzProfile&) = delete;

  Engine* engine() const;

 private:
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<Engine> m_engine;
};

// The text as Markdown where the kit reads Markdown outside the document builder (which the next
// check covers): the quote of a Markdown message, and the document widget's own Markdown, laid
// out, painted and written out as HTML and Markdown. The documents' own bookkeeping must hold.
QString checkMarkdownInput(const QByteArray& input);

// The first byte chooses the markup (its value modulo 5), a meeting (bit 3), and what the plain
// text drops (bits 5 to 7); the rest is the stored text. The document builder makes the text-only
// and the displayed documents of the message, the displayed one laid out and painted; the text
// extraction and the plain text of the message read it.
QString checkMessageMarkupInput(const QByteArray& input);

// Runs the checks over a few messages of every markup, so that what the documents load once
// (fonts, image plugins) is loaded.
void warmUp();

}  // namespace message_kit_fuzz
