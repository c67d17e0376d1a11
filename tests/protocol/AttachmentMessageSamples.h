#pragma once
// Non-null messages of every attachment class, with every field away from its default, one table
// per message family, for the tests that must hold for every message of a family.
#include <vector>

#include "MessageTableChecks.h"

namespace protocol_test {

// Creation of the record and the file state reports of the uploader.
std::vector<MessageSample> attachmentCreationSamples();
// Chunks to the server and the progress reports around them.
std::vector<MessageSample> attachmentUploadSamples();
// Ranges of a file from the server.
std::vector<MessageSample> attachmentDownloadSamples();
// Checksums, pages, last-modified maps and full records of the synchronisation step.
std::vector<MessageSample> attachmentSyncSamples();
// Created, updated and deleted records announced by the server.
std::vector<MessageSample> attachmentEventSamples();
std::vector<MessageSample> attachmentThumbnailSamples();
// Rename, move and delete.
std::vector<MessageSample> attachmentEditingSamples();

// Every table above, in that order.
std::vector<MessageSample> allAttachmentMessageSamples();

}  // namespace protocol_test
