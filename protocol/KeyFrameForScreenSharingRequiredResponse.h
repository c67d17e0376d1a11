/*
 * Reports success or failure of a key frame request through the Response base, adding no fields of
 * its own.
 */
#pragma once

#include "protocol/Response.h"

// Answers KeyFrameForScreenSharingRequiredRequest; carries only the outcome.
class KeyFrameForScreenSharingRequiredResponse : public Response {
 public:
  KeyFrameForScreenSharingRequiredResponse();
  // Built from values, so it is non-null even when error reports a failure.
  KeyFrameForScreenSharingRequiredResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static KeyFrameForScreenSharingRequiredResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
