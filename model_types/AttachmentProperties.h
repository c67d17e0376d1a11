#pragma once
// The extra fields of an attachment, stored with it and carried in its wire form as one blob.
#include <QByteArray>
#include <QString>

class AttachmentProperties {
 public:
  AttachmentProperties() = default;
  explicit AttachmentProperties(bool hasThumbnail) : m_hasThumbnail(hasThumbnail) {}

  bool hasThumbnail() const { return m_hasThumbnail; }
  void setHasThumbnail(bool value) { m_hasThumbnail = value; }

  QByteArray toByteArray() const;
  // Silent: unreadable bytes give the defaults, a missing or mistyped key gives false.
  static AttachmentProperties fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const AttachmentProperties& other) const { return m_hasThumbnail == other.m_hasThumbnail; }
  bool operator!=(const AttachmentProperties& other) const { return !(*this == other); }

 private:
  bool m_hasThumbnail = false;
};
