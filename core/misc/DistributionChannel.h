#pragma once
// Where this copy of the application came from, read once from the information key
// "KXDistributionChannel": "AppStore" (exactly) means the app store, anything else the web download.
#include <QString>

class DistributionChannel {
 public:
  enum ChannelType {
    Web = 0,
    AppStore = 1,
    GooglePlay = 2,  // never detected on the desktop
  };

  DistributionChannel() = delete;

  static ChannelType channelType();
  static QString channelName();
  static bool isWeb();
  static bool isAppStore();
  static bool isGooglePlay();

  // The rule applied to the stored value.
  static ChannelType channelTypeFromValue(const QString& value);
  static QString channelName(ChannelType type);
};
