/*
 * Composes the about box as one rich text label and shows it in a scroll area. The shell's slot
 * calls AboutDialogPopup::popup, which passes on to AboutDialog::popup; that gets a host widget
 * from ToolWidgetPopup, builds the dialog in it and pops it up. The constructor composes the whole
 * text once, from translated labels and from what Qt reports about the build, the system and the
 * screen. An open box therefore keeps the language and the figures it was built with.
 */
#include "app/core_actions/impl/AboutDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QSysInfo>
#include <QVBoxLayout>

#include "app/core_actions/AboutDialogPopup.h"
#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "protocol/HandshakeRequest.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace core_actions_impl {
namespace {

// The labels are functions and not constants, so each call picks its text anew and a box opened
// after a change of language can show the new one. Designated initializers have to follow the
// declaration order of the members, so a further language goes to the same place in every label.
struct AboutMsg {
  static QString title() {
    return Tr({.de = "Über Quelda Messenger",
               .en = "About Quelda Messenger",
               .es = "Acerca de Quelda Messenger",
               .fr = "À propos de Quelda Messenger",
               .hu = "A Quelda Messenger névjegye",
               .ro = "Despre Quelda Messenger",
               .ru = "О программе Quelda Messenger",
               .tr = "Quelda Messenger hakkında",
               .uk = "Про Quelda Messenger",
               .zh = "关于 Quelda Messenger"})
        .text();
  }
  static QString version() {
    return Tr({.de = "Version",
               .en = "Version",
               .es = "Versión",
               .fr = "Version",
               .hu = "Verzió",
               .ro = "Versiune",
               .ru = "Версия",
               .tr = "Sürüm",
               .uk = "Версія",
               .zh = "版本"})
        .text();
  }
  static QString appBuild() {
    return Tr({.de = "App-Build",
               .en = "App Build",
               .es = "Compilación de la app",
               .fr = "Build de l'app",
               .hu = "Alkalmazás buildje",
               .ro = "Build aplicație",
               .ru = "Сборка приложения",
               .tr = "Uygulama derlemesi",
               .uk = "Збірка застосунку",
               .zh = "应用构建"})
        .text();
  }
  // Shares a paragraph with the application's build label; the value beside it describes the Qt
  // libraries.
  static QString libsBuild() {
    return Tr({.de = "Bibliotheken-Build",
               .en = "Libs Build",
               .es = "Compilación de bibliotecas",
               .fr = "Build des bibliothèques",
               .hu = "Könyvtárak buildje",
               .ro = "Build biblioteci",
               .ru = "Сборка библиотек",
               .tr = "Kitaplık derlemesi",
               .uk = "Збірка бібліотек",
               .zh = "库构建"})
        .text();
  }
  static QString protocol() {
    return Tr({.de = "Netzwerkprotokollversion",
               .en = "Network Protocol Version",
               .es = "Versión del protocolo de red",
               .fr = "Version du protocole réseau",
               .hu = "Hálózati protokoll verziója",
               .ro = "Versiunea protocolului de rețea",
               .ru = "Версия сетевого протокола",
               .tr = "Ağ protokolü sürümü",
               .uk = "Версія мережевого протоколу",
               .zh = "网络协议版本"})
        .text();
  }
  static QString systemInfo() {
    return Tr({.de = "Systeminformationen",
               .en = "System Info",
               .es = "Información del sistema",
               .fr = "Informations système",
               .hu = "Rendszerinformáció",
               .ro = "Informații despre sistem",
               .ru = "Сведения о системе",
               .tr = "Sistem bilgisi",
               .uk = "Відомості про систему",
               .zh = "系统信息"})
        .text();
  }
  // Used only when the system reports a boot id.
  static QString bootId() {
    return Tr({.de = "Eindeutige Boot-ID",
               .en = "Boot Unique Id",
               .es = "Id. único de arranque",
               .fr = "Identifiant unique de démarrage",
               .hu = "Egyedi rendszerindítás-azonosító",
               .ro = "Id unic de pornire",
               .ru = "Уникальный идентификатор загрузки",
               .tr = "Benzersiz önyükleme kimliği",
               .uk = "Унікальний ідентифікатор завантаження",
               .zh = "启动唯一标识"})
        .text();
  }
  static QString buildAbi() {
    return Tr({.de = "Build-ABI",
               .en = "Build ABI",
               .es = "ABI de compilación",
               .fr = "ABI de build",
               .hu = "Build ABI",
               .ro = "ABI de build",
               .ru = "ABI сборки",
               .tr = "Derleme ABI",
               .uk = "ABI збірки",
               .zh = "构建 ABI"})
        .text();
  }
  static QString buildCpu() {
    return Tr({.de = "Build-CPU",
               .en = "Build CPU",
               .es = "CPU de compilación",
               .fr = "CPU de build",
               .hu = "Build CPU",
               .ro = "CPU de build",
               .ru = "Процессор сборки",
               .tr = "Derleme CPU",
               .uk = "Процесор збірки",
               .zh = "构建 CPU"})
        .text();
  }
  // Stands beside the build CPU because the two can differ: a 32-bit x86 build on a 64-bit system
  // may show "i386" and "x86_64".
  static QString currentCpu() {
    return Tr({.de = "Aktuelle CPU",
               .en = "Current CPU",
               .es = "CPU actual",
               .fr = "CPU actuel",
               .hu = "Jelenlegi CPU",
               .ro = "CPU curent",
               .ru = "Текущий процессор",
               .tr = "Geçerli CPU",
               .uk = "Поточний процесор",
               .zh = "当前 CPU"})
        .text();
  }
  static QString hostName() {
    return Tr({.de = "Hostname des Rechners",
               .en = "Machine Host Name",
               .es = "Nombre de host del equipo",
               .fr = "Nom d'hôte de la machine",
               .hu = "Gép gazdaneve",
               .ro = "Numele gazdei",
               .ru = "Имя хоста",
               .tr = "Makine ana bilgisayar adı",
               .uk = "Ім'я хоста",
               .zh = "主机名"})
        .text();
  }
  static QString os() {
    return Tr({.de = "Betriebssystem",
               .en = "OS",
               .es = "SO",
               .fr = "SE",
               .hu = "OS",
               .ro = "SO",
               .ru = "ОС",
               .tr = "İS",
               .uk = "ОС",
               .zh = "操作系统"})
        .text();
  }
  // This word, the physical one and the scale one stand inside the single DPI line, each followed
  // by a blank and its figures, so they do not go through aboutItem and get no colon.
  static QString logical() {
    return Tr({.de = "Logisch",
               .en = "Logical",
               .es = "Lógica",
               .fr = "Logique",
               .hu = "Logikai",
               .ro = "Logic",
               .ru = "Логическое",
               .tr = "Mantıksal",
               .uk = "Логічна",
               .zh = "逻辑"})
        .text();
  }
  static QString physical() {
    return Tr({.de = "Physisch",
               .en = "Physical",
               .es = "Física",
               .fr = "Physique",
               .hu = "Fizikai",
               .ro = "Fizic",
               .ru = "Физическое",
               .tr = "Fiziksel",
               .uk = "Фізична",
               .zh = "物理"})
        .text();
  }
  static QString scale() {
    return Tr({.de = "Skalierung",
               .en = "Scale",
               .es = "Escala",
               .fr = "Échelle",
               .hu = "Méretezés",
               .ro = "Scară",
               .ru = "Масштаб",
               .tr = "Ölçek",
               .uk = "Масштаб",
               .zh = "缩放"})
        .text();
  }
};

// The content may hold several items, joined by the caller with " / ", which then share one
// paragraph.
QString aboutParagraph(const QString& content) { return QStringLiteral("<p>") + content + QStringLiteral("</p>"); }

// "OS" and "Linux" give "OS: Linux". The colon is the same in every language, so the translations
// must not bring their own.
QString aboutItem(const QString& label, const QString& value) { return label + QStringLiteral(": ") + value; }

// "Sep 29 2025": the compiler's date with the blank that pads a one-digit day dropped.
QString aboutBuildDate() { return QString::fromLatin1(__DATE__).simplified(); }

}  // namespace

// The label is a child of this widget and is deleted with it. composeHtml() runs before the widget
// is shown, so the DPI and scale figures are those Qt reports for it at that moment.
AboutDialog::AboutDialog(ViewContext* context, QWidget* parent)
    : QWidget(parent), m_context(context), m_label(new QLabel(this)) {
  setWindowTitle(AboutMsg::title());
  // Lets the user mark the text with the mouse and copy it, for example into a message to support.
  m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Set explicitly so that Qt does not have to guess from the text whether its tags are markup.
  m_label->setTextFormat(Qt::RichText);
  m_label->setText(composeHtml());
  auto* layout = new QVBoxLayout(this);
  // 10 is in device-independent pixels and is converted for this widget, so the margin keeps its
  // apparent size on a scaled display.
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(10));
  // With stretch 0 and central alignment the label keeps its preferred size and stays in the
  // middle when the box is larger than the text.
  layout->addWidget(m_label, 0, Qt::AlignCenter);
}

// The order matters: the host has to be there before the widgets that are built in it, and popUp()
// comes last, when the scroll area already holds its content.
void AboutDialog::popup(ViewContext* context) {
  const ToolWidgetPopup popup(context, QStringLiteral("AboutDialog"));
  QWidget* host = popup.host();
  auto* scrollArea = new MScrollArea(nullptr, host);
  // Lets the dialog grow with the visible area. Otherwise it would stay at its own size, and
  // neither the centred label nor the painted background would use the rest of the window.
  scrollArea->setWidgetResizable(true);
  scrollArea->setWidget(new AboutDialog(context, host));
  popup.popUp(scrollArea);
}

// Puts the paragraphs in their fixed order: version, builds, protocol, then the system section.
// The member function is needed for that last part, which asks this widget for its screen figures.
QString AboutDialog::composeHtml() const {
  // isDebugBuild() tells how the Qt library in use was built and says nothing about this program.
  const QString libsBuild = QLibraryInfo::isDebugBuild() ? QStringLiteral("Debug") : QStringLiteral("Release");
  // The date behind the version is the day this source file was compiled, so a partial rebuild
  // that leaves this file alone keeps the earlier date. The protocol number is the constant this
  // client was built with, not one agreed with a server.
  return aboutParagraph(aboutItem(AboutMsg::version(),
                                  QCoreApplication::applicationVersion() + QStringLiteral(" ") + aboutBuildDate())) +
         aboutParagraph(aboutItem(AboutMsg::appBuild(), QStringLiteral("Release")) + QStringLiteral(" / ") +
                        aboutItem(AboutMsg::libsBuild(), libsBuild)) +
         aboutParagraph(
             aboutItem(AboutMsg::protocol(), QString::number(HandshakeRequest::CurrentClientProtocolVersion))) +
         composeSystemInfoHtml();
}

// Gives each reading its own paragraph under a heading. The values come from the running system,
// except for the build ABI and build CPU, which were fixed when Qt was compiled.
QString AboutDialog::composeSystemInfoHtml() const {
  QString html = QStringLiteral("<h4>") + AboutMsg::systemInfo() + QStringLiteral("</h4>");
  const QByteArray bootId = QSysInfo::bootUniqueId();
  // Qt returns an empty array when the system offers no boot id; the paragraph is then left out,
  // so that no label stands without a value.
  if (!bootId.isEmpty()) html += aboutParagraph(aboutItem(AboutMsg::bootId(), QString::fromUtf8(bootId)));
  // The ABI string joins the architecture, byte order and data model, as in
  // "x86_64-little_endian-lp64".
  html += aboutParagraph(aboutItem(AboutMsg::buildAbi(), QSysInfo::buildAbi()));
  html += aboutParagraph(aboutItem(AboutMsg::buildCpu(), QSysInfo::buildCpuArchitecture()) + QStringLiteral(" / ") +
                         aboutItem(AboutMsg::currentCpu(), QSysInfo::currentCpuArchitecture()));
  html += aboutParagraph(aboutItem(AboutMsg::hostName(), QSysInfo::machineHostName()));
  // The kernel type comes in lower case, such as "linux" or "darwin", and stands between the
  // product name and the kernel version, separated by blanks.
  html += aboutParagraph(aboutItem(AboutMsg::os(), QSysInfo::prettyProductName() + QStringLiteral(" ") +
                                                       QSysInfo::kernelType() + QStringLiteral(" ") +
                                                       QSysInfo::kernelVersion()));
  // Reads, for example, "DPI: Logical 96/96, Physical 102/101, Scale 1.5", with the horizontal
  // figure before the vertical one. The scale is written with at most six significant digits and
  // no trailing zeros: 2.0 becomes "2" and 1.3333333 becomes "1.33333".
  html += aboutParagraph(QStringLiteral("DPI: ") + AboutMsg::logical() + QStringLiteral(" ") +
                         QString::number(logicalDpiX()) + QStringLiteral("/") + QString::number(logicalDpiY()) +
                         QStringLiteral(", ") + AboutMsg::physical() + QStringLiteral(" ") +
                         QString::number(physicalDpiX()) + QStringLiteral("/") + QString::number(physicalDpiY()) +
                         QStringLiteral(", ") + AboutMsg::scale() + QStringLiteral(" ") +
                         QString::number(devicePixelRatioF(), 'g', 6));
  return html;
}

// Fills the whole widget with the palette's Base colour; the label is a child and is drawn on top.
// The colour is read at each painting, so the background follows a switch between light and dark
// while the box is open.
void AboutDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
}

}  // namespace core_actions_impl

// Stands outside the namespace so that wireViews() can store its address knowing only the small
// popup header, without the dialog's class.
void AboutDialogPopup::popup(ViewContext* context) { core_actions_impl::AboutDialog::popup(context); }
