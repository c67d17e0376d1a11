#pragma once
// The byte form of an attachment inside protocol messages, and of a set of attachments: the
// attachment events and responses carry the record, the synchronisation responses of attachments
// and of text messages carry the set.
#include <QByteArray>

class Attachment;
class AttachmentSet;

namespace protocol_impl {

class AttachmentSerializer {
 public:
  AttachmentSerializer() = delete;

  // An argument list of the ten fields; the null attachment is the empty byte array.
  static QByteArray toByteArray(const Attachment& attachment);
  // One ByteArray element per attachment, ascending by id; the empty set is the empty byte array.
  static QByteArray toByteArray(const AttachmentSet& attachments);

  // Empty bytes give the null attachment. On false, after a critical log of the reader's error
  // text, *attachment keeps its value. An unknown state is Initial and unreadable properties mean
  // no thumbnail, both without failing; elements after the tenth are ignored.
  static bool fromByteArray(const QByteArray& bytes, Attachment* attachment);
  // Read whole or not at all; the result is ordered by id with one attachment per id.
  static bool fromByteArray(const QByteArray& bytes, AttachmentSet* attachments);
};

}  // namespace protocol_impl
