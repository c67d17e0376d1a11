/*
 * Checks that PlatformDock gives back the activation policy and badge text last set.
 */
#include <gtest/gtest.h>

#include "platform/dock/PlatformDock.h"

namespace {

TEST(PlatformDockTest, KeepsWhatWasAskedFor) {
  EXPECT_EQ(PlatformDock::activationPolicy(), PlatformDock::ActivationPolicy::Foreground);
  // Foreground comes last, so the loop leaves the process-wide policy as the first check expects
  // to find it.
  for (auto policy : {PlatformDock::ActivationPolicy::UIElement, PlatformDock::ActivationPolicy::Background,
                      PlatformDock::ActivationPolicy::Foreground}) {
    PlatformDock::setActivationPolicy(policy);
    EXPECT_EQ(PlatformDock::activationPolicy(), policy);
  }
  PlatformDock::setBadgeLabelText("3");
  EXPECT_EQ(PlatformDock::badgeLabelText(), "3");
  PlatformDock::setBadgeLabelText(QString());
  EXPECT_TRUE(PlatformDock::badgeLabelText().isEmpty());
}

}  // namespace
