#pragma once
// Checks of finding emoticons in text on arbitrary text, shared by the libFuzzer target and by the
// test that replays its saved corpus. Returns an empty text when every property held.
#include <QByteArray>
#include <QString>

namespace emoticon_fuzz {

// Finds emoji and text signs in the text as a message editor's document holds it, replaces them by
// emoticon objects and back, lays the document with emoji objects out and paints it: every find is
// an emoticon of that text where the text has it, and the text read back with the objects turned
// into text is the text before.
QString checkEmoticonInput(const QByteArray& input);

// Runs the check over a few texts, so that what emoticons load once (the set, the sign expression,
// fonts and pictures) is loaded.
void warmUp();

}  // namespace emoticon_fuzz
