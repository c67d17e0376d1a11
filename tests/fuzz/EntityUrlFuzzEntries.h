#pragma once
// Checks of the reading of entity links ("quelda:///room/7") on arbitrary text, shared by the URL
// command fuzz target and by the test that replays its corpus. Returns an empty text when every
// property held.
#include <QByteArray>
#include <QString>

namespace entity_url_fuzz {

// Reads the text as a clicked link, and cuts the links detected in it as a message's plain text
// has them cut: an entity link writes back to a link that reads the same, and a cut link stays a
// non-empty start of the detected one.
QString checkEntityUrlInput(const QByteArray& input);

}  // namespace entity_url_fuzz
