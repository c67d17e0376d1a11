#pragma once
// The message classes about rooms, memberships, invites, nudges, text messages, reactions, issues, meetings, read marks and typing: the include of each class, and its line
// X(ClassName) in the list below (ClassName is also the name of its type in NetworkMessageType).

#include "protocol/BroadcastTextMessageRequest.h"
#include "protocol/BroadcastTextMessageResponse.h"
#include "protocol/ClearChatHistoryRequest.h"
#include "protocol/ClearChatHistoryResponse.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/CreateTextMessageResponse.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/DeleteTextMessageResponse.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "protocol/TextMessageDeletedEvent.h"
#include "protocol/TextMessageUpdatedEvent.h"
#include "protocol/UpdateTextMessageRequest.h"
#include "protocol/UpdateTextMessageResponse.h"

#define QUELDA_ROOM_MESSAGE_CLASSES(X) \
  X(BroadcastTextMessageRequest) \
  X(BroadcastTextMessageResponse) \
  X(ClearChatHistoryRequest) \
  X(ClearChatHistoryResponse) \
  X(CreateTextMessageRequest) \
  X(CreateTextMessageResponse) \
  X(DeleteTextMessageRequest) \
  X(DeleteTextMessageResponse) \
  X(TextMessageCreatedEvent) \
  X(TextMessageDeletedEvent) \
  X(TextMessageUpdatedEvent) \
  X(UpdateTextMessageRequest) \
  X(UpdateTextMessageResponse) \
  /* one X(...) line per class */
