#include "sqlite/SQLiteStatementWrapper.h"

#include <QDebug>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteStatement.h"

SQLiteStatementWrapper::SQLiteStatementWrapper(SQLiteStatement* statement)
    : m_statement(statement), m_isStatementOwnedElsewhere(true) {}

SQLiteStatementWrapper::SQLiteStatementWrapper(const QString& sql, SQLiteDatabase* database)
    : m_statement(new SQLiteStatement(sql, database)), m_isStatementOwnedElsewhere(false) {}

SQLiteStatementWrapper::~SQLiteStatementWrapper() {
  if (!m_isStatementOwnedElsewhere) {
    delete m_statement;
    return;
  }
  try {
    m_statement->reset();
  } catch (const DataLayerException& exception) {
    // SQLite repeats the error of a failed step at reset; that error has already been thrown to
    // the caller, and the statement is reset all the same.
    qDebug() << "Pooled statement reset after a failed step:" << exception.toString();
  }
}

void SQLiteStatementWrapper::exec() {
  m_statement->exec();
}

bool SQLiteStatementWrapper::nextRow() {
  m_nextColumnIndex = 0;
  return m_statement->nextRow();
}

void SQLiteStatementWrapper::bind(bool value) {
  m_statement->bind(m_nextParameterIndex++, value);
}

void SQLiteStatementWrapper::bind(int value) {
  m_statement->bind(m_nextParameterIndex++, value);
}

void SQLiteStatementWrapper::bind(long long value) {
  m_statement->bind(m_nextParameterIndex++, value);
}

void SQLiteStatementWrapper::bind(const QString& value) {
  m_statement->bind(m_nextParameterIndex++, value);
}

void SQLiteStatementWrapper::bind(const QByteArray& value) {
  m_statement->bind(m_nextParameterIndex++, value);
}

bool SQLiteStatementWrapper::nextBool() {
  bool value = false;
  m_statement->value(m_nextColumnIndex++, &value);
  return value;
}

int SQLiteStatementWrapper::nextInt32() {
  int value = 0;
  m_statement->value(m_nextColumnIndex++, &value);
  return value;
}

long long SQLiteStatementWrapper::nextInt64() {
  long long value = 0;
  m_statement->value(m_nextColumnIndex++, &value);
  return value;
}

QByteArray SQLiteStatementWrapper::nextByteArray() {
  QByteArray value;
  m_statement->value(m_nextColumnIndex++, &value);
  return value;
}

QByteArrayView SQLiteStatementWrapper::nextByteArrayView() {
  return m_statement->blobView(m_nextColumnIndex++);
}

QString SQLiteStatementWrapper::nextString() {
  QString value;
  m_statement->value(m_nextColumnIndex++, &value);
  return value;
}
