#pragma once
// "Export": the issues that the board's filter selects, with the names of their rooms, creators
// and assignees, written as CSV (UTF-8 with BOM, CRLF records) on the global thread pool.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRunnable>
#include <QString>

#include <functional>

#include "model_types/TextMessage.h"
#include "widgets/mbutton/MButton.h"

class ViewContext;

namespace task_board_view_impl {

class ExportToCsvButton : public MButton {
 public:
  // Stands in for the save dialog; returns the chosen path or an empty string for "cancelled".
  using SaveFileNameProvider = std::function<QString(QWidget* parent)>;

  ExportToCsvButton(ViewContext* viewContext, QWidget* parent);
  ~ExportToCsvButton() override;

  void onClicked();
  QString getSaveFileName();
  void showExportFailed(const QString& filePath);

  // For tests: a null provider brings the real dialog back.
  static void setSaveFileNameProvider(const SaveFileNameProvider& provider);

 private:
  ViewContext* m_viewContext;
};

class CsvExporter : public QRunnable {
 public:
  // Called on the pool thread with the path when the file could not be written.
  using FailureHandler = std::function<void(const QString& filePath)>;

  CsvExporter(const QString& filePath, const QList<TextMessage>& textMessages,
              const QHash<long long, QString>& roomNames, const QHash<long long, QString>& userNames);

  void run() override;
  void runMonitored();
  void setFailureHandler(const FailureHandler& handler) { m_failureHandler = handler; }

  // The whole file, as runMonitored() writes it.
  QByteArray csvBytes() const;

  static QByteArray toCsvAcceptableUtf8(QString text);
  QString roomName(long long roomId) const;
  QString userName(long long userId) const;
  QString assigneesString(const TextMessage& textMessage) const;
  QString unknownEntity(long long id) const;

 private:
  QString m_filePath;
  QList<TextMessage> m_textMessages;
  QHash<long long, QString> m_roomNames;
  QHash<long long, QString> m_userNames;
  FailureHandler m_failureHandler;
};

}  // namespace task_board_view_impl
