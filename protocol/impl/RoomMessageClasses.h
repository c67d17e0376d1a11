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
#include "protocol/LatestTextMessagesInRoomRequest.h"
#include "protocol/LatestTextMessagesInRoomResponse.h"
#include "protocol/RoomsByRoomIdsRequest.h"
#include "protocol/RoomsByRoomIdsResponse.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "protocol/TextMessageDeletedEvent.h"
#include "protocol/TextMessageIdToLastModifiedRequest.h"
#include "protocol/TextMessageIdToLastModifiedResponse.h"
#include "protocol/TextMessagePagesRequest.h"
#include "protocol/TextMessagePagesResponse.h"
#include "protocol/TextMessageSummaryChecksumsRequest.h"
#include "protocol/TextMessageSummaryChecksumsResponse.h"
#include "protocol/TextMessageUpdatedEvent.h"
#include "protocol/TextMessagesInRoomRequest.h"
#include "protocol/TextMessagesInRoomResponse.h"
#include "protocol/TextMessagesRequest.h"
#include "protocol/TextMessagesResponse.h"
#include "protocol/UpdateTextMessageRequest.h"
#include "protocol/UpdateTextMessageResponse.h"
#include "protocol/UsersToRoomsChartRequest.h"
#include "protocol/UsersToRoomsChartResponse.h"

#define QUELDA_ROOM_MESSAGE_CLASSES(X) \
  X(BroadcastTextMessageRequest) \
  X(BroadcastTextMessageResponse) \
  X(ClearChatHistoryRequest) \
  X(ClearChatHistoryResponse) \
  X(CreateTextMessageRequest) \
  X(CreateTextMessageResponse) \
  X(DeleteTextMessageRequest) \
  X(DeleteTextMessageResponse) \
  X(LatestTextMessagesInRoomRequest) \
  X(LatestTextMessagesInRoomResponse) \
  X(RoomsByRoomIdsRequest) \
  X(RoomsByRoomIdsResponse) \
  X(TextMessageCreatedEvent) \
  X(TextMessageDeletedEvent) \
  X(TextMessageIdToLastModifiedRequest) \
  X(TextMessageIdToLastModifiedResponse) \
  X(TextMessagePagesRequest) \
  X(TextMessagePagesResponse) \
  X(TextMessageSummaryChecksumsRequest) \
  X(TextMessageSummaryChecksumsResponse) \
  X(TextMessageUpdatedEvent) \
  X(TextMessagesInRoomRequest) \
  X(TextMessagesInRoomResponse) \
  X(TextMessagesRequest) \
  X(TextMessagesResponse) \
  X(UpdateTextMessageRequest) \
  X(UpdateTextMessageResponse) \
  X(UsersToRoomsChartRequest) \
  X(UsersToRoomsChartResponse) \
  /* one X(...) line per class */
