/*
 * Answers Production on every call, with no build or runtime switch.
 */
#include "core/prime/ApnsEnvironment.h"

ApnsEnvironment::Type ApnsEnvironment::type() {
  return Production;
}
