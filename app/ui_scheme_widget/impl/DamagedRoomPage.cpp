/*
 * Builds a plain page of two labels: the room's name as a title and, under it, a translated
 * paragraph on the damage. The name is all that is looked up, through the model; messages and
 * members are left alone, so the page can be built where the room's ordinary view failed. It
 * connects to no signals, and its labels stay as built.
 */
#include "app/ui_scheme_widget/impl/DamagedRoomPage.h"

#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/title_label/TitleLabel.h"

namespace ui_scheme_widget_impl {

DamagedRoomPage::DamagedRoomPage(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : RoomWidget(parent), m_roomId(roomId) {
  // Style sheets and Qt's findChild can address the page by this name.
  setObjectName(QStringLiteral("DamagedRoomPage"));
  // Lengths are given in dip and converted for this widget, horizontal and vertical ones each by
  // their own conversion.
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(24), dpi.dipToLogicalY(24), dpi.dipToLogicalX(24),
                             dpi.dipToLogicalY(24));
  layout->setSpacing(dpi.dipToLogicalY(12));
  // The name comes from the rooms' table, which the opening checks whole.
  layout->addWidget(new TitleLabel(1, viewContext->model()->roomDisplayName(roomId), this));
  auto* text = new MLabel(damagedText(), this);
  // The text is a long paragraph and has to break into lines to fit the width of the page.
  text->setMultilineTextEnabled(true);
  text->setWordWrapEnabled(true);
  layout->addWidget(text);
  // Takes the height left over, which keeps title and text together at the top.
  layout->addStretch(1);
}

// Static, so the wording can be had without building a page. The ten translations make the same
// statement, including that the data is fetched again at the next start, so a change of that
// behaviour has to reach each of them.
QString DamagedRoomPage::damagedText() {
  // Built on the first call and kept; text() is still called each time, so the first call does not
  // fix the returned string.
  static const Tr tr(
      {.de = "Die Nachrichten und Mitglieder dieses Raums können nicht gezeigt werden: Die lokale Kopie der Daten "
             "des Profils ist an der Stelle beschädigt, an der sie diesen Raum enthält. Beim nächsten Start des "
             "Profils werden die Daten erneut vom Server geladen.",
       .en = "The messages and members of this room cannot be shown: the local copy of the profile's data is damaged "
             "where it holds this room. The data will be fetched again from the server at the profile's next start.",
       .es = "No se pueden mostrar los mensajes ni los miembros de esta sala: la copia local de los datos del perfil "
             "está dañada en la parte que contiene esta sala. Los datos se descargarán de nuevo del servidor la "
             "próxima vez que se inicie el perfil.",
       .fr = "Les messages et les membres de ce salon ne peuvent pas être affichés : la copie locale des données du "
             "profil est endommagée à l'endroit où elle contient ce salon. Les données seront à nouveau récupérées "
             "depuis le serveur au prochain démarrage du profil.",
       .hu = "A szoba üzenetei és tagjai nem jeleníthetők meg: a profil adatainak helyi másolata ott sérült, ahol "
             "ezt a szobát tárolja. A profil következő indításakor az adatok újra letöltődnek a kiszolgálóról.",
       .ro = "Mesajele și membrii acestei camere nu pot fi afișați: copia locală a datelor profilului este "
             "deteriorată acolo unde conține această cameră. Datele vor fi descărcate din nou de pe server la "
             "următoarea pornire a profilului.",
       .ru = "Сообщения и участников этой комнаты невозможно показать: локальная копия данных профиля повреждена "
             "там, где хранится эта комната. При следующем запуске профиля данные будут снова загружены с сервера.",
       .tr = "Bu odanın mesajları ve üyeleri gösterilemiyor: profil verilerinin yerel kopyası bu odayı tuttuğu "
             "yerde bozuk. Profil bir sonraki başlatılışında veriler sunucudan yeniden alınacak.",
       .uk = "Повідомлення й учасників цієї кімнати неможливо показати: локальна копія даних профілю пошкоджена "
             "там, де зберігається ця кімната. Під час наступного запуску профілю дані буде знову завантажено з "
             "сервера.",
       .zh = "无法显示此房间的消息和成员：配置文件的本地数据副本在保存此房间的位置已损坏。下次启动该配置文件时"
             "将从服务器重新获取数据。"});
  return tr.text();
}

}  // namespace ui_scheme_widget_impl
