#pragma once
// Checks of finding emoticons in text on arbitrary text, shared by the libFuzzer target and by the
// test that replays its saved corpus. Returns an empty text when every property held.
#include <QByteArray>
#include <QString>

namespace emoticon_fuzz {

// Finds emoji and text signs in the text as a message editor's document holds it and replaces them
// by emoticon objects and back: every find is an emoticon of that text where the text has it, and
// the text read back with the objects turned into text is the text before. Then loads and pastes
// the text into the client's message editor, types behind it, lays it out and paints it: the editor
// gives the text back as it went in, and holds no colour emoji as a glyph.
QString checkEmoticonInput(const QByteArray& input);

// Runs the check over a few texts, so that what emoticons load once (the set, the sign expression,
// fonts and pictures) is loaded.
void warmUp();

}  // namespace emoticon_fuzz
