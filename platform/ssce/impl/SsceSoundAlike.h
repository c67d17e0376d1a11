#pragma once
// The sound-alike key of a word, by which phonetic suggestions are found: words that are written
// differently but sound alike ("fone", "phone"; "nite", "knight") get the same key.
#include <QString>

namespace platform_ssce_impl {

// lowerCaseWord: the word in lower case. Latin letters are mapped by English spelling rules
// (silent letters dropped, letter groups that sound alike merged, inner vowels dropped); letters of
// other scripts stay as they are; everything else is skipped.
QString soundAlikeKey(const QString& lowerCaseWord);

}  // namespace platform_ssce_impl
