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
  static const Tr tr({.de = "Nach Aufgabentyp",
                      .en = "By issue type",
                      .es = "Por tipo de tarea",
                      .fr = "Par type de tâche",
                      .hu = "Feladattípus szerint",
                      .ro = "După tipul sarcinii",
                      .ru = "По типу задачи",
                      .tr = "Görev türüne göre",
                      .uk = "За типом завдання",
                      .zh = "按任务类型"});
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
                      .fr = "Afficher dans la salle",
                      .hu = "Megjelenítés a szobában",
                      .ro = "Arată în cameră",
                      .ru = "Показать в комнате",
                      .tr = "Odada göster",
                      .uk = "Показати в кімнаті",
                      .zh = "在房间中显示"});
  return tr.text();
}

const QString& copyIssueText() {
  static const Tr tr({.de = "Aufgabentext kopieren",
                      .en = "Copy issue text",
                      .es = "Copiar texto de la tarea",
                      .fr = "Copier le texte de la tâche",
                      .hu = "Feladat szövegének másolása",
                      .ro = "Copiază textul sarcinii",
                      .ru = "Копировать текст задачи",
                      .tr = "Görev metnini kopyala",
                      .uk = "Копіювати текст завдання",
                      .zh = "复制任务文本"});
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
  static const Tr tr({.de = "Die Aufgaben konnten nicht exportiert werden nach:",
                      .en = "The issues could not be exported to:",
                      .es = "No se pudieron exportar las tareas a:",
                      .fr = "Les tâches n'ont pas pu être exportées vers :",
                      .hu = "A feladatokat nem sikerült exportálni ide:",
                      .ro = "Sarcinile nu au putut fi exportate în:",
                      .ru = "Не удалось экспортировать задачи в:",
                      .tr = "Görevler şuraya aktarılamadı:",
                      .uk = "Не вдалося експортувати завдання до:",
                      .zh = "无法将任务导出到："});
  return tr.text();
}

const QString& issue() {
  static const Tr tr({.de = "Aufgabe",
                      .en = "Issue",
                      .es = "Tarea",
                      .fr = "Tâche",
                      .hu = "Feladat",
                      .ro = "Sarcină",
                      .ru = "Задача",
                      .tr = "Görev",
                      .uk = "Завдання",
                      .zh = "任务"});
  return tr.text();
}

const QString& room() {
  static const Tr tr({.de = "Raum",
                      .en = "Room",
                      .es = "Sala",
                      .fr = "Salle",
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

const QString& filterBy() {
  static const Tr tr({.de = "Filtern nach ",
                      .en = "Filter by ",
                      .es = "Filtrar por ",
                      .fr = "Filtrer par ",
                      .hu = "Szűrés: ",
                      .ro = "Filtrează după ",
                      .ru = "Фильтр: ",
                      .tr = "Filtre: ",
                      .uk = "Фільтр: ",
                      .zh = "筛选："});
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

const QString& statusNoun() {
  static const Tr tr({.de = "Status",
                      .en = "status",
                      .es = "estado",
                      .fr = "statut",
                      .hu = "állapot",
                      .ro = "stare",
                      .ru = "статус",
                      .tr = "durum",
                      .uk = "статус",
                      .zh = "状态"});
  return tr.text();
}

const QString& statusesNoun() {
  static const Tr tr({.de = "Status",
                      .en = "statuses",
                      .es = "estados",
                      .fr = "statuts",
                      .hu = "állapot",
                      .ro = "stări",
                      .ru = "статусов",
                      .tr = "durum",
                      .uk = "статусів",
                      .zh = "状态"});
  return tr.text();
}

const QString& typeNoun() {
  static const Tr tr({.de = "Typ",
                      .en = "type",
                      .es = "tipo",
                      .fr = "type",
                      .hu = "típus",
                      .ro = "tip",
                      .ru = "тип",
                      .tr = "tür",
                      .uk = "тип",
                      .zh = "类型"});
  return tr.text();
}

const QString& typesNoun() {
  static const Tr tr({.de = "Typen",
                      .en = "types",
                      .es = "tipos",
                      .fr = "types",
                      .hu = "típus",
                      .ro = "tipuri",
                      .ru = "типов",
                      .tr = "tür",
                      .uk = "типів",
                      .zh = "类型"});
  return tr.text();
}

const QString& priorityNoun() {
  static const Tr tr({.de = "Priorität",
                      .en = "priority",
                      .es = "prioridad",
                      .fr = "priorité",
                      .hu = "prioritás",
                      .ro = "prioritate",
                      .ru = "приоритет",
                      .tr = "öncelik",
                      .uk = "пріоритет",
                      .zh = "优先级"});
  return tr.text();
}

const QString& prioritiesNoun() {
  static const Tr tr({.de = "Prioritäten",
                      .en = "priorities",
                      .es = "prioridades",
                      .fr = "priorités",
                      .hu = "prioritás",
                      .ro = "priorități",
                      .ru = "приоритетов",
                      .tr = "öncelik",
                      .uk = "пріоритетів",
                      .zh = "优先级"});
  return tr.text();
}

const QString& assigneeNoun() {
  static const Tr tr({.de = "Bearbeiter",
                      .en = "assignee",
                      .es = "responsable",
                      .fr = "responsable",
                      .hu = "felelős",
                      .ro = "responsabil",
                      .ru = "исполнитель",
                      .tr = "atanan",
                      .uk = "виконавець",
                      .zh = "负责人"});
  return tr.text();
}

const QString& assigneesNoun() {
  static const Tr tr({.de = "Bearbeiter",
                      .en = "assignees",
                      .es = "responsables",
                      .fr = "responsables",
                      .hu = "felelős",
                      .ro = "responsabili",
                      .ru = "исполнителей",
                      .tr = "atanan",
                      .uk = "виконавців",
                      .zh = "负责人"});
  return tr.text();
}

const QString& reporterNoun() {
  static const Tr tr({.de = "Melder",
                      .en = "Reporter",
                      .es = "Informador",
                      .fr = "Rapporteur",
                      .hu = "Bejelentő",
                      .ro = "Raportor",
                      .ru = "Автор",
                      .tr = "Bildiren",
                      .uk = "Автор",
                      .zh = "报告人"});
  return tr.text();
}

const QString& reportersNoun() {
  static const Tr tr({.de = "Melder",
                      .en = "Reporters",
                      .es = "Informadores",
                      .fr = "Rapporteurs",
                      .hu = "Bejelentő",
                      .ro = "Raportori",
                      .ru = "Авторов",
                      .tr = "Bildiren",
                      .uk = "Авторів",
                      .zh = "报告人"});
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
                      .fr = "Salles : ",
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
