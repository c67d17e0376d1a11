#pragma once
// Checks of the CSV line reader on arbitrary text, shared by the libFuzzer target and by the test
// that replays its saved corpus. Each returns an empty text when every property held.
#include <QByteArray>
#include <QString>

namespace csv_fuzz {

// Reads the text as one line of texts and of integers. A refused line leaves the output as it
// was; a read one writes back to a line that reads the same again.
QString checkCsvInput(const QByteArray& input);

}  // namespace csv_fuzz
