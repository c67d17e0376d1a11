/*
 * Stores the state of the room list (which sections are expanded, the scroll position, the compact
 * mode) and converts it to and from Opts. fromOpts supplies the default for each missing key, and
 * the constructor uses it for its starting values. A new field has to be added to toOpts, fromOpts
 * and operator== alike, or it is lost on saving or its changes go unnoticed in comparisons.
 */
#include "views/navigation_pane/impl/NavigationPaneConfig.h"

namespace navigation_pane_impl {

namespace {
// These strings are the keys of the stored options; with one renamed, values saved under the old
// key are no longer found and the default applies.
const QString kPinnedKey = QStringLiteral("m_isPinnedSectionExpanded");
const QString kPrivateKey = QStringLiteral("m_isPrivateSectionExpanded");
const QString kGroupKey = QStringLiteral("m_isGroupSectionExpanded");
// The Group section's earlier name: read as the fallback of the Group flag, never written.
const QString kMeetingKey = QStringLiteral("m_isMeetingSectionExpanded");
const QString kArchivedKey = QStringLiteral("m_isArchivedSectionExpanded");
const QString kScrollBarValueKey = QStringLiteral("m_roomListScrollBarValue");
const QString kCompactModeKey = QStringLiteral("m_isRoomListInCompactMode");
}  // namespace

const QString NavigationPaneConfig::ClassName = QStringLiteral("navigation_pane_impl::NavigationPaneConfig");

// Reading empty options yields the defaults, which are thus written down in fromOpts alone.
NavigationPaneConfig::NavigationPaneConfig() : ConfigSectionBase(QStringLiteral("NavigationPane")) { fromOpts(Opts()); }

Opts NavigationPaneConfig::toOpts() const {
  Opts opts;
  opts.putBool(kPinnedKey, m_isPinnedSectionExpanded);
  opts.putBool(kPrivateKey, m_isPrivateSectionExpanded);
  opts.putBool(kGroupKey, m_isGroupSectionExpanded);
  opts.putBool(kArchivedKey, m_isArchivedSectionExpanded);
  opts.putInt32(kScrollBarValueKey, m_roomListScrollBarValue);
  opts.putBool(kCompactModeKey, m_isRoomListInCompactMode);
  return opts;
}

void NavigationPaneConfig::fromOpts(const Opts& opts) {
  m_isPinnedSectionExpanded = opts.getBool(kPinnedKey, true);
  m_isPrivateSectionExpanded = opts.getBool(kPrivateKey, true);
  // The older key counts only if the Group key is absent. With just the older key stored as false
  // the section is collapsed; with Group true beside it, it is expanded.
  m_isGroupSectionExpanded = opts.getBool(kGroupKey, opts.getBool(kMeetingKey, true));
  m_isArchivedSectionExpanded = opts.getBool(kArchivedKey, false);
  m_roomListScrollBarValue = opts.getInt32(kScrollBarValueKey, 0);
  m_isRoomListInCompactMode = opts.getBool(kCompactModeKey, false);
}

bool NavigationPaneConfig::onSubclassEquals(const ConfigSection& other) const {
  // Requires other to be a NavigationPaneConfig, since static_cast makes no check at run time.
  return *this == static_cast<const NavigationPaneConfig&>(other);
}

bool NavigationPaneConfig::operator==(const NavigationPaneConfig& other) const {
  return m_isPinnedSectionExpanded == other.m_isPinnedSectionExpanded &&
         m_isPrivateSectionExpanded == other.m_isPrivateSectionExpanded &&
         m_isGroupSectionExpanded == other.m_isGroupSectionExpanded &&
         m_isArchivedSectionExpanded == other.m_isArchivedSectionExpanded &&
         m_roomListScrollBarValue == other.m_roomListScrollBarValue &&
         m_isRoomListInCompactMode == other.m_isRoomListInCompactMode;
}

bool NavigationPaneConfig::isSectionExpanded(const RoomsSection& section) const {
  switch (section.value()) {
    case RoomsSection::Pinned:
      return m_isPinnedSectionExpanded;
    case RoomsSection::Private:
      return m_isPrivateSectionExpanded;
    case RoomsSection::Group:
      return m_isGroupSectionExpanded;
    case RoomsSection::Archived:
      return m_isArchivedSectionExpanded;
  }
  // Reached for a section value outside the four cases: it counts as expanded, and
  // setSectionExpanded ignores it.
  return true;
}

void NavigationPaneConfig::setSectionExpanded(const RoomsSection& section, bool isExpanded) {
  switch (section.value()) {
    case RoomsSection::Pinned:
      m_isPinnedSectionExpanded = isExpanded;
      break;
    case RoomsSection::Private:
      m_isPrivateSectionExpanded = isExpanded;
      break;
    case RoomsSection::Group:
      m_isGroupSectionExpanded = isExpanded;
      break;
    case RoomsSection::Archived:
      m_isArchivedSectionExpanded = isExpanded;
      break;
  }
}

// Leaves out the scroll position and the compact mode: two configs differing only in a scroll
// value of 0 and 120 are equal here but not by operator==.
bool NavigationPaneConfig::sectionFlagsEqual(const NavigationPaneConfig& other) const {
  return m_isPinnedSectionExpanded == other.m_isPinnedSectionExpanded &&
         m_isPrivateSectionExpanded == other.m_isPrivateSectionExpanded &&
         m_isGroupSectionExpanded == other.m_isGroupSectionExpanded &&
         m_isArchivedSectionExpanded == other.m_isArchivedSectionExpanded;
}

}  // namespace navigation_pane_impl
