#include "app/main_widget/DataLayerExceptionBox.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

#include "core/internationalization/TrCommon.h"
#include "core/prime/DataLayerException.h"

void DataLayerExceptionBox::show(const DataLayerException& exception) {
  const QString text = exception.toString();
  qCritical().noquote() << text;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("DataLayerException"), text, QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(TrCommon::ok());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
