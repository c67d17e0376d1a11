#pragma once
// A message of many files, as a colleague's client leaves it once it has uploaded them all: the
// message, then each attachment, ready for download and announced created to every member of
// the room as it is stored.
#include <QString>
#include <QtGlobal>

class ProtocolPeer;
class TextMessage;

namespace peer_many_files {

// The name of the index-th file (from 0) of such a message: "file-0001.txt", "file-0002.txt"...,
// so that the names sort as they were made.
QString fileName(int index);

// The author posts the text in the room with `count` small text files attached; the null message
// (and no file) when the author cannot post there.
TextMessage postMessageWithFiles(ProtocolPeer& peer, qint64 authorUserId, qint64 roomId, const QString& text,
                                 int count);

}  // namespace peer_many_files
