#pragma once
// Addresses that QUrl reads without changing anything: a link of a message is checked and turned
// into its target by QUrl a few times over, each time a parse of a few thousand instructions, and
// nearly every link is a lowercase host with a plain path. These tests answer for such addresses
// alone; for every other address the caller asks QUrl, as before. Each answers true only where
// QUrl's own answer is known to be the same.
#include <QStringView>

namespace href_tokenizer_impl {

// Whether QUrl::setHost(host, QUrl::TolerantMode) leaves a valid URL: dot-separated labels of 1 to
// 63 ASCII letters, digits and single inner hyphens, at most 253 characters, the last label
// starting with a letter (so that the name is no IPv4 address), no label an IDNA one ("xn--").
bool isPlainHostName(QStringView host);

// Whether QUrl(text, QUrl::TolerantMode) is valid and its toString() is the text itself: a
// lowercase scheme of letters with "://", a lowercase plain host name and the rest of a few safe
// ASCII characters; or a lowercase scheme of letters with ":" and such a rest (mailto:); or, without
// a scheme, a lowercase plain host name and such a rest without ':'.
bool isPlainUrl(QStringView text);

}  // namespace href_tokenizer_impl
