"""Reads an .xlsx workbook with openpyxl, a reader independent of the program,
and prints what the tests compare as JSON: per sheet its name, the frozen
pane's top-left cell and every row's cells with their type ("n" number,
"d" date, "s" text), value, number format, font name and weight."""
import json
import sys

import openpyxl


def cell_of(cell):
    if cell.value is None:
        return None
    if cell.is_date:
        kind, value = "d", cell.value.isoformat(timespec="seconds")
    elif cell.data_type == "n":
        kind, value = "n", cell.value
    else:
        kind, value = "s", str(cell.value)
    return {"t": kind, "v": value, "f": cell.number_format,
            "font": cell.font.name, "b": bool(cell.font.b)}


def main(path):
    book = openpyxl.load_workbook(path)
    sheets = []
    for ws in book.worksheets:
        rows = [[cell_of(c) for c in row] for row in ws.iter_rows()]
        sheets.append({"name": ws.title, "freeze": ws.freeze_panes, "rows": rows})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
