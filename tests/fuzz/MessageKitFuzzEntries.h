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

// Both checks take the stored text of a message where the client shows it, through the bounds and
// the document builder that the history uses: the text-only document and the text extraction,
// the title and body documents shown in document widgets at a width and painted, the quote and
// the plain text. The documents' own bookkeeping must hold.

// The text as the stored text of a Markdown message.
QString checkMarkdownInput(const QByteArray& input);

// The first byte chooses the markup (its value modulo 5), a meeting (bit 3), and what the plain
// text drops (bits 5 to 7); the rest is the stored text.
QString checkMessageMarkupInput(const QByteArray& input);

// Runs the checks over a few messages of every markup, so that what the documents load once
// (fonts, image plugins) is loaded.
void warmUp();

}  // namespace message_kit_fuzz
