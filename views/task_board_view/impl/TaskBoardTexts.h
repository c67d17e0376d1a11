#pragma once
// The task board's own texts, each in the display language.
#include <QString>

namespace task_board_view_impl {
namespace Msg {

const QString& taskBoard();
const QString& loading();
const QString& byCreationTime();
const QString& byCreator();
const QString& byAssignee();
const QString& byPriority();
const QString& byIssueType();
const QString& sort();
const QString& selectAll();
const QString& all();
const QString& showInRoom();
const QString& copyIssueText();
const QString& creator();
const QString& exportText();
const QString& csvFiles();
const QString& exportFailed();
// CSV column titles.
const QString& issue();
const QString& room();
const QString& creatorTitle();
const QString& created();
const QString& type();
const QString& status();
const QString& priority();
const QString& assignees();
const QString& text();
// Filter titles and button prefixes.
// %1: the number of selected values; one text for a single value and one for any other number.
const QString& filterByOneStatus();
const QString& filterByStatuses();
const QString& filterByOneType();
const QString& filterByTypes();
const QString& filterByOnePriority();
const QString& filterByPriorities();
const QString& filterByOneAssignee();
const QString& filterByAssignees();
const QString& filterByOneReporter();
const QString& filterByReporters();
const QString& noFilterByStatus();
const QString& noFilterByType();
const QString& noFilterByPriority();
const QString& noFilterByAssignee();
const QString& noFilterByReporter();
const QString& statusPrefix();
const QString& typePrefix();
const QString& priorityPrefix();
const QString& roomsPrefix();
const QString& assigneePrefix();
const QString& reporterPrefix();
const QString& unassigned();

}  // namespace Msg
}  // namespace task_board_view_impl
