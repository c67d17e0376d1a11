/*
 * Sorts a link by its scheme and then opens it at once, asks the user first, or refuses it. open()
 * acts on the verdict of verdictFor(), and both ways of opening end in handToOpener(). That calls
 * the opener kept for the whole process, or the desktop's URL handler while none is set.
 */
#include "views/message_kit/ExternalLinkOpener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QWidget>

#include "core/internationalization/Tr.h"
#include "url_commands/UrlCommand.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"

namespace {

// Being a local static, the opener is constructed on first use, so setOpener() works even from
// another static's initialisation.
text_message_view_kit::ExternalLinkOpener::Opener& currentOpener() {
  static text_message_view_kit::ExternalLinkOpener::Opener opener;
  return opener;
}

bool handToOpener(const QUrl& url) {
  if (currentOpener()) return currentOpener()(url);
  return QDesktopServices::openUrl(url);
}

const QString& openLinkTitle() {
  static const Tr tr({.de = "Link öffnen?",
                      .en = "Open link?",
                      .es = "¿Abrir el enlace?",
                      .fr = "Ouvrir le lien ?",
                      .hu = "Megnyitja a hivatkozást?",
                      .ro = "Deschideți linkul?",
                      .ru = "Открыть ссылку?",
                      .tr = "Bağlantı açılsın mı?",
                      .uk = "Відкрити посилання?",
                      .zh = "打开链接？"});
  return tr.text();
}

}  // namespace

namespace text_message_view_kit {

ExternalLinkOpener::Verdict ExternalLinkOpener::verdictFor(const QUrl& url) {
  // Text without a scheme, such as "docs/a.txt", is relative and ends here, so the checks below
  // can rely on a scheme being present.
  if (!url.isValid() || url.isEmpty() || url.isLocalFile() || url.isRelative()) return Verdict::Never;
  // QUrl keeps schemes in lower case.
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("file")) return Verdict::Never;
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    // Without a host the desktop would have to guess what is meant.
    return url.host().isEmpty() ? Verdict::ConfirmFirst : Verdict::OpenAtOnce;
  }
  if (scheme == QLatin1String("mailto")) return Verdict::OpenAtOnce;
  return Verdict::ConfirmFirst;
}

// True means that the link was handed on or the question was put, not that anything opened: the
// opener's own result is dropped.
bool ExternalLinkOpener::open(const QUrl& url, QWidget* host) {
  switch (verdictFor(url)) {
    case Verdict::OpenAtOnce:
      handToOpener(url);
      return true;
    case Verdict::ConfirmFirst: {
      // Only this case needs a host widget. With a null one the link is refused rather than opened
      // unasked.
      QWidget* window = host != nullptr ? host->window() : nullptr;
      if (window == nullptr) {
        qWarning() << "No window to ask in; not opened:" << url.toString();
        return false;
      }
      // A login link carries a password: the box shows the link without it.
      auto* box = new MConfirmationBox(openLinkTitle(),
                                       UrlCommand::withPasswordsMasked(url).toString(QUrl::FullyEncoded), window);
      // The URL is shown as written, never as markup.
      for (QLabel* label : box->body()->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
      // The lambda holds its own copy of the full URL, as the box outlives this call and shows
      // only the masked form. The opener is looked up on confirmation, not now.
      QObject::connect(box, &MConfirmationBox::confirmed, [url] { handToOpener(url); });
      box->popupIn(window);
      return true;
    }
    case Verdict::Never:
      break;
  }
  qWarning() << "Refused to open a link to this machine's files:" << url.toString();
  return false;
}

// An empty opener brings back the desktop's handler.
void ExternalLinkOpener::setOpener(Opener opener) { currentOpener() = std::move(opener); }

}  // namespace text_message_view_kit
