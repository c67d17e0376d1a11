#include "views/task_board_view/impl/CsvExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QThreadPool>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/User.h"
#include "view_util/SaveFolder.h"
#include "view_util/ViewContext.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mmessage_box/MMessageBox.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace task_board_view_impl {

namespace {
ExportToCsvButton::SaveFileNameProvider& saveFileNameProvider() {
  static ExportToCsvButton::SaveFileNameProvider provider;
  return provider;
}

const QByteArray kCsvLineEnd = QByteArrayLiteral("\r\n");

// Spreadsheet programs run a cell that starts with one of these as a formula.
bool startsLikeFormula(const QString& text) {
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
         first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}
}  // namespace

// --- ExportToCsvButton

ExportToCsvButton::ExportToCsvButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent), m_viewContext(viewContext) {
  setStyle(MButtonStyleLight::global());
  setText(Msg::exportText());
  connect(this, &QAbstractButton::clicked, this, [this] { onClicked(); }, Qt::QueuedConnection);
}

ExportToCsvButton::~ExportToCsvButton() = default;

void ExportToCsvButton::setSaveFileNameProvider(const SaveFileNameProvider& provider) {
  saveFileNameProvider() = provider;
}

QString ExportToCsvButton::getSaveFileName() {
  if (saveFileNameProvider()) return saveFileNameProvider()(this);
  QFileDialog dialog(this, QString(), QString(), QString());
  dialog.setDefaultSuffix(QStringLiteral(".csv"));
  // The documents folder may not exist yet; the profile's own save folder stands in for it then.
  dialog.setDirectory(SaveFolder::wishedOrStartFolder(
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_viewContext));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setModal(true);
  dialog.selectFile(QStringLiteral("issues.csv"));
  dialog.setNameFilter(Msg::csvFiles() + QStringLiteral(" (*.csv)"));
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return QString();
  SaveFolder::remember(m_viewContext, files.first());
  return files.first();
}

void ExportToCsvButton::onClicked() {
  const QString filePath = getSaveFileName();
  if (filePath.isEmpty()) return;
  const IssueFilter filter = TaskBoardConfig::getFrom(m_viewContext->profile()).issueFilter();
  Model* model = m_viewContext->model();
  TextMessageEngine* messages = model->engine()->textMessageEngine();
  UserEngine* users = model->engine()->userEngine();
  const IssueChart chart = messages->issueChart(filter);

  QList<TextMessage> textMessages;
  for (const IssueStatus& status : IssueStatus::all()) {
    for (qint64 id : chart.textMessageIdsByIssueStatus(status)) {
      textMessages.append(messages->findTextMessageByTextMessageId(id));
    }
  }
  QHash<long long, QString> roomNames;
  for (qint64 roomId : chart.roomIds()) {
    if (!roomNames.contains(roomId)) roomNames.insert(roomId, model->roomDisplayName(roomId));
  }
  QHash<long long, QString> userNames;
  for (const FlatSet<qint64>* ids : {&chart.userIds(), &chart.assigneesUserIds()}) {
    for (qint64 userId : *ids) {
      if (!userNames.contains(userId)) userNames.insert(userId, users->findUserByUserId(userId).displayName());
    }
  }
  auto* exporter = new CsvExporter(filePath, textMessages, roomNames, userNames);
  exporter->setFailureHandler([button = QPointer<ExportToCsvButton>(this)](const QString& path) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [button, path] {
          if (button) button->showExportFailed(path);
        },
        Qt::QueuedConnection);
  });
  QThreadPool::globalInstance()->start(exporter, 0);
}

void ExportToCsvButton::showExportFailed(const QString& filePath) {
  auto* box = new MMessageBox();
  box->setWindowTitle(Msg::exportText());
  box->setHtml(Msg::exportFailed().toHtmlEscaped() + QStringLiteral("<br>") + filePath.toHtmlEscaped());
  ToolWidget::popup(box, WidgetUtil::findWindow(this), ToolWidgetKey());
}

// --- CsvExporter

CsvExporter::CsvExporter(const QString& filePath, const QList<TextMessage>& textMessages,
                         const QHash<long long, QString>& roomNames, const QHash<long long, QString>& userNames)
    : m_filePath(filePath), m_textMessages(textMessages), m_roomNames(roomNames), m_userNames(userNames) {
  setAutoDelete(true);
}

void CsvExporter::run() {
  ExecutionMonitor::execute([this] { runMonitored(); });
}

QByteArray CsvExporter::csvBytes() const {
  QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF");
  const QStringList titles = {Msg::issue() + QStringLiteral(" #"),
                              Msg::room(),
                              Msg::creatorTitle(),
                              Msg::created(),
                              Msg::type(),
                              Msg::status(),
                              Msg::priority(),
                              Msg::assignees(),
                              Msg::text()};
  bytes += titles.join(QLatin1Char(',')).toUtf8() + kCsvLineEnd;
  const QLocale locale = QLocale::system();
  for (const TextMessage& message : m_textMessages) {
    const TextMessageProperties& properties = message.properties();
    const QString created =
        locale.toString(QDateTime::fromMSecsSinceEpoch(message.createdUtcMillis(), Qt::UTC).toLocalTime(),
                        QLocale::ShortFormat);
    const QList<QByteArray> fields = {QByteArray::number(message.textMessageId()),
                                      toCsvAcceptableUtf8(roomName(message.roomId())),
                                      toCsvAcceptableUtf8(userName(message.userId())),
                                      toCsvAcceptableUtf8(created),
                                      toCsvAcceptableUtf8(properties.issueType().displayName()),
                                      toCsvAcceptableUtf8(properties.issueStatus().displayName()),
                                      toCsvAcceptableUtf8(properties.priority().name()),
                                      toCsvAcceptableUtf8(assigneesString(message)),
                                      toCsvAcceptableUtf8(message.text())};
    bytes += fields.join(',') + kCsvLineEnd;
  }
  return bytes;
}

void CsvExporter::runMonitored() {
  // The file is replaced only once every byte is written: a failed export leaves an existing
  // file as it was.
  QSaveFile file(m_filePath);
  bool written = false;
  if (!file.open(QIODevice::WriteOnly)) {
    qCritical().noquote() << "Failed to open file for writing:" << m_filePath;
  } else {
    const QByteArray bytes = csvBytes();
    if (file.write(bytes) != bytes.size()) {
      qCritical().noquote() << "Failed to write file:" << m_filePath << file.errorString();
      file.cancelWriting();
    } else if (!file.commit()) {
      qCritical().noquote() << "Failed to commit file:" << m_filePath << file.errorString();
    } else {
      written = true;
    }
  }
  if (!written && m_failureHandler) m_failureHandler(m_filePath);
}

QByteArray CsvExporter::toCsvAcceptableUtf8(QString text) {
  static const QRegularExpression reservedChars(QStringLiteral("[,;\"\\r\\n]"));
  if (startsLikeFormula(text)) text.prepend(QLatin1Char('\''));
  if (text.contains(reservedChars)) {
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    text = QLatin1Char('"') + text + QLatin1Char('"');
  }
  return text.toUtf8();
}

QString CsvExporter::roomName(long long roomId) const {
  const auto it = m_roomNames.constFind(roomId);
  return it != m_roomNames.constEnd() ? it.value() : unknownEntity(roomId);
}

QString CsvExporter::userName(long long userId) const {
  const auto it = m_userNames.constFind(userId);
  return it != m_userNames.constEnd() ? it.value() : unknownEntity(userId);
}

QString CsvExporter::assigneesString(const TextMessage& textMessage) const {
  QString result;
  QTextStream stream(&result);
  bool first = true;
  for (qint64 userId : textMessage.properties().issueAssignees()) {
    if (!first) stream << ',';
    stream << userName(userId);
    first = false;
  }
  stream.flush();
  return result;
}

QString CsvExporter::unknownEntity(long long id) const { return QStringLiteral("{%1}").arg(id); }

}  // namespace task_board_view_impl
