#!/usr/bin/python3
"""Sets documents up in a test office and reads them back, for the tests of
the LibreOffice adapter (the adapter itself opens no documents).

    office_fixture.py --pipe NAME COMMAND 'JSON ARGUMENTS'

prints one JSON line: the command's result, or {"error": TEXT} (exit 1).
Commands:
  wait                      -> {"writer": bool, "calc": bool, "impress": bool}
  writer   {url, paragraphs}            a text document saved as url, shown
  calc     {url, cells: [[row, column, text]], select: "B2:D3"}  (hidden)
  impress  {url, slides: [[shape...]], current: n}  shape: {"text": T} or
           {"empty": true} or {"picture": true}; a hidden presentation
  select   {url, start, length}         selects characters of the text
  paragraphs {url}          -> {"paragraphs": [...], "languages": [...]}
  cells    {url, range: "A1:D4"} -> {"rows": [[shown text...]...], "formulas": [...]}
  shapes   {url}            -> {"slides": [[text or null]...]}
  current  {}               -> {"text": the current document's text}
"""

import json
import sys

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
    return context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)


def find(desktop, url):
    components = desktop.getComponents().createEnumeration()
    while components.hasMoreElements():
        component = components.nextElement()
        if component.getURL() == url:
            return component
    raise RuntimeError("no document " + url)


def can_make(desktop, factory):
    document = desktop.loadComponentFromURL(factory, "_blank", 0, (prop("Hidden", True),))
    if document is None:
        return False
    document.close(True)
    return True


def writer(desktop, args):
    document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
    text = document.getText()
    cursor = text.createTextCursor()
    for number, paragraph in enumerate(args["paragraphs"]):
        if number:
            text.insertControlCharacter(cursor, 0, False)  # a paragraph break
        text.insertString(cursor, paragraph, False)
    document.storeAsURL(args["url"], ())
    return {"url": document.getURL()}


def calc(desktop, args):
    document = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (prop("Hidden", True),))
    sheet = document.getSheets().getByIndex(0)
    for row, column, value in args["cells"]:
        cell = sheet.getCellByPosition(column - 1, row - 1)
        if value.startswith("="):
            cell.setFormula(value)
        else:
            cell.setString(value)
    if args.get("select"):
        document.getCurrentController().select(sheet.getCellRangeByName(args["select"]))
    document.storeAsURL(args["url"], ())
    return {"url": document.getURL()}


def impress(desktop, args):
    document = desktop.loadComponentFromURL("private:factory/simpress", "_blank", 0, (prop("Hidden", True),))
    pages = document.getDrawPages()
    while pages.getCount() < len(args["slides"]):
        pages.insertNewByIndex(pages.getCount() - 1)
    for number, shapes in enumerate(args["slides"]):
        page = pages.getByIndex(number)
        while page.getCount():
            page.remove(page.getByIndex(0))
        for spec in shapes:
            kind = "GraphicObjectShape" if spec.get("picture") else "RectangleShape"
            shape = document.createInstance("com.sun.star.drawing." + kind)
            page.add(shape)
            if "text" in spec:
                shape.setString(spec["text"])
    controller = document.getCurrentController()
    controller.setCurrentPage(pages.getByIndex(args.get("current", 1) - 1))
    document.storeAsURL(args["url"], ())
    return {"url": document.getURL()}


def select(desktop, args):
    document = find(desktop, args["url"])
    cursor = document.getCurrentController().getViewCursor()
    cursor.gotoStart(False)
    cursor.goRight(args["start"], False)
    cursor.goRight(args["length"], True)
    return {"selected": cursor.getString()}


def paragraphs(desktop, args):
    document = find(desktop, args["url"])
    texts, languages = [], []
    enumeration = document.getText().createEnumeration()
    while enumeration.hasMoreElements():
        paragraph = enumeration.nextElement()
        texts.append(paragraph.getString())
        start = paragraph.getText().createTextCursorByRange(paragraph.getStart())
        start.goRight(1, True)
        languages.append(start.getPropertyValue("CharLocale").Language)
    return {"paragraphs": texts, "languages": languages}


def cells(desktop, args):
    document = find(desktop, args["url"])
    block = document.getSheets().getByIndex(0).getCellRangeByName(args["range"])
    address = block.getRangeAddress()
    rows, formulas = [], []
    for row in range(address.EndRow - address.StartRow + 1):
        rows.append([])
        formulas.append([])
        for column in range(address.EndColumn - address.StartColumn + 1):
            cell = block.getCellByPosition(column, row)
            rows[-1].append(cell.getString())
            formulas[-1].append(cell.getFormula())
    return {"rows": rows, "formulas": formulas}


def shapes(desktop, args):
    document = find(desktop, args["url"])
    pages = document.getDrawPages()
    slides = []
    for number in range(pages.getCount()):
        page = pages.getByIndex(number)
        slides.append([page.getByIndex(i).getString() if hasattr(page.getByIndex(i), "getString") else None
                       for i in range(page.getCount())])
    return {"slides": slides}


def current(desktop, args):
    return {"text": desktop.getCurrentComponent().getText().getString()}


def main(argv):
    if len(argv) < 3 or argv[0] != "--pipe":
        print(json.dumps({"error": "usage: office_fixture.py --pipe NAME COMMAND [JSON]"}))
        return 2
    command = argv[2]
    args = json.loads(argv[3]) if len(argv) > 3 else {}
    try:
        desktop = connect(argv[1])
        if command == "wait":
            result = {"writer": can_make(desktop, "private:factory/swriter"),
                      "calc": can_make(desktop, "private:factory/scalc"),
                      "impress": can_make(desktop, "private:factory/simpress")}
        else:
            result = {"writer": writer, "calc": calc, "impress": impress, "select": select,
                      "paragraphs": paragraphs, "cells": cells, "shapes": shapes,
                      "current": current}[command](desktop, args)
    except Exception as exception:
        print(json.dumps({"error": "%s: %s" % (type(exception).__name__, exception)}))
        return 1
    print(json.dumps(result, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
