// A printed evaluation table shown in a table widget: the same heads (with
// their unit line), the same texts, numbers right-aligned, marked rows tinted.
#pragma once

class QTableWidget;
struct EvaluationTable;

// Fills grid with the table's rows after `leading` columns the caller keeps
// (their heads and items are left as they are). The cells cannot be edited.
void ShowEvaluationTable(QTableWidget* grid, const EvaluationTable& table, int leading = 0);
