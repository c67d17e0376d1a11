#pragma once
// The rooms whose meetings the meetings view shows, kept in the profile across restarts.
#include "config/ConfigSectionBase.h"
#include "core/prime/FlatSet.h"

namespace meetings_view_impl {

class MeetingsViewConfig : public ConfigSectionBase<MeetingsViewConfig> {
 public:
  static const QString ClassName;

  MeetingsViewConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  // The sub key takes no part: two sections with the same rooms are equal.
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const MeetingsViewConfig& other) const { return selectedRoomIds == other.selectedRoomIds; }
  bool operator!=(const MeetingsViewConfig& other) const { return !(*this == other); }

  // Empty: every room.
  FlatSet<qint64> selectedRoomIds;
};

}  // namespace meetings_view_impl
