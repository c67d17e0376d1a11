#include "app/core_actions/impl/AboutDialog.h"

#include "app/core_actions/AboutDialogPopup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QSysInfo>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "core/prime/StringUtil.h"
#include "look/DpiInfo.h"
#include "protocol/HandshakeRequest.h"
#include "view_util/ViewContext.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace core_actions_impl {
namespace {

struct AboutMsg {
  static QString title() {
    return Tr({{Tr::German, "Über Quelda Messenger"}, {Tr::English, "About Quelda Messenger"},
               {Tr::Spanish, "Acerca de Quelda Messenger"}, {Tr::French, "À propos de Quelda Messenger"},
               {Tr::Hungarian, "A Quelda Messenger névjegye"}, {Tr::Romanian, "Despre Quelda Messenger"},
               {Tr::Russian, "О программе Quelda Messenger"}, {Tr::Turkish, "Quelda Messenger hakkında"},
               {Tr::Ukrainian, "Про Quelda Messenger"}, {Tr::Chinese, "关于 Quelda Messenger"}})
        .text();
  }
  static QString version() {
    return Tr({{Tr::German, "Version"}, {Tr::English, "Version"}, {Tr::Spanish, "Versión"}, {Tr::French, "Version"},
               {Tr::Hungarian, "Verzió"}, {Tr::Romanian, "Versiune"}, {Tr::Russian, "Версия"},
               {Tr::Turkish, "Sürüm"}, {Tr::Ukrainian, "Версія"}, {Tr::Chinese, "版本"}})
        .text();
  }
  static QString appBuild() {
    return Tr({{Tr::German, "App-Build"}, {Tr::English, "App Build"}, {Tr::Spanish, "Compilación de la app"},
               {Tr::French, "Build de l'app"}, {Tr::Hungarian, "Alkalmazás buildje"},
               {Tr::Romanian, "Build aplicație"}, {Tr::Russian, "Сборка приложения"},
               {Tr::Turkish, "Uygulama derlemesi"}, {Tr::Ukrainian, "Збірка застосунку"}, {Tr::Chinese, "应用构建"}})
        .text();
  }
  static QString libsBuild() {
    return Tr({{Tr::German, "Bibliotheken-Build"}, {Tr::English, "Libs Build"},
               {Tr::Spanish, "Compilación de bibliotecas"}, {Tr::French, "Build des bibliothèques"},
               {Tr::Hungarian, "Könyvtárak buildje"}, {Tr::Romanian, "Build biblioteci"},
               {Tr::Russian, "Сборка библиотек"}, {Tr::Turkish, "Kitaplık derlemesi"},
               {Tr::Ukrainian, "Збірка бібліотек"}, {Tr::Chinese, "库构建"}})
        .text();
  }
  static QString protocol() {
    return Tr({{Tr::German, "Netzwerkprotokollversion"}, {Tr::English, "Network Protocol Version"},
               {Tr::Spanish, "Versión del protocolo de red"}, {Tr::French, "Version du protocole réseau"},
               {Tr::Hungarian, "Hálózati protokoll verziója"}, {Tr::Romanian, "Versiunea protocolului de rețea"},
               {Tr::Russian, "Версия сетевого протокола"}, {Tr::Turkish, "Ağ protokolü sürümü"},
               {Tr::Ukrainian, "Версія мережевого протоколу"}, {Tr::Chinese, "网络协议版本"}})
        .text();
  }
  static QString systemInfo() {
    return Tr({{Tr::German, "Systeminformationen"}, {Tr::English, "System Info"},
               {Tr::Spanish, "Información del sistema"}, {Tr::French, "Informations système"},
               {Tr::Hungarian, "Rendszerinformáció"}, {Tr::Romanian, "Informații despre sistem"},
               {Tr::Russian, "Сведения о системе"}, {Tr::Turkish, "Sistem bilgisi"},
               {Tr::Ukrainian, "Відомості про систему"}, {Tr::Chinese, "系统信息"}})
        .text();
  }
  static QString bootId() {
    return Tr({{Tr::German, "Eindeutige Boot-ID"}, {Tr::English, "Boot Unique Id"},
               {Tr::Spanish, "Id. único de arranque"}, {Tr::French, "Identifiant unique de démarrage"},
               {Tr::Hungarian, "Egyedi rendszerindítás-azonosító"}, {Tr::Romanian, "Id unic de pornire"},
               {Tr::Russian, "Уникальный идентификатор загрузки"}, {Tr::Turkish, "Benzersiz önyükleme kimliği"},
               {Tr::Ukrainian, "Унікальний ідентифікатор завантаження"}, {Tr::Chinese, "启动唯一标识"}})
        .text();
  }
  static QString buildAbi() {
    return Tr({{Tr::German, "Build-ABI"}, {Tr::English, "Build ABI"}, {Tr::Spanish, "ABI de compilación"},
               {Tr::French, "ABI de build"}, {Tr::Hungarian, "Build ABI"}, {Tr::Romanian, "ABI de build"},
               {Tr::Russian, "ABI сборки"}, {Tr::Turkish, "Derleme ABI"}, {Tr::Ukrainian, "ABI збірки"},
               {Tr::Chinese, "构建 ABI"}})
        .text();
  }
  static QString buildCpu() {
    return Tr({{Tr::German, "Build-CPU"}, {Tr::English, "Build CPU"}, {Tr::Spanish, "CPU de compilación"},
               {Tr::French, "CPU de build"}, {Tr::Hungarian, "Build CPU"}, {Tr::Romanian, "CPU de build"},
               {Tr::Russian, "Процессор сборки"}, {Tr::Turkish, "Derleme CPU"}, {Tr::Ukrainian, "Процесор збірки"},
               {Tr::Chinese, "构建 CPU"}})
        .text();
  }
  static QString currentCpu() {
    return Tr({{Tr::German, "Aktuelle CPU"}, {Tr::English, "Current CPU"}, {Tr::Spanish, "CPU actual"},
               {Tr::French, "CPU actuel"}, {Tr::Hungarian, "Jelenlegi CPU"}, {Tr::Romanian, "CPU curent"},
               {Tr::Russian, "Текущий процессор"}, {Tr::Turkish, "Geçerli CPU"}, {Tr::Ukrainian, "Поточний процесор"},
               {Tr::Chinese, "当前 CPU"}})
        .text();
  }
  static QString hostName() {
    return Tr({{Tr::German, "Hostname des Rechners"}, {Tr::English, "Machine Host Name"},
               {Tr::Spanish, "Nombre de host del equipo"}, {Tr::French, "Nom d'hôte de la machine"},
               {Tr::Hungarian, "Gép gazdaneve"}, {Tr::Romanian, "Numele gazdei"}, {Tr::Russian, "Имя хоста"},
               {Tr::Turkish, "Makine ana bilgisayar adı"}, {Tr::Ukrainian, "Ім'я хоста"}, {Tr::Chinese, "主机名"}})
        .text();
  }
  static QString os() {
    return Tr({{Tr::German, "Betriebssystem"}, {Tr::English, "OS"}, {Tr::Spanish, "SO"}, {Tr::French, "SE"},
               {Tr::Hungarian, "OS"}, {Tr::Romanian, "SO"}, {Tr::Russian, "ОС"}, {Tr::Turkish, "İS"},
               {Tr::Ukrainian, "ОС"}, {Tr::Chinese, "操作系统"}})
        .text();
  }
  static QString logical() {
    return Tr({{Tr::German, "Logisch"}, {Tr::English, "Logical"}, {Tr::Spanish, "Lógica"}, {Tr::French, "Logique"},
               {Tr::Hungarian, "Logikai"}, {Tr::Romanian, "Logic"}, {Tr::Russian, "Логическое"},
               {Tr::Turkish, "Mantıksal"}, {Tr::Ukrainian, "Логічна"}, {Tr::Chinese, "逻辑"}})
        .text();
  }
  static QString physical() {
    return Tr({{Tr::German, "Physisch"}, {Tr::English, "Physical"}, {Tr::Spanish, "Física"},
               {Tr::French, "Physique"}, {Tr::Hungarian, "Fizikai"}, {Tr::Romanian, "Fizic"},
               {Tr::Russian, "Физическое"}, {Tr::Turkish, "Fiziksel"}, {Tr::Ukrainian, "Фізична"},
               {Tr::Chinese, "物理"}})
        .text();
  }
  static QString scale() {
    return Tr({{Tr::German, "Skalierung"}, {Tr::English, "Scale"}, {Tr::Spanish, "Escala"}, {Tr::French, "Échelle"},
               {Tr::Hungarian, "Méretezés"}, {Tr::Romanian, "Scară"}, {Tr::Russian, "Масштаб"},
               {Tr::Turkish, "Ölçek"}, {Tr::Ukrainian, "Масштаб"}, {Tr::Chinese, "缩放"}})
        .text();
  }
};

QString aboutParagraph(const QString& content) { return QStringLiteral("<p>") + content + QStringLiteral("</p>"); }

QString aboutItem(const QString& label, const QString& value) { return label + QStringLiteral(": ") + value; }

// "Sep 29 2025": the compiler's date with the blank that pads a one-digit day dropped.
QString aboutBuildDate() { return QString::fromLatin1(__DATE__).simplified(); }

}  // namespace

AboutDialog::AboutDialog(ViewContext* context, QWidget* parent)
    : QWidget(parent), m_context(context), m_label(new QLabel(this)) {
  setWindowTitle(AboutMsg::title());
  m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_label->setTextFormat(Qt::RichText);
  m_label->setText(composeHtml());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(10));
  layout->addWidget(m_label, 0, Qt::AlignCenter);
}

void AboutDialog::popup(ViewContext* context) {
  QWidget* host = context->hostWidgetForPopupIn();
  auto* scrollArea = new MScrollArea(nullptr, host);
  scrollArea->setWidgetResizable(true);
  scrollArea->setWidget(new AboutDialog(context, host));
  const ToolWidgetKey key(StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)),
                          context->profile()->profileName());
  ToolWidget::popup(scrollArea, host, key);
}

QString AboutDialog::composeHtml() const {
  const QString libsBuild = QLibraryInfo::isDebugBuild() ? QStringLiteral("Debug") : QStringLiteral("Release");
  return aboutParagraph(aboutItem(AboutMsg::version(),
                                  QCoreApplication::applicationVersion() + QStringLiteral(" ") + aboutBuildDate())) +
         aboutParagraph(aboutItem(AboutMsg::appBuild(), QStringLiteral("Release")) + QStringLiteral(" / ") +
                        aboutItem(AboutMsg::libsBuild(), libsBuild)) +
         aboutParagraph(
             aboutItem(AboutMsg::protocol(), QString::number(HandshakeRequest::CurrentClientProtocolVersion))) +
         composeSystemInfoHtml();
}

QString AboutDialog::composeSystemInfoHtml() const {
  QString html = QStringLiteral("<h4>") + AboutMsg::systemInfo() + QStringLiteral("</h4>");
  const QByteArray bootId = QSysInfo::bootUniqueId();
  if (!bootId.isEmpty()) html += aboutParagraph(aboutItem(AboutMsg::bootId(), QString::fromUtf8(bootId)));
  html += aboutParagraph(aboutItem(AboutMsg::buildAbi(), QSysInfo::buildAbi()));
  html += aboutParagraph(aboutItem(AboutMsg::buildCpu(), QSysInfo::buildCpuArchitecture()) + QStringLiteral(" / ") +
                         aboutItem(AboutMsg::currentCpu(), QSysInfo::currentCpuArchitecture()));
  html += aboutParagraph(aboutItem(AboutMsg::hostName(), QSysInfo::machineHostName()));
  html += aboutParagraph(aboutItem(AboutMsg::os(), QSysInfo::prettyProductName() + QStringLiteral(" ") +
                                                       QSysInfo::kernelType() + QStringLiteral(" ") +
                                                       QSysInfo::kernelVersion()));
  html += aboutParagraph(QStringLiteral("DPI: ") + AboutMsg::logical() + QStringLiteral(" ") +
                         QString::number(logicalDpiX()) + QStringLiteral("/") + QString::number(logicalDpiY()) +
                         QStringLiteral(", ") + AboutMsg::physical() + QStringLiteral(" ") +
                         QString::number(physicalDpiX()) + QStringLiteral("/") + QString::number(physicalDpiY()) +
                         QStringLiteral(", ") + AboutMsg::scale() + QStringLiteral(" ") +
                         QString::number(devicePixelRatioF(), 'g', 6));
  return html;
}

void AboutDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
}

}  // namespace core_actions_impl

void AboutDialogPopup::popup(ViewContext* context) { core_actions_impl::AboutDialog::popup(context); }
