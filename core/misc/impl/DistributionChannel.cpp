#include "core/misc/DistributionChannel.h"

#include "core/misc/PropertyListReader.h"

DistributionChannel::ChannelType DistributionChannel::channelType() {
  static const ChannelType type =
      channelTypeFromValue(PropertyListReader::readString(QStringLiteral("KXDistributionChannel"), QStringLiteral("Web")));
  return type;
}

QString DistributionChannel::channelName() { return channelName(channelType()); }

bool DistributionChannel::isWeb() { return channelType() == Web; }

bool DistributionChannel::isAppStore() { return channelType() == AppStore; }

bool DistributionChannel::isGooglePlay() { return channelType() == GooglePlay; }

DistributionChannel::ChannelType DistributionChannel::channelTypeFromValue(const QString& value) {
  return value == QLatin1String("AppStore") ? AppStore : Web;
}

QString DistributionChannel::channelName(ChannelType type) {
  return type == AppStore ? QStringLiteral("AppStore") : QStringLiteral("Web");
}
