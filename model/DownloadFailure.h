#pragma once
// Why a download stopped before its file was whole: shown in the attachment's place until the user
// tries again.
#include <QString>

class DownloadFailure {
 public:
  enum Kind {
    None = 0,
    // The disk has no room for the file.
    DiskFull = 1,
    // The file or its folder cannot be made or written; the detail says which and why.
    CannotWrite = 2,
    // What arrived is not the server's file.
    Corrupt = 3,
  };

  DownloadFailure() = default;
  DownloadFailure(Kind kind, const QString& detail) : m_kind(kind), m_detail(detail) {}

  Kind kind() const { return m_kind; }
  // The path and the system's words, where there are some.
  const QString& detail() const { return m_detail; }
  bool isNull() const { return m_kind == None; }

 private:
  Kind m_kind = None;
  QString m_detail;
};
