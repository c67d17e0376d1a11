#pragma once
// The one gate for links of messages that are not entity links: every "open this link" path of the
// views (a click in a message, the Open Link action) goes through it. Links in other users'
// messages are outside input, so only web and mail links open at once; any other scheme is opened
// after the user confirmed the whole URL; links to files or paths of this machine never open.
#include <QUrl>

#include <functional>

class QWidget;

namespace text_message_view_kit {

class ExternalLinkOpener {
 public:
  enum class Verdict {
    OpenAtOnce,    // http, https, mailto
    ConfirmFirst,  // any other scheme, the program's own command links included
    Never,         // file: URLs, local and relative paths, invalid URLs
  };

  ExternalLinkOpener() = delete;

  static Verdict verdictFor(const QUrl& url);

  // Opens, asks over the window of `host` first, or refuses (logged) as verdictFor() says. Returns
  // true when the URL was opened at once or the question was shown.
  static bool open(const QUrl& url, QWidget* host);

  // Where URLs are finally handed to; the desktop's URL opener unless replaced (tests). An empty
  // function restores the desktop's.
  using Opener = std::function<bool(const QUrl&)>;
  static void setOpener(Opener opener);
};

}  // namespace text_message_view_kit
