/*
 * Holds each text as a table of translations built on the first call and kept for the rest of the
 * run. Callers get a reference to the text that the table selects.
 */
#include "views/screen_sharer/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace screen_sharer_impl::texts {

const QString& screenSharing() {
  // Static because the function returns a reference: a table local to the call would be gone
  // before the caller reads the text. Designated initializers must follow the order in which the
  // fields are declared, so a further language has to go in at its declared place, not simply at
  // the end.
  static const Tr tr({.de = "Bildschirmfreigabe",
                      .en = "Screen Sharing",
                      .es = "Compartir pantalla",
                      .fr = "Partage d'écran",
                      .hu = "Képernyőmegosztás",
                      .ro = "Partajarea ecranului",
                      .ru = "Демонстрация экрана",
                      .tr = "Ekran Paylaşımı",
                      .uk = "Демонстрація екрана",
                      .zh = "屏幕共享"});
  return tr.text();
}

const QString& screenSharingRefusedByDesktop() {
  // Neighbouring string literals are joined without a separator. The space before a closing quote
  // is therefore part of the sentence; without it, the German text would read "wurdeabgebrochen".
  // Keep it when a line is broken elsewhere.
  static const Tr tr({.de = "Die Bildschirmfreigabe wurde nicht gestartet: Der Freigabedialog des Desktops wurde "
                            "abgebrochen oder abgelehnt.",
                      .en = "Screen sharing did not start: the desktop's sharing dialog was cancelled or refused.",
                      .es = "La compartición de pantalla no se inició: el diálogo para compartir del escritorio se "
                            "canceló o se rechazó.",
                      .fr = "Le partage d'écran n'a pas démarré : la boîte de dialogue de partage du bureau a été "
                            "annulée ou refusée.",
                      .hu = "A képernyőmegosztás nem indult el: az asztal megosztási párbeszédablakát megszakították "
                            "vagy elutasították.",
                      .ro = "Partajarea ecranului nu a pornit: dialogul de partajare al desktopului a fost anulat sau "
                            "refuzat.",
                      .ru = "Демонстрация экрана не началась: диалог демонстрации на рабочем столе был отменён или "
                            "отклонён.",
                      .tr = "Ekran paylaşımı başlamadı: masaüstünün paylaşım iletişim kutusu iptal edildi veya "
                            "reddedildi.",
                      .uk = "Демонстрація екрана не почалася: діалог демонстрації на робочому столі було скасовано "
                            "або відхилено.",
                      .zh = "屏幕共享未能开始：桌面的共享对话框已被取消或拒绝。"});
  return tr.text();
}

// Meant for a sharing that was already running, whereas the refusal text says that none began.
// Swapping the two would tell the user something untrue about whether the screen had been visible
// to others.
const QString& screenSharingEndedByDesktop() {
  // A change of meaning in one language has to be made in all ten, since each entry is a complete
  // sentence of its own and none is derived from another.
  static const Tr tr({.de = "Die Bildschirmfreigabe wurde beendet: Der Desktop hat die Freigabe des Bildschirms "
                            "gestoppt.",
                      .en = "Screen sharing ended: the desktop stopped sharing the screen.",
                      .es = "La compartición de pantalla terminó: el escritorio dejó de compartir la pantalla.",
                      .fr = "Le partage d'écran est terminé : le bureau a cessé de partager l'écran.",
                      .hu = "A képernyőmegosztás véget ért: az asztal leállította a képernyő megosztását.",
                      .ro = "Partajarea ecranului s-a încheiat: desktopul a oprit partajarea ecranului.",
                      .ru = "Демонстрация экрана завершена: рабочий стол прекратил показ экрана.",
                      .tr = "Ekran paylaşımı sona erdi: masaüstü ekranın paylaşımını durdurdu.",
                      .uk = "Демонстрацію екрана завершено: робочий стіл припинив показ екрана.",
                      .zh = "屏幕共享已结束：桌面停止了屏幕共享。"});
  return tr.text();
}

}  // namespace screen_sharer_impl::texts
