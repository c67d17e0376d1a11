#pragma once
// Checks of the reading of URL command links on arbitrary text, shared by the libFuzzer target and
// by the test that replays its saved corpus. Returns an empty text when every property held.
#include <QByteArray>
#include <QString>

namespace url_command_fuzz {

// Reads the bytes as a link the way the client takes one from the command line or another
// instance. A command that comes out writes back to links, in both forms, that read as the same
// command; the log never shows a password of the link.
QString checkUrlCommandInput(const QByteArray& input);

}  // namespace url_command_fuzz
