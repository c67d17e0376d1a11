/*
 * Declares the call service that keeps a native call service and a VoIP token handler for one view
 * context, with private handlers for network messages, login changes, new calls and call state
 * changes.
 */
#pragma once
#include "views/call_actions/CallService.h"
#include "views/native_call_kit/Call.h"

class NativeCallService;
class NetworkMessage;
class Request;
class Response;

namespace call_actions_impl {

class VoIpDeviceTokenHandler;

class CallServiceImpl : public CallService {
  Q_OBJECT

 public:
  explicit CallServiceImpl(ViewContext* viewContext);

  bool isInCall() const override;
  void startOutgoingCall(qint64 roomId, qint64 calleeUserId) override;
  void endCurrentCall() override;
  Call* currentCall() override;

  NativeCallService* nativeCallService() const { return m_nativeCallService; }

 private:
  void onNetworkMessage(const NetworkMessage& message);
  void onLoginStatusChanged();
  void onNewCallCreated(Call* call);
  void onCallStateChanged(Call* call, Call::State prevState);
  // The call id goes beside the request and comes again beside the response, so an answer can be
  // tied to its call.
  void sendRequest(const Request& request, const QUuid& callId);
  void onResponse(const Response& response, const QUuid& callId);
  void setIntercomSwitches(bool enabled);

  ViewContext* m_viewContext;
  NativeCallService* m_nativeCallService;
  VoIpDeviceTokenHandler* m_voIpDeviceTokenHandler;
};

}  // namespace call_actions_impl
