#pragma once
// Checks of the link detection in plain text on arbitrary text, shared by the libFuzzer target and
// by the test that replays its saved corpus. Returns an empty text when every property held.
#include <QByteArray>
#include <QString>

namespace link_fuzz {

// Cuts the text into tokens: they cover it in order without gaps, links hold no white space and
// open a valid URL, and the HTML of every token is escaped.
QString checkLinkDetectionInput(const QByteArray& input);

}  // namespace link_fuzz
