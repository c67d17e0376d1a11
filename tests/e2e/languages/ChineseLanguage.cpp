// Chinese (Simplified), in a company in mainland China: the zh_CN locale.
#include "PictureLanguage.h"

namespace language_pictures {

namespace {
const bool kLocalePinned = pinSystemLocale("zh_CN.UTF-8");
}  // namespace

const PictureLanguage& pictureLanguage() {
  static const PictureLanguage language{
      Tr::Chinese,
      "zh",
      true,
      "工作",
      "王丽",
      "李强",
      "陈静",
      "综合讨论",
      "产品开发",
      "版本发布",
      {
          {101, kGeneralRoomId, kBobId, 23 * 60 + 28, "候选版本已经部署到测试服务器上了。"},
          {102, kGeneralRoomId, kCarolId, 23 * 60 + 25, "谢谢，我明天上午按清单检查一遍。"},
          {103, kGeneralRoomId, kCarolId, 6 * 60 + 18,
           "检查完毕：登录、聊天室、文件和通话都正常。选项对话框里有两个小的布局问题，都已经放到任务板上了。"},
          {104, kGeneralRoomId, kAliceId, 6 * 60 + 10, "太好了，谢谢！第一个我来处理。"},
          {105, kGeneralRoomId, kBobId, 6 * 60 + 9, "午饭后我看看第二个 \U0001F355"},
          {106, kGeneralRoomId, kAliceId, 32, "会议记录在“产品开发”里。"},
          {107, kGeneralRoomId, kBobId, 20, "四点钟谁能参加一个简短的通话？"},
          {201, kDevelopmentRoomId, kAliceId, 35, "今天的会议记录：周一发布，先做安装程序。"},
          {202, kDevelopmentRoomId, kBobId, 12, "安装程序又能构建了。"},
          {301, kReleasesRoomId, kCarolId, 3 * 24 * 60, "4.1.2 版已发布。"},
      },
      {// User names, the product's name, keys and technical terms, as Chinese texts write them.
       "alice", "bob", "carol", "Quelda", "Messenger", "Ctrl", "Shift", "Enter", "SOCKS", "VoIP", "KB", "MB", "Web",
       "API",
       // The spelling options' examples are English words on purpose, and fonts keep their names.
       "ASAP", "Win", "PrintScreen", "Ameli", "DejaVu", "Sans", "Mono",
       // The language menu names itself in English too, for whoever chose a language by mistake.
       "Language",
       // The history's day headings are written in Qt's text date format, which is English in every
       // language.
       "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
       "Sep", "Oct", "Nov", "Dec"},
      {// The VoIP options page has German, Russian and Turkish texts only.
       "VoIP Settings", "Audio Processing", "Enable System Processing", "Enable Acoustic Echo Cancellation",
       "Enable Noise Suppression", "Enable Automatic Gain Control", "Audio Encoder", "Quality Level:",
       "Forward Error Correction", "Packet Loss (%):", "Jitter Buffer", "Min Buffer Length (ms):",
       "Max Buffer Length (ms):",
       // The default audio devices' name has German, Russian and Turkish texts only.
       "Default"},
  };
  (void)kLocalePinned;
  return language;
}

}  // namespace language_pictures
