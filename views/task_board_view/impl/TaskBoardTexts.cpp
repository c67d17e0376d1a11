#include "views/task_board_view/impl/TaskBoardTexts.h"

#include "core/internationalization/Tr.h"

namespace task_board_view_impl {
namespace Msg {

const QString& taskBoard() {
  static const Tr tr({.de = "Aufgabentafel",
                      .en = "Task Board",
                      .es = "Tablero de tareas",
                      .fr = "Tableau des tâches",
                      .hu = "Feladattábla",
                      .ro = "Panou de sarcini",
                      .ru = "Доска задач",
                      .tr = "Görev Panosu",
                      .uk = "Дошка завдань",
                      .zh = "任务板"});
  return tr.text();
}

const QString& loading() {
  static const Tr tr({.de = "wird geladen",
                      .en = "loading",
                      .es = "cargando",
                      .fr = "chargement",
                      .hu = "betöltés",
                      .ro = "se încarcă",
                      .ru = "загрузка",
                      .tr = "yükleniyor",
                      .uk = "завантаження",
                      .zh = "加载中"});
  return tr.text();
}

const QString& byCreationTime() {
  static const Tr tr({.de = "Nach Erstellungszeit",
                      .en = "By creation time",
                      .es = "Por fecha de creación",
                      .fr = "Par date de création",
                      .hu = "Létrehozás ideje szerint",
                      .ro = "După data creării",
                      .ru = "По времени создания",
                      .tr = "Oluşturma zamanına göre",
                      .uk = "За часом створення",
                      .zh = "按创建时间"});
  return tr.text();
}

const QString& byCreator() {
  static const Tr tr({.de = "Nach Ersteller",
                      .en = "By creator",
                      .es = "Por creador",
                      .fr = "Par créateur",
                      .hu = "Létrehozó szerint",
                      .ro = "După creator",
                      .ru = "По автору",
                      .tr = "Oluşturana göre",
                      .uk = "За автором",
                      .zh = "按创建者"});
  return tr.text();
}

const QString& byAssignee() {
  static const Tr tr({.de = "Nach Bearbeiter",
                      .en = "By assignee",
                      .es = "Por responsable",
                      .fr = "Par responsable",
                      .hu = "Felelős szerint",
                      .ro = "După responsabil",
                      .ru = "По исполнителю",
                      .tr = "Atanana göre",
                      .uk = "За виконавцем",
                      .zh = "按负责人"});
  return tr.text();
}

const QString& byPriority() {
  static const Tr tr({.de = "Nach Priorität",
                      .en = "By priority",
                      .es = "Por prioridad",
                      .fr = "Par priorité",
                      .hu = "Prioritás szerint",
                      .ro = "După prioritate",
                      .ru = "По приоритету",
                      .tr = "Önceliğe göre",
                      .uk = "За пріоритетом",
                      .zh = "按优先级"});
  return tr.text();
}

const QString& byIssueType() {
  static const Tr tr({.de = "Nach Tickettyp",
                      .en = "By issue type",
                      .es = "Por tipo de incidencia",
                      .fr = "Par type de ticket",
                      .hu = "Jegytípus szerint",
                      .ro = "După tipul tichetului",
                      .ru = "По типу тикета",
                      .tr = "Talep türüne göre",
                      .uk = "За типом тікета",
                      .zh = "按问题类型"});
  return tr.text();
}

const QString& sort() {
  static const Tr tr({.de = "Sortieren",
                      .en = "Sort",
                      .es = "Ordenar",
                      .fr = "Trier",
                      .hu = "Rendezés",
                      .ro = "Sortare",
                      .ru = "Сортировка",
                      .tr = "Sırala",
                      .uk = "Сортування",
                      .zh = "排序"});
  return tr.text();
}

const QString& selectAll() {
  static const Tr tr({.de = "Alle auswählen",
                      .en = "Select All",
                      .es = "Seleccionar todo",
                      .fr = "Tout sélectionner",
                      .hu = "Összes kijelölése",
                      .ro = "Selectează tot",
                      .ru = "Выбрать все",
                      .tr = "Tümünü Seç",
                      .uk = "Вибрати все",
                      .zh = "全选"});
  return tr.text();
}

const QString& all() {
  static const Tr tr({.de = "Alle",
                      .en = "All",
                      .es = "Todos",
                      .fr = "Tous",
                      .hu = "Mind",
                      .ro = "Toate",
                      .ru = "Все",
                      .tr = "Tümü",
                      .uk = "Усі",
                      .zh = "全部"});
  return tr.text();
}

const QString& showInRoom() {
  static const Tr tr({.de = "Im Raum anzeigen",
                      .en = "Show in Room",
                      .es = "Mostrar en la sala",
                      .fr = "Afficher dans le salon",
                      .hu = "Megjelenítés a szobában",
                      .ro = "Arată în cameră",
                      .ru = "Показать в комнате",
                      .tr = "Odada göster",
                      .uk = "Показати в кімнаті",
                      .zh = "在房间中显示"});
  return tr.text();
}

const QString& copyIssueText() {
  static const Tr tr({.de = "Tickettext kopieren",
                      .en = "Copy issue text",
                      .es = "Copiar el texto de la incidencia",
                      .fr = "Copier le texte du ticket",
                      .hu = "A jegy szövegének másolása",
                      .ro = "Copiază textul tichetului",
                      .ru = "Копировать текст тикета",
                      .tr = "Talep metnini kopyala",
                      .uk = "Копіювати текст тікета",
                      .zh = "复制问题文本"});
  return tr.text();
}

const QString& creator() {
  static const Tr tr({.de = "Ersteller: ",
                      .en = "Creator: ",
                      .es = "Creador: ",
                      .fr = "Créateur : ",
                      .hu = "Létrehozó: ",
                      .ro = "Creator: ",
                      .ru = "Автор: ",
                      .tr = "Oluşturan: ",
                      .uk = "Автор: ",
                      .zh = "创建者："});
  return tr.text();
}

const QString& exportText() {
  static const Tr tr({.de = "Exportieren",
                      .en = "Export",
                      .es = "Exportar",
                      .fr = "Exporter",
                      .hu = "Exportálás",
                      .ro = "Exportă",
                      .ru = "Экспорт",
                      .tr = "Dışa aktar",
                      .uk = "Експорт",
                      .zh = "导出"});
  return tr.text();
}

const QString& csvFiles() {
  static const Tr tr({.de = "CSV-Dateien",
                      .en = "CSV files",
                      .es = "Archivos CSV",
                      .fr = "Fichiers CSV",
                      .hu = "CSV-fájlok",
                      .ro = "Fișiere CSV",
                      .ru = "Файлы CSV",
                      .tr = "CSV dosyaları",
                      .uk = "Файли CSV",
                      .zh = "CSV 文件"});
  return tr.text();
}

const QString& exportFailed() {
  static const Tr tr({.de = "Die Tickets konnten nicht exportiert werden nach:",
                      .en = "The issues could not be exported to:",
                      .es = "No se pudieron exportar las incidencias a:",
                      .fr = "Les tickets n'ont pas pu être exportés vers :",
                      .hu = "A jegyeket nem sikerült exportálni ide:",
                      .ro = "Tichetele nu au putut fi exportate în:",
                      .ru = "Не удалось экспортировать тикеты в:",
                      .tr = "Talepler şuraya aktarılamadı:",
                      .uk = "Не вдалося експортувати тікети до:",
                      .zh = "无法将问题导出到："});
  return tr.text();
}

const QString& issue() {
  static const Tr tr({.de = "Ticket",
                      .en = "Issue",
                      .es = "Incidencia",
                      .fr = "Ticket",
                      .hu = "Jegy",
                      .ro = "Tichet",
                      .ru = "Тикет",
                      .tr = "Talep",
                      .uk = "Тікет",
                      .zh = "问题"});
  return tr.text();
}

const QString& room() {
  static const Tr tr({.de = "Raum",
                      .en = "Room",
                      .es = "Sala",
                      .fr = "Salon",
                      .hu = "Szoba",
                      .ro = "Cameră",
                      .ru = "Комната",
                      .tr = "Oda",
                      .uk = "Кімната",
                      .zh = "房间"});
  return tr.text();
}

const QString& creatorTitle() {
  static const Tr tr({.de = "Ersteller",
                      .en = "Creator",
                      .es = "Creador",
                      .fr = "Créateur",
                      .hu = "Létrehozó",
                      .ro = "Creator",
                      .ru = "Автор",
                      .tr = "Oluşturan",
                      .uk = "Автор",
                      .zh = "创建者"});
  return tr.text();
}

const QString& created() {
  static const Tr tr({.de = "Erstellt",
                      .en = "Created",
                      .es = "Creada",
                      .fr = "Créée",
                      .hu = "Létrehozva",
                      .ro = "Creată",
                      .ru = "Создана",
                      .tr = "Oluşturuldu",
                      .uk = "Створено",
                      .zh = "创建时间"});
  return tr.text();
}

const QString& type() {
  static const Tr tr({.de = "Typ",
                      .en = "Type",
                      .es = "Tipo",
                      .fr = "Type",
                      .hu = "Típus",
                      .ro = "Tip",
                      .ru = "Тип",
                      .tr = "Tür",
                      .uk = "Тип",
                      .zh = "类型"});
  return tr.text();
}

const QString& status() {
  static const Tr tr({.de = "Status",
                      .en = "Status",
                      .es = "Estado",
                      .fr = "Statut",
                      .hu = "Állapot",
                      .ro = "Stare",
                      .ru = "Статус",
                      .tr = "Durum",
                      .uk = "Статус",
                      .zh = "状态"});
  return tr.text();
}

const QString& priority() {
  static const Tr tr({.de = "Priorität",
                      .en = "Priority",
                      .es = "Prioridad",
                      .fr = "Priorité",
                      .hu = "Prioritás",
                      .ro = "Prioritate",
                      .ru = "Приоритет",
                      .tr = "Öncelik",
                      .uk = "Пріоритет",
                      .zh = "优先级"});
  return tr.text();
}

const QString& assignees() {
  static const Tr tr({.de = "Bearbeiter",
                      .en = "Assignees",
                      .es = "Responsables",
                      .fr = "Responsables",
                      .hu = "Felelősök",
                      .ro = "Responsabili",
                      .ru = "Исполнители",
                      .tr = "Atananlar",
                      .uk = "Виконавці",
                      .zh = "负责人"});
  return tr.text();
}

const QString& text() {
  static const Tr tr({.de = "Text",
                      .en = "Text",
                      .es = "Texto",
                      .fr = "Texte",
                      .hu = "Szöveg",
                      .ro = "Text",
                      .ru = "Текст",
                      .tr = "Metin",
                      .uk = "Текст",
                      .zh = "文本"});
  return tr.text();
}

const QString& filterByOneStatus() {
  static const Tr tr({.de = "Filtern nach %1 Status",
                      .en = "Filter by %1 status",
                      .es = "Filtrar por %1 estado",
                      .fr = "Filtrer par %1 statut",
                      .hu = "Szűrés: %1 állapot",
                      .ro = "Filtrează după %1 stare",
                      .ru = "Фильтр: %1 статус",
                      .tr = "Filtre: %1 durum",
                      .uk = "Фільтр: %1 статус",
                      .zh = "筛选：%1 个状态"});
  return tr.text();
}

const QString& filterByStatuses() {
  static const Tr tr({.de = "Filtern nach %1 Status",
                      .en = "Filter by %1 statuses",
                      .es = "Filtrar por %1 estados",
                      .fr = "Filtrer par %1 statuts",
                      .hu = "Szűrés: %1 állapot",
                      .ro = "Stări în filtru: %1",
                      .ru = "Статусов в фильтре: %1",
                      .tr = "Filtre: %1 durum",
                      .uk = "Статусів у фільтрі: %1",
                      .zh = "筛选：%1 个状态"});
  return tr.text();
}

const QString& filterByOneType() {
  static const Tr tr({.de = "Filtern nach %1 Typ",
                      .en = "Filter by %1 type",
                      .es = "Filtrar por %1 tipo",
                      .fr = "Filtrer par %1 type",
                      .hu = "Szűrés: %1 típus",
                      .ro = "Filtrează după %1 tip",
                      .ru = "Фильтр: %1 тип",
                      .tr = "Filtre: %1 tür",
                      .uk = "Фільтр: %1 тип",
                      .zh = "筛选：%1 个类型"});
  return tr.text();
}

const QString& filterByTypes() {
  static const Tr tr({.de = "Filtern nach %1 Typen",
                      .en = "Filter by %1 types",
                      .es = "Filtrar por %1 tipos",
                      .fr = "Filtrer par %1 types",
                      .hu = "Szűrés: %1 típus",
                      .ro = "Tipuri în filtru: %1",
                      .ru = "Типов в фильтре: %1",
                      .tr = "Filtre: %1 tür",
                      .uk = "Типів у фільтрі: %1",
                      .zh = "筛选：%1 个类型"});
  return tr.text();
}

const QString& filterByOnePriority() {
  static const Tr tr({.de = "Filtern nach %1 Priorität",
                      .en = "Filter by %1 priority",
                      .es = "Filtrar por %1 prioridad",
                      .fr = "Filtrer par %1 priorité",
                      .hu = "Szűrés: %1 prioritás",
                      .ro = "Filtrează după %1 prioritate",
                      .ru = "Фильтр: %1 приоритет",
                      .tr = "Filtre: %1 öncelik",
                      .uk = "Фільтр: %1 пріоритет",
                      .zh = "筛选：%1 个优先级"});
  return tr.text();
}

const QString& filterByPriorities() {
  static const Tr tr({.de = "Filtern nach %1 Prioritäten",
                      .en = "Filter by %1 priorities",
                      .es = "Filtrar por %1 prioridades",
                      .fr = "Filtrer par %1 priorités",
                      .hu = "Szűrés: %1 prioritás",
                      .ro = "Priorități în filtru: %1",
                      .ru = "Приоритетов в фильтре: %1",
                      .tr = "Filtre: %1 öncelik",
                      .uk = "Пріоритетів у фільтрі: %1",
                      .zh = "筛选：%1 个优先级"});
  return tr.text();
}

const QString& filterByOneAssignee() {
  static const Tr tr({.de = "Filtern nach %1 Bearbeiter",
                      .en = "Filter by %1 assignee",
                      .es = "Filtrar por %1 responsable",
                      .fr = "Filtrer par %1 responsable",
                      .hu = "Szűrés: %1 felelős",
                      .ro = "Filtrează după %1 responsabil",
                      .ru = "Фильтр: %1 исполнитель",
                      .tr = "Filtre: %1 atanan",
                      .uk = "Фільтр: %1 виконавець",
                      .zh = "筛选：%1 位负责人"});
  return tr.text();
}

const QString& filterByAssignees() {
  static const Tr tr({.de = "Filtern nach %1 Bearbeitern",
                      .en = "Filter by %1 assignees",
                      .es = "Filtrar por %1 responsables",
                      .fr = "Filtrer par %1 responsables",
                      .hu = "Szűrés: %1 felelős",
                      .ro = "Responsabili în filtru: %1",
                      .ru = "Исполнителей в фильтре: %1",
                      .tr = "Filtre: %1 atanan",
                      .uk = "Виконавців у фільтрі: %1",
                      .zh = "筛选：%1 位负责人"});
  return tr.text();
}

const QString& filterByOneReporter() {
  static const Tr tr({.de = "Filtern nach %1 Melder",
                      .en = "Filter by %1 Reporter",
                      .es = "Filtrar por %1 informador",
                      .fr = "Filtrer par %1 rapporteur",
                      .hu = "Szűrés: %1 bejelentő",
                      .ro = "Filtrează după %1 raportor",
                      .ru = "Фильтр: %1 автор",
                      .tr = "Filtre: %1 bildiren",
                      .uk = "Фільтр: %1 автор",
                      .zh = "筛选：%1 位报告人"});
  return tr.text();
}

const QString& filterByReporters() {
  static const Tr tr({.de = "Filtern nach %1 Meldern",
                      .en = "Filter by %1 Reporters",
                      .es = "Filtrar por %1 informadores",
                      .fr = "Filtrer par %1 rapporteurs",
                      .hu = "Szűrés: %1 bejelentő",
                      .ro = "Raportori în filtru: %1",
                      .ru = "Авторов в фильтре: %1",
                      .tr = "Filtre: %1 bildiren",
                      .uk = "Авторів у фільтрі: %1",
                      .zh = "筛选：%1 位报告人"});
  return tr.text();
}

const QString& noFilterByStatus() {
  static const Tr tr({.de = "Kein Filter nach Status",
                      .en = "No filter by status",
                      .es = "Sin filtro por estado",
                      .fr = "Aucun filtre par statut",
                      .hu = "Nincs szűrés állapot szerint",
                      .ro = "Fără filtru după stare",
                      .ru = "Без фильтра по статусу",
                      .tr = "Duruma göre filtre yok",
                      .uk = "Без фільтра за статусом",
                      .zh = "未按状态筛选"});
  return tr.text();
}

const QString& noFilterByType() {
  static const Tr tr({.de = "Kein Filter nach Typ",
                      .en = "No filter by type",
                      .es = "Sin filtro por tipo",
                      .fr = "Aucun filtre par type",
                      .hu = "Nincs szűrés típus szerint",
                      .ro = "Fără filtru după tip",
                      .ru = "Без фильтра по типу",
                      .tr = "Türe göre filtre yok",
                      .uk = "Без фільтра за типом",
                      .zh = "未按类型筛选"});
  return tr.text();
}

const QString& noFilterByPriority() {
  static const Tr tr({.de = "Kein Filter nach Priorität",
                      .en = "No filter by priority",
                      .es = "Sin filtro por prioridad",
                      .fr = "Aucun filtre par priorité",
                      .hu = "Nincs szűrés prioritás szerint",
                      .ro = "Fără filtru după prioritate",
                      .ru = "Без фильтра по приоритету",
                      .tr = "Önceliğe göre filtre yok",
                      .uk = "Без фільтра за пріоритетом",
                      .zh = "未按优先级筛选"});
  return tr.text();
}

const QString& noFilterByAssignee() {
  static const Tr tr({.de = "Kein Filter nach Bearbeiter",
                      .en = "No filter by Assignee",
                      .es = "Sin filtro por responsable",
                      .fr = "Aucun filtre par responsable",
                      .hu = "Nincs szűrés felelős szerint",
                      .ro = "Fără filtru după responsabil",
                      .ru = "Без фильтра по исполнителю",
                      .tr = "Atanana göre filtre yok",
                      .uk = "Без фільтра за виконавцем",
                      .zh = "未按负责人筛选"});
  return tr.text();
}

const QString& noFilterByReporter() {
  static const Tr tr({.de = "Kein Filter nach Melder",
                      .en = "No filter by Reporter",
                      .es = "Sin filtro por informador",
                      .fr = "Aucun filtre par rapporteur",
                      .hu = "Nincs szűrés bejelentő szerint",
                      .ro = "Fără filtru după raportor",
                      .ru = "Без фильтра по автору",
                      .tr = "Bildirene göre filtre yok",
                      .uk = "Без фільтра за автором",
                      .zh = "未按报告人筛选"});
  return tr.text();
}

const QString& statusPrefix() {
  static const Tr tr({.de = "Status: ",
                      .en = "Status: ",
                      .es = "Estado: ",
                      .fr = "Statut : ",
                      .hu = "Állapot: ",
                      .ro = "Stare: ",
                      .ru = "Статус: ",
                      .tr = "Durum: ",
                      .uk = "Статус: ",
                      .zh = "状态："});
  return tr.text();
}

const QString& typePrefix() {
  static const Tr tr({.de = "Typ: ",
                      .en = "Type: ",
                      .es = "Tipo: ",
                      .fr = "Type : ",
                      .hu = "Típus: ",
                      .ro = "Tip: ",
                      .ru = "Тип: ",
                      .tr = "Tür: ",
                      .uk = "Тип: ",
                      .zh = "类型："});
  return tr.text();
}

const QString& priorityPrefix() {
  static const Tr tr({.de = "Priorität: ",
                      .en = "Priority: ",
                      .es = "Prioridad: ",
                      .fr = "Priorité : ",
                      .hu = "Prioritás: ",
                      .ro = "Prioritate: ",
                      .ru = "Приоритет: ",
                      .tr = "Öncelik: ",
                      .uk = "Пріоритет: ",
                      .zh = "优先级："});
  return tr.text();
}

const QString& roomsPrefix() {
  static const Tr tr({.de = "Räume: ",
                      .en = "Rooms: ",
                      .es = "Salas: ",
                      .fr = "Salons : ",
                      .hu = "Szobák: ",
                      .ro = "Camere: ",
                      .ru = "Комнаты: ",
                      .tr = "Odalar: ",
                      .uk = "Кімнати: ",
                      .zh = "房间："});
  return tr.text();
}

const QString& assigneePrefix() {
  static const Tr tr({.de = "Bearbeiter: ",
                      .en = "Assignee: ",
                      .es = "Responsable: ",
                      .fr = "Responsable : ",
                      .hu = "Felelős: ",
                      .ro = "Responsabil: ",
                      .ru = "Исполнитель: ",
                      .tr = "Atanan: ",
                      .uk = "Виконавець: ",
                      .zh = "负责人："});
  return tr.text();
}

const QString& reporterPrefix() {
  static const Tr tr({.de = "Melder: ",
                      .en = "Reporter: ",
                      .es = "Informador: ",
                      .fr = "Rapporteur : ",
                      .hu = "Bejelentő: ",
                      .ro = "Raportor: ",
                      .ru = "Автор: ",
                      .tr = "Bildiren: ",
                      .uk = "Автор: ",
                      .zh = "报告人："});
  return tr.text();
}

const QString& unassigned() {
  static const Tr tr({.de = "Nicht zugewiesen",
                      .en = "Unassigned",
                      .es = "Sin asignar",
                      .fr = "Non attribuée",
                      .hu = "Nincs felelős",
                      .ro = "Neatribuită",
                      .ru = "Не назначено",
                      .tr = "Atanmamış",
                      .uk = "Не призначено",
                      .zh = "未分配"});
  return tr.text();
}

}  // namespace Msg
}  // namespace task_board_view_impl
