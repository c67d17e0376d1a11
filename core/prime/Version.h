/*
 * Keeps four numeric parts plus a null flag, and bases its comparisons on one tuple view of the
 * parts. Tuples compare from the left, so the first part that differs decides.
 */
#pragma once
// Four-part application version (major.minor.patch.build).
#include <QList>
#include <QMetaType>
#include <QString>

#include <tuple>

class Version {
 public:
  Version() = default;
  Version(int major, int minor, int patch, int build)
      : m_isNull(false), m_major(major), m_minor(minor), m_patch(patch), m_build(build) {}

  bool isNull() const { return m_isNull; }
  int majorVersion() const { return m_major; }
  int minorVersion() const { return m_minor; }
  int patchNumber() const { return m_patch; }
  int buildNumber() const { return m_build; }

  QString toMajorMinorPatchString() const;
  QString toMajorMinorPatchBuildString() const;
  QList<int> toList() const { return {m_major, m_minor, m_patch, m_build}; }

  // "5", "5.2", "5.2.1" or "5.2.1.7"; anything else is logged and gives a null version.
  static Version fromString(const QString& text);

  // The null flag takes no part: a null version compares as 0.0.0.0.
  friend bool operator<(const Version& a, const Version& b) { return a.tie() < b.tie(); }
  friend bool operator>(const Version& a, const Version& b) { return b < a; }
  friend bool operator==(const Version& a, const Version& b) { return a.tie() == b.tie(); }
  friend bool operator!=(const Version& a, const Version& b) { return !(a == b); }

 private:
  std::tuple<const int&, const int&, const int&, const int&> tie() const {
    return std::tie(m_major, m_minor, m_patch, m_build);
  }

  bool m_isNull = true;
  int m_major = 0;
  int m_minor = 0;
  int m_patch = 0;
  int m_build = 0;
};

// Lets a Version travel in a QVariant. It has to follow the complete type, at global scope.
Q_DECLARE_METATYPE(Version)
