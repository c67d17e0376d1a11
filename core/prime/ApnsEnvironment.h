#pragma once
// Which push-notification environment this build uses.
class ApnsEnvironment {
 public:
  enum Type { Production = 0, Development = 1 };

  ApnsEnvironment() = delete;

  static Type type();
  static bool isProduction() { return type() == Production; }
  static bool isDevelopment() { return type() == Development; }
};
