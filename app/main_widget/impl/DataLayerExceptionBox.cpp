#include "app/main_widget/DataLayerExceptionBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/DataLayerException.h"

namespace {

const QString& diskFullText() {
  static const Tr tr({.de = "Die Festplatte ist voll. Jetzt eingehende Nachrichten werden erst dann auf diesem "
                            "Computer gespeichert, wenn auf der Festplatte wieder Platz ist; dann werden sie erneut "
                            "vom Server geholt.",
                      .en = "The disk is full. Messages that arrive now are not kept on this computer until there is "
                            "free space on the disk again; then they are fetched again from the server.",
                      .es = "El disco está lleno. Los mensajes que llegan ahora no se guardan en este equipo hasta que "
                            "vuelva a haber espacio libre en el disco; entonces se vuelven a obtener del servidor.",
                      .fr = "Le disque est plein. Les messages qui arrivent maintenant ne sont pas conservés sur cet "
                            "ordinateur tant que le disque n'a pas de nouveau d'espace libre ; ils sont alors "
                            "récupérés à nouveau depuis le serveur.",
                      .hu = "A lemez megtelt. A most érkező üzenetek nem maradnak meg ezen a számítógépen, amíg a "
                            "lemezen ismét nem lesz szabad hely; akkor újra letöltődnek a szerverről.",
                      .ro = "Discul este plin. Mesajele care sosesc acum nu sunt păstrate pe acest computer până când "
                            "pe disc nu există din nou spațiu liber; atunci sunt preluate din nou de pe server.",
                      .ru = "Диск заполнен. Поступающие сейчас сообщения не сохраняются на этом компьютере, пока на "
                            "диске снова не появится свободное место; тогда они будут заново получены с сервера.",
                      .tr = "Disk dolu. Şimdi gelen mesajlar, diskte yeniden boş yer açılana kadar bu bilgisayarda "
                            "saklanmaz; sonra sunucudan yeniden alınır.",
                      .uk = "Диск заповнено. Повідомлення, що надходять зараз, не зберігаються на цьому комп'ютері, "
                            "доки на диску знову не з'явиться вільне місце; тоді їх буде знову отримано із сервера.",
                      .zh = "磁盘已满。现在收到的消息在磁盘重新有可用空间之前不会保存在这台计算机上；"
                            "届时将重新从服务器获取。"});
  return tr.text();
}

QString happenedTimesText(int count) {
  static const Tr tr({.de = "Das ist %1-mal geschehen.",
                      .en = "This happened %1 times.",
                      .es = "Esto ocurrió %1 veces.",
                      .fr = "Cela s'est produit %1 fois.",
                      .hu = "Ez %1 alkalommal történt.",
                      .ro = "Aceasta s-a întâmplat de %1 ori.",
                      .ru = "Это произошло %1 раз.",
                      .tr = "Bu %1 kez oldu.",
                      .uk = "Це сталося %1 разів.",
                      .zh = "此情况已发生 %1 次。"});
  return tr.text().arg(count);
}

}  // namespace

DataLayerExceptionBox::DataLayerExceptionBox(QObject* parent) : QObject(parent) {}

DataLayerExceptionBox* DataLayerExceptionBox::instance() {
  static QPointer<DataLayerExceptionBox> instance;
  if (!instance) instance = new DataLayerExceptionBox(QCoreApplication::instance());
  return instance;
}

void DataLayerExceptionBox::show(const DataLayerException& exception) { instance()->report(exception); }

DataLayerExceptionBox::Kind DataLayerExceptionBox::kindOf(const DataLayerException& exception) {
  if (exception.isDiskFull()) return Kind::DiskFull;
  if (exception.isDatabaseDamaged()) return Kind::DatabaseDamaged;
  return Kind::Failure;
}

DataLayerExceptionBox::Notice& DataLayerExceptionBox::notice(Kind kind) { return m_notices[int(kind)]; }

const DataLayerExceptionBox::Notice& DataLayerExceptionBox::notice(Kind kind) const { return m_notices[int(kind)]; }

QMessageBox* DataLayerExceptionBox::box(Kind kind) const { return notice(kind).box; }

int DataLayerExceptionBox::count(Kind kind) const { return notice(kind).count; }

void DataLayerExceptionBox::report(const DataLayerException& exception) {
  const QString text = exception.toString();
  qCritical().noquote() << text;
  Kind kind = kindOf(exception);
  // The storage hears a damaged file before the failure is thrown, and its profile tells the user
  // once, in the words of that profile: a box of its own here would say it a second time.
  if (kind == Kind::DatabaseDamaged) return;
  // The rows that a full disk did not keep make later writes that refer to them fail their
  // constraints: while the full disk is told, they are part of it.
  const Notice& diskFull = notice(Kind::DiskFull);
  if (kind == Kind::Failure && exception.isConstraintFailure() && (diskFull.box || diskFull.isOpening))
    kind = Kind::DiskFull;
  Notice& shown = notice(kind);
  ++shown.count;
  if (shown.box) {
    showCount(kind);
  } else if (!shown.isOpening) {
    // Opened once the failed event has unwound: a box built inside it would run amid what the
    // failure left half done.
    shown.isOpening = true;
    shown.failureText = text;
    QMetaObject::invokeMethod(this, [this, kind] { open(kind); }, Qt::QueuedConnection);
  }
  if (kind == Kind::DiskFull) emit diskFullReported();
}

void DataLayerExceptionBox::open(Kind kind) {
  Notice& shown = notice(kind);
  shown.isOpening = false;
  // Without a parent: the box follows the application's palette, and no window waits for it.
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("DataLayerException"), QString(), QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->setTextFormat(Qt::PlainText);
  box->button(QMessageBox::Ok)->setText(TrCommon::ok());
  switch (kind) {
    case Kind::Failure:
      box->setText(shown.failureText);
      break;
    case Kind::DiskFull:
      box->setText(diskFullText());
      box->setDetailedText(shown.failureText);
      break;
    case Kind::DatabaseDamaged:
      break;
  }
  // Once the user has closed it, the next failure opens a box of its own.
  connect(box, &QDialog::finished, this, [this, kind] {
    notice(kind).box.clear();
    notice(kind).count = 0;
  });
  shown.box = box;
  showCount(kind);
  box->show();
}

void DataLayerExceptionBox::showCount(Kind kind) {
  const Notice& shown = notice(kind);
  shown.box->setInformativeText(shown.count > 1 ? happenedTimesText(shown.count) : QString());
}

#include "app/main_widget/moc_DataLayerExceptionBox.cpp"
