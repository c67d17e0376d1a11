#include "views/options_dialog/impl/OptionsPageTable.h"

#include "views/screen_sharing_gui/ScreenSharingControl.h"
#include "views/video_streamer/VideoStreamer.h"
#include "views/options_dialog/impl/DeviceOptionsPages.h"
#include "views/options_dialog/impl/DiagnosticsOptionsPage.h"
#include "views/options_dialog/impl/FoldersOptionsPage.h"
#include "views/options_dialog/impl/FontsAndUiScaleOptionsPage.h"
#include "views/options_dialog/impl/GeneralOptionsPage.h"
#include "views/options_dialog/impl/LoginOptionsPage.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/MyPresenceStatusOptionsPage.h"
#include "views/options_dialog/impl/NetworkProxyOptionsPage.h"
#include "views/options_dialog/impl/TextMessageEditorOptionsPage.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/notification_player/NotificationPlayer.h"
#include "view_util/palette_settings/PaletteOptionsPage.h"
#include "views/spell_checker/SpellChecker.h"
#include "view_util/voip_settings/VoipOptionsPage.h"

namespace options_dialog_impl {

namespace {
template <typename Page>
OptionsPage* createPage(OptionsWidget* optionsWidget) {
  return new Page(optionsWidget);
}
}  // namespace

const QList<OptionsPageRow>& optionsPageTable() {
  using Row = OptionsPageRow;
  static const QList<OptionsPageRow> table{
      {Row::ProfileSpecific, "options_dialog_impl::LoginOptionsPage", "LoginOptionsPage",
       &createPage<LoginOptionsPage>},
      {Row::ProfileSpecific, "options_dialog_impl::NetworkProxyOptionsPage", "NetworkProxyOptionsPage",
       &createPage<NetworkProxyOptionsPage>},
      {Row::ProfileSpecific, "navigation_pane_impl::NavigationPaneOptionsPage",
       "navigation_pane::createOptionsPage", &navigation_pane::createOptionsPage},
      {Row::ProfileSpecific, "options_dialog_impl::MyPresenceStatusOptionsPage", "MyPresenceStatusOptionsPage",
       &createPage<MyPresenceStatusOptionsPage>},
      {Row::ProfileSpecific, "notification_player_impl::NotificationsOptionsPage",
       "NotificationPlayer::createOptionsPage", &NotificationPlayer::createOptionsPage},
      {Row::ProfileSpecific, "spell_checker_impl::SpellCheckerOptionsPage", "SpellChecker::createOptionsPage",
       &SpellChecker::createOptionsPage},
      {Row::ProfileSpecific, "options_dialog_impl::AudioDevicesOptionsPage",
       "AudioDevicesOptionsPage, over the device pickers SelectVoiceSpeakerWidget, SelectMicrophoneWidget and "
       "SelectNotificationSpeakerWidget (calls and device pickers)",
       &createPage<AudioDevicesOptionsPage>},
      {Row::ProfileSpecific, "options_dialog_impl::CameraOptionsPage",
       "CameraOptionsPage, over the device picker SelectCameraWidget (calls and device pickers, cameras)",
       &createPage<CameraOptionsPage>},
      {Row::ProfileSpecific, "video_streamer_impl::VideoStreamerOptionsPage",
       "VideoStreamer::createOptionsPage (video)", &VideoStreamer::createOptionsPage},
      {Row::ProfileSpecific, "options_dialog_impl::FoldersOptionsPage", "FoldersOptionsPage",
       &createPage<FoldersOptionsPage>},
      {Row::Common, "options_dialog_impl::GeneralOptionsPage", "GeneralOptionsPage", &createPage<GeneralOptionsPage>},
      {Row::Common, "PaletteOptionsPage", "PaletteOptionsPage", &createPage<PaletteOptionsPage>},
      {Row::Common, "options_dialog_impl::FontsAndUiScaleOptionsPage", "FontsAndUiScaleOptionsPage",
       &createPage<FontsAndUiScaleOptionsPage>},
      {Row::Common, "options_dialog_impl::TextMessageEditorOptionsPage",
       "TextMessageEditorOptionsPage, over EnterKeyBehaviorWidget (message composing)",
       createTextMessageEditorOptionsPage()},
      {Row::Common, "screen_sharing_gui_impl::ScreenSharingOptionsPage",
       "ScreenSharingControl::createOptionsPage (screen sharing)", &ScreenSharingControl::createOptionsPage},
      {Row::Common, "voip_settings::VoipOptionsPage", "voip_settings::VoipOptionsPage (VoIP settings)",
       &createPage<voip_settings::VoipOptionsPage>},
      {Row::Common, "options_dialog_impl::DiagnosticsOptionsPage", "DiagnosticsOptionsPage",
       &createPage<DiagnosticsOptionsPage>},
  };
  return table;
}

const QString& sectionTitle(OptionsPageRow::Section section) {
  return section == OptionsPageRow::ProfileSpecific ? Msg::profileSpecificSettings()
                                                    : Msg::commonSettingsToAllProfiles();
}

}  // namespace options_dialog_impl
