#pragma once
// The one rule of the profile manager: the last active profile stays open and is not deleted.
#include "config/ApplicationConfig.h"
#include "config/Profile.h"

namespace profile_manager_impl {

// At most one profile is active, and it is this one.
inline bool isLastActiveProfile(const Profile* profile) {
  return profile && profile->isActive() && ApplicationConfig::global()->activeProfiles().size() <= 1;
}

inline bool isDeletableProfile(const Profile* profile) {
  return profile && !isLastActiveProfile(profile) && ApplicationConfig::global()->profiles().size() >= 2;
}

}  // namespace profile_manager_impl
