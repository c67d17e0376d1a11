#pragma once
// The login fields' texts in the current display language.
class QString;

namespace login_fields_impl {

class Msg {
 public:
  static const QString& serverHost();
  static const QString& serverPort();
  static const QString& userName();
  static const QString& serverPortInfo();
  static const QString& userNameInfo();
  static const QString& advancedOptions();
  static const QString& proxySettings();
};

}  // namespace login_fields_impl
