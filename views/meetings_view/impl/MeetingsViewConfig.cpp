/*
 * Stores the selected room ids under one key and reads them back, a missing key giving the empty
 * set that stands for every room.
 */
#include "views/meetings_view/impl/MeetingsViewConfig.h"

namespace meetings_view_impl {

namespace {
const QString kSelectedRoomIdsKey = QStringLiteral("selectedRoomIds");
}  // namespace

const QString MeetingsViewConfig::ClassName = QStringLiteral("meetings_view_impl::MeetingsViewConfig");

// Reading empty options gives a new section its defaults.
MeetingsViewConfig::MeetingsViewConfig() : ConfigSectionBase(QStringLiteral("MeetingsView")) { fromOpts(Opts()); }

Opts MeetingsViewConfig::toOpts() const {
  Opts opts;
  opts.putInt64List(kSelectedRoomIdsKey, selectedRoomIds.toList());
  return opts;
}

void MeetingsViewConfig::fromOpts(const Opts& opts) {
  selectedRoomIds = FlatSet<qint64>(opts.getInt64List(kSelectedRoomIdsKey, QList<qint64>()));
}

// The cast is unchecked: other must be a MeetingsViewConfig.
bool MeetingsViewConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const MeetingsViewConfig&>(other);
}

}  // namespace meetings_view_impl
