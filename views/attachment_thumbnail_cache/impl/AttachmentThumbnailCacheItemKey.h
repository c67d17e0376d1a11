/*
 * Joins an attachment's id with a display resolution so that hashes and sets can keep a separate
 * entry per resolution; equality and qHash read the same two fields, so equal keys also hash
 * alike.
 */
#pragma once
#include <QHashFunctions>
#include <QMetaType>

#include "look/DpiInfo.h"

namespace attachment_thumbnail_cache_impl {

// One attachment at one display resolution.
class AttachmentThumbnailCacheItemKey {
 public:
  AttachmentThumbnailCacheItemKey() = default;
  AttachmentThumbnailCacheItemKey(qint64 attachmentId, const DpiInfo& dpiInfo)
      : m_attachmentId(attachmentId), m_dpiInfo(dpiInfo) {}

  qint64 attachmentId() const { return m_attachmentId; }
  const DpiInfo& dpiInfo() const { return m_dpiInfo; }

  bool operator==(const AttachmentThumbnailCacheItemKey& other) const {
    return m_attachmentId == other.m_attachmentId && m_dpiInfo == other.m_dpiInfo;
  }
  bool operator!=(const AttachmentThumbnailCacheItemKey& other) const { return !(*this == other); }

 private:
  // Stays -1 only in a default-made key, which Qt's meta-type system needs to be able to build.
  qint64 m_attachmentId = -1;
  DpiInfo m_dpiInfo;
};

inline size_t qHash(const AttachmentThumbnailCacheItemKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.attachmentId(), key.dpiInfo());
}

}  // namespace attachment_thumbnail_cache_impl

Q_DECLARE_METATYPE(attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey)
