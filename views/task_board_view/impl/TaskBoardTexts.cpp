#include "views/task_board_view/impl/TaskBoardTexts.h"

#include <QMap>

#include "core/internationalization/Tr.h"

namespace task_board_view_impl {
namespace Msg {

namespace {
Tr taskBoardTr(const char* en, const char* de, const char* es, const char* fr, const char* hu, const char* ro,
               const char* ru, const char* tr, const char* uk, const char* zh) {
  return Tr(QMap<Tr::LanguageId, QString>{
      {Tr::English, QString::fromUtf8(en)},   {Tr::German, QString::fromUtf8(de)},
      {Tr::Spanish, QString::fromUtf8(es)},   {Tr::French, QString::fromUtf8(fr)},
      {Tr::Hungarian, QString::fromUtf8(hu)}, {Tr::Romanian, QString::fromUtf8(ro)},
      {Tr::Russian, QString::fromUtf8(ru)},   {Tr::Turkish, QString::fromUtf8(tr)},
      {Tr::Ukrainian, QString::fromUtf8(uk)}, {Tr::Chinese, QString::fromUtf8(zh)}});
}
}  // namespace

#define QUELDA_TASK_BOARD_TEXT(name, ...)             \
  const QString& name() {                            \
    static const Tr text = taskBoardTr(__VA_ARGS__); \
    return text.text();                              \
  }

QUELDA_TASK_BOARD_TEXT(taskBoard, "Task Board", "Aufgabentafel", "Tablero de tareas", "Tableau des tâches",
                       "Feladattábla", "Panou de sarcini", "Доска задач", "Görev Panosu", "Дошка завдань", "任务板")
QUELDA_TASK_BOARD_TEXT(loading, "loading", "wird geladen", "cargando", "chargement", "betöltés", "se încarcă",
                       "загрузка", "yükleniyor", "завантаження", "加载中")
QUELDA_TASK_BOARD_TEXT(byCreationTime, "By creation time", "Nach Erstellungszeit", "Por fecha de creación",
                       "Par date de création", "Létrehozás ideje szerint", "După data creării", "По времени создания",
                       "Oluşturma zamanına göre", "За часом створення", "按创建时间")
QUELDA_TASK_BOARD_TEXT(byCreator, "By creator", "Nach Ersteller", "Por creador", "Par créateur", "Létrehozó szerint",
                       "După creator", "По автору", "Oluşturana göre", "За автором", "按创建者")
QUELDA_TASK_BOARD_TEXT(byAssignee, "By assignee", "Nach Bearbeiter", "Por responsable", "Par responsable",
                       "Felelős szerint", "După responsabil", "По исполнителю", "Atanana göre", "За виконавцем",
                       "按负责人")
QUELDA_TASK_BOARD_TEXT(byPriority, "By priority", "Nach Priorität", "Por prioridad", "Par priorité",
                       "Prioritás szerint", "După prioritate", "По приоритету", "Önceliğe göre", "За пріоритетом",
                       "按优先级")
QUELDA_TASK_BOARD_TEXT(byIssueType, "By issue type", "Nach Aufgabentyp", "Por tipo de tarea", "Par type de tâche",
                       "Feladattípus szerint", "După tipul sarcinii", "По типу задачи", "Görev türüne göre",
                       "За типом завдання", "按任务类型")
QUELDA_TASK_BOARD_TEXT(sort, "Sort", "Sortieren", "Ordenar", "Trier", "Rendezés", "Sortare", "Сортировка", "Sırala",
                       "Сортування", "排序")
QUELDA_TASK_BOARD_TEXT(selectAll, "Select All", "Alle auswählen", "Seleccionar todo", "Tout sélectionner",
                       "Összes kijelölése", "Selectează tot", "Выбрать все", "Tümünü Seç", "Вибрати все", "全选")
QUELDA_TASK_BOARD_TEXT(all, "All", "Alle", "Todos", "Tous", "Mind", "Toate", "Все", "Tümü", "Усі", "全部")
QUELDA_TASK_BOARD_TEXT(showInRoom, "Show in Room", "Im Raum anzeigen", "Mostrar en la sala", "Afficher dans la salle",
                       "Megjelenítés a szobában", "Arată în cameră", "Показать в комнате", "Odada göster",
                       "Показати в кімнаті", "在房间中显示")
QUELDA_TASK_BOARD_TEXT(copyIssueText, "Copy issue text", "Aufgabentext kopieren", "Copiar texto de la tarea",
                       "Copier le texte de la tâche", "Feladat szövegének másolása", "Copiază textul sarcinii",
                       "Копировать текст задачи", "Görev metnini kopyala", "Копіювати текст завдання", "复制任务文本")
QUELDA_TASK_BOARD_TEXT(creator, "Creator: ", "Ersteller: ", "Creador: ", "Créateur : ", "Létrehozó: ", "Creator: ",
                       "Автор: ", "Oluşturan: ", "Автор: ", "创建者：")
QUELDA_TASK_BOARD_TEXT(exportText, "Export", "Exportieren", "Exportar", "Exporter", "Exportálás", "Exportă",
                       "Экспорт", "Dışa aktar", "Експорт", "导出")
QUELDA_TASK_BOARD_TEXT(csvFiles, "CSV files", "CSV-Dateien", "Archivos CSV", "Fichiers CSV", "CSV-fájlok",
                       "Fișiere CSV", "Файлы CSV", "CSV dosyaları", "Файли CSV", "CSV 文件")
QUELDA_TASK_BOARD_TEXT(exportFailed, "The issues could not be exported to:",
                       "Die Aufgaben konnten nicht exportiert werden nach:",
                       "No se pudieron exportar las tareas a:", "Les tâches n'ont pas pu être exportées vers :",
                       "A feladatokat nem sikerült exportálni ide:", "Sarcinile nu au putut fi exportate în:",
                       "Не удалось экспортировать задачи в:", "Görevler şuraya aktarılamadı:",
                       "Не вдалося експортувати завдання до:", "无法将任务导出到：")
QUELDA_TASK_BOARD_TEXT(issue, "Issue", "Aufgabe", "Tarea", "Tâche", "Feladat", "Sarcină", "Задача", "Görev", "Завдання",
                       "任务")
QUELDA_TASK_BOARD_TEXT(room, "Room", "Raum", "Sala", "Salle", "Szoba", "Cameră", "Комната", "Oda", "Кімната", "房间")
QUELDA_TASK_BOARD_TEXT(creatorTitle, "Creator", "Ersteller", "Creador", "Créateur", "Létrehozó", "Creator", "Автор",
                       "Oluşturan", "Автор", "创建者")
QUELDA_TASK_BOARD_TEXT(created, "Created", "Erstellt", "Creada", "Créée", "Létrehozva", "Creată", "Создана",
                       "Oluşturuldu", "Створено", "创建时间")
QUELDA_TASK_BOARD_TEXT(type, "Type", "Typ", "Tipo", "Type", "Típus", "Tip", "Тип", "Tür", "Тип", "类型")
QUELDA_TASK_BOARD_TEXT(status, "Status", "Status", "Estado", "Statut", "Állapot", "Stare", "Статус", "Durum", "Статус",
                       "状态")
QUELDA_TASK_BOARD_TEXT(priority, "Priority", "Priorität", "Prioridad", "Priorité", "Prioritás", "Prioritate",
                       "Приоритет", "Öncelik", "Пріоритет", "优先级")
QUELDA_TASK_BOARD_TEXT(assignees, "Assignees", "Bearbeiter", "Responsables", "Responsables", "Felelősök",
                       "Responsabili", "Исполнители", "Atananlar", "Виконавці", "负责人")
QUELDA_TASK_BOARD_TEXT(text, "Text", "Text", "Texto", "Texte", "Szöveg", "Text", "Текст", "Metin", "Текст", "文本")
QUELDA_TASK_BOARD_TEXT(filterBy, "Filter by ", "Filtern nach ", "Filtrar por ", "Filtrer par ", "Szűrés: ",
                       "Filtrează după ", "Фильтр: ", "Filtre: ", "Фільтр: ", "筛选：")
QUELDA_TASK_BOARD_TEXT(noFilterByStatus, "No filter by status", "Kein Filter nach Status", "Sin filtro por estado",
                       "Aucun filtre par statut", "Nincs szűrés állapot szerint", "Fără filtru după stare",
                       "Без фильтра по статусу", "Duruma göre filtre yok", "Без фільтра за статусом", "未按状态筛选")
QUELDA_TASK_BOARD_TEXT(noFilterByType, "No filter by type", "Kein Filter nach Typ", "Sin filtro por tipo",
                       "Aucun filtre par type", "Nincs szűrés típus szerint", "Fără filtru după tip",
                       "Без фильтра по типу", "Türe göre filtre yok", "Без фільтра за типом", "未按类型筛选")
QUELDA_TASK_BOARD_TEXT(noFilterByPriority, "No filter by priority", "Kein Filter nach Priorität",
                       "Sin filtro por prioridad", "Aucun filtre par priorité", "Nincs szűrés prioritás szerint",
                       "Fără filtru după prioritate", "Без фильтра по приоритету", "Önceliğe göre filtre yok",
                       "Без фільтра за пріоритетом", "未按优先级筛选")
QUELDA_TASK_BOARD_TEXT(noFilterByAssignee, "No filter by Assignee", "Kein Filter nach Bearbeiter",
                       "Sin filtro por responsable", "Aucun filtre par responsable", "Nincs szűrés felelős szerint",
                       "Fără filtru după responsabil", "Без фильтра по исполнителю", "Atanana göre filtre yok",
                       "Без фільтра за виконавцем", "未按负责人筛选")
QUELDA_TASK_BOARD_TEXT(noFilterByReporter, "No filter by Reporter", "Kein Filter nach Melder",
                       "Sin filtro por informador", "Aucun filtre par rapporteur", "Nincs szűrés bejelentő szerint",
                       "Fără filtru după raportor", "Без фильтра по автору", "Bildirene göre filtre yok",
                       "Без фільтра за автором", "未按报告人筛选")
QUELDA_TASK_BOARD_TEXT(statusNoun, "status", "Status", "estado", "statut", "állapot", "stare", "статус", "durum",
                       "статус", "状态")
QUELDA_TASK_BOARD_TEXT(statusesNoun, "statuses", "Status", "estados", "statuts", "állapot", "stări", "статусов",
                       "durum", "статусів", "状态")
QUELDA_TASK_BOARD_TEXT(typeNoun, "type", "Typ", "tipo", "type", "típus", "tip", "тип", "tür", "тип", "类型")
QUELDA_TASK_BOARD_TEXT(typesNoun, "types", "Typen", "tipos", "types", "típus", "tipuri", "типов", "tür", "типів",
                       "类型")
QUELDA_TASK_BOARD_TEXT(priorityNoun, "priority", "Priorität", "prioridad", "priorité", "prioritás", "prioritate",
                       "приоритет", "öncelik", "пріоритет", "优先级")
QUELDA_TASK_BOARD_TEXT(prioritiesNoun, "priorities", "Prioritäten", "prioridades", "priorités", "prioritás",
                       "priorități", "приоритетов", "öncelik", "пріоритетів", "优先级")
QUELDA_TASK_BOARD_TEXT(assigneeNoun, "assignee", "Bearbeiter", "responsable", "responsable", "felelős",
                       "responsabil", "исполнитель", "atanan", "виконавець", "负责人")
QUELDA_TASK_BOARD_TEXT(assigneesNoun, "assignees", "Bearbeiter", "responsables", "responsables", "felelős",
                       "responsabili", "исполнителей", "atanan", "виконавців", "负责人")
QUELDA_TASK_BOARD_TEXT(reporterNoun, "Reporter", "Melder", "Informador", "Rapporteur", "Bejelentő", "Raportor",
                       "Автор", "Bildiren", "Автор", "报告人")
QUELDA_TASK_BOARD_TEXT(reportersNoun, "Reporters", "Melder", "Informadores", "Rapporteurs", "Bejelentő", "Raportori",
                       "Авторов", "Bildiren", "Авторів", "报告人")
QUELDA_TASK_BOARD_TEXT(statusPrefix, "Status: ", "Status: ", "Estado: ", "Statut : ", "Állapot: ", "Stare: ",
                       "Статус: ", "Durum: ", "Статус: ", "状态：")
QUELDA_TASK_BOARD_TEXT(typePrefix, "Type: ", "Typ: ", "Tipo: ", "Type : ", "Típus: ", "Tip: ", "Тип: ", "Tür: ",
                       "Тип: ", "类型：")
QUELDA_TASK_BOARD_TEXT(priorityPrefix, "Priority: ", "Priorität: ", "Prioridad: ", "Priorité : ", "Prioritás: ",
                       "Prioritate: ", "Приоритет: ", "Öncelik: ", "Пріоритет: ", "优先级：")
QUELDA_TASK_BOARD_TEXT(roomsPrefix, "Rooms: ", "Räume: ", "Salas: ", "Salles : ", "Szobák: ", "Camere: ", "Комнаты: ",
                       "Odalar: ", "Кімнати: ", "房间：")
QUELDA_TASK_BOARD_TEXT(assigneePrefix, "Assignee: ", "Bearbeiter: ", "Responsable: ", "Responsable : ", "Felelős: ",
                       "Responsabil: ", "Исполнитель: ", "Atanan: ", "Виконавець: ", "负责人：")
QUELDA_TASK_BOARD_TEXT(reporterPrefix, "Reporter: ", "Melder: ", "Informador: ", "Rapporteur : ", "Bejelentő: ",
                       "Raportor: ", "Автор: ", "Bildiren: ", "Автор: ", "报告人：")
QUELDA_TASK_BOARD_TEXT(unassigned, "Unassigned", "Nicht zugewiesen", "Sin asignar", "Non attribuée", "Nincs felelős",
                       "Neatribuită", "Не назначено", "Atanmamış", "Не призначено", "未分配")

#undef QUELDA_TASK_BOARD_TEXT

}  // namespace Msg
}  // namespace task_board_view_impl
