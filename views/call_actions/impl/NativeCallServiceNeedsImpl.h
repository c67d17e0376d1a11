/*
 * Declares the source of participant names and pictures for native calls.
 */
#pragma once
#include "views/native_call_kit/NativeCallServiceNeeds.h"

class ViewContext;

namespace call_actions_impl {

class NativeCallServiceNeedsImpl : public NativeCallServiceNeeds {
  Q_OBJECT

 public:
  NativeCallServiceNeedsImpl(ViewContext* viewContext, QObject* parent);

  CallParticipantInfo callParticipantInfo(qint64 userId) const override;

 private:
  // Used at each lookup, so it must outlive this object.
  ViewContext* m_viewContext;
};

}  // namespace call_actions_impl
