#include "app/main_widget/DataLayerExceptionBox.h"

#include <QDebug>
#include <QMessageBox>

#include "core/prime/DataLayerException.h"

void DataLayerExceptionBox::show(const DataLayerException& exception) {
  const QString text = exception.toString();
  qCritical().noquote() << text;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("DataLayerException"), text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
