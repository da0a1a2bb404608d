#!/usr/bin/python3
"""The LibreOffice side of vrk's office adapter.

Started by the adapter (platform/hosts/libreoffice_host.cpp) as
    /usr/bin/python3 vrk_office_helper.py --pipe NAME
it reaches the office that accepts UNO connections on the pipe NAME and
answers the adapter's requests, one JSON line each way
(platform/hosts/office_helper_protocol.h). It works only on documents that
are open in the office and opens no file; the export makes new, empty text
documents. It ends when its standard input ends.
"""

import json
import sys

PROTOCOL = 1

# Shape types whose objects show no text frame of their own.
NO_TEXT_FRAME = {
    "GraphicObjectShape", "OLE2Shape", "ChartShape", "TableShape", "MediaShape",
    "PluginShape", "AppletShape", "GroupShape", "FrameShape", "PageShape",
}


class HelperError(Exception):
    """A failure to report: its kind ("not-this-interface", "failed", "closed")."""

    def __init__(self, kind, message):
        super().__init__(message)
        self.kind = kind
        self.message = message


def failed(message):
    raise HelperError("failed", message)


def write_line(stream, message):
    text = json.dumps(message, ensure_ascii=False)
    stream.write(text.encode("utf-8", "replace") + b"\n")
    stream.flush()


def argument(request, name, kind):
    value = request.get(name)
    if not isinstance(value, kind) or isinstance(value, bool) != (kind is bool):
        failed("the request has no %s" % name)
    return value


def index_argument(request, count):
    index = argument(request, "index", int)
    if index < 1 or index > count:
        failed("item %d does not exist (there are %d)" % (index, count))
    return index


# --- Writer ------------------------------------------------------------------------

class Paragraph:
    """One paragraph of a text with its sentences (start and end ranges), worked
    out when first needed and again after a write into it."""

    def __init__(self, text, paragraph):
        self.text = text
        self.paragraph = paragraph
        self.sentences = None

    def sentence_spans(self):
        if self.sentences is None:
            sentences = []
            end = self.paragraph.getEnd()
            cursor = self.text.createTextCursorByRange(self.paragraph.getStart())
            while True:
                start = cursor.getStart()
                moved = cursor.gotoNextSentence(False) and self.text.compareRegionStarts(cursor, start) < 0
                # Past the paragraph (or nowhere to go): the sentence ends with it.
                if not moved or self.text.compareRegionStarts(cursor, end) <= 0:
                    sentences.append((start, end))
                    break
                sentences.append((start, cursor.getStart()))
            self.sentences = sentences
        return self.sentences


class TextDocument:
    kind = "text"

    def __init__(self, document):
        self.document = document
        self.paragraphs = None
        self.selections = []

    def paragraph_list(self):
        if self.paragraphs is None:
            paragraphs = []
            self.collect(self.document.getText(), paragraphs)
            self.paragraphs = paragraphs
        return self.paragraphs

    def collect(self, text, paragraphs):
        enumeration = text.createEnumeration()
        while enumeration.hasMoreElements():
            element = enumeration.nextElement()
            if element.supportsService("com.sun.star.text.Paragraph"):
                paragraphs.append(Paragraph(text, element))
            elif element.supportsService("com.sun.star.text.TextTable"):
                for name in element.getCellNames():
                    self.collect(element.getCellByName(name), paragraphs)

    def sentences_in(self, paragraphs):
        for paragraph in paragraphs:
            spans = paragraph.sentence_spans()
            for number, (start, end) in enumerate(spans):
                yield paragraph, start, end, number == len(spans) - 1

    def all_sentences(self):
        return list(self.sentences_in(self.paragraph_list()))

    def sentences_of(self, selection):
        """The sentences a selection touches (the one at the caret when it is
        collapsed)."""
        text = selection.getText()
        found = []
        collapsed = text.compareRegionStarts(selection.getStart(), selection.getEnd()) == 0
        for paragraph in self.paragraph_list():
            if paragraph.text != text:
                continue
            if text.compareRegionStarts(paragraph.paragraph.getStart(), selection.getEnd()) < 0:
                break  # the paragraph starts after the selection
            if text.compareRegionEnds(paragraph.paragraph.getEnd(), selection.getStart()) > 0:
                continue  # the paragraph ends before the selection
            for entry in self.sentences_in([paragraph]):
                _, start, end, last = entry
                starts_before_end = text.compareRegionStarts(start, selection.getEnd()) > 0
                ends_after_start = text.compareRegionEnds(end, selection.getStart()) < 0
                if collapsed:
                    starts_before_end = text.compareRegionStarts(start, selection.getEnd()) >= 0
                    ends_after_start = ends_after_start or (
                        last and text.compareRegionEnds(end, selection.getStart()) == 0)
                if starts_before_end and ends_after_start:
                    found.append(entry)
                    if collapsed:
                        return found
        return found

    def sentence_range(self, entry):
        paragraph, start, end, last = entry
        cursor = paragraph.text.createTextCursorByRange(start)
        cursor.gotoRange(end, True)
        return TextRange(self, paragraph, cursor, last)

    def written(self, paragraph, whole):
        """Forgets what a write changed: the sentences of its paragraph, or
        every paragraph when paragraphs were made or joined."""
        if whole or paragraph is None:
            self.paragraphs = None
        else:
            paragraph.sentences = None


class TextRange:
    """A range of a text; a sentence range also stands for its paragraph mark
    ("\\r") until its end is moved back over it."""

    def __init__(self, document, paragraph, cursor, mark, selection=False):
        self.document = document
        self.paragraph = paragraph
        self.cursor = cursor
        self.mark = mark
        if selection:
            document.selections.append(self)

    def sentences(self):
        if self.paragraph is None:
            return self.document.sentences_of(self.cursor)
        return self.document.sentences_in([self.paragraph])

    def text(self):
        return self.cursor.getString() + ("\r" if self.mark else "")

    def set_text(self, value):
        text = self.cursor.getText()
        joins = self.mark and not value.endswith("\r")
        if self.mark:
            value = value[:-1] if value.endswith("\r") else value
            if joins:
                self.cursor.goRight(1, True)  # the mark goes with the old text
        # Selections that hold this range must hold the new text.
        holders = []
        for selection in self.document.selections:
            try:
                sel = selection.cursor
                if sel.getText() == text and text.compareRegionStarts(sel, self.cursor) >= 0 \
                        and text.compareRegionEnds(sel, self.cursor) <= 0:
                    holders.append((selection,
                                    text.compareRegionStarts(sel, self.cursor) == 0,
                                    text.compareRegionEnds(sel, self.cursor) == 0))
            except Exception:
                pass
        self.cursor.setString(value.replace("\r\n", "\n").replace("\r", "\n"))
        for selection, same_start, same_end in holders:
            sel = selection.cursor
            start = self.cursor.getStart() if same_start else sel.getStart()
            end = self.cursor.getEnd() if same_end else sel.getEnd()
            sel.gotoRange(start, False)
            sel.gotoRange(end, True)
        self.mark = self.mark and not joins
        self.document.written(self.paragraph, joins or "\n" in value or "\r" in value)

    def move_end_back(self):
        if self.mark:
            self.mark = False
        elif self.cursor.getText().compareRegionStarts(self.cursor.getStart(), self.cursor.getEnd()) != 0:
            end = self.cursor.getEnd()
            start = self.cursor.getStart()
            probe = self.cursor.getText().createTextCursorByRange(end)
            probe.goLeft(1, False)
            self.cursor.gotoRange(start, False)
            self.cursor.gotoRange(probe, True)

    def set_locale(self, language, country):
        locale = uno.createUnoStruct("com.sun.star.lang.Locale")
        locale.Language = language
        locale.Country = country
        self.cursor.setPropertyValue("CharLocale", locale)


# --- Calc and Impress --------------------------------------------------------------

class CellRange:
    def __init__(self, cells):
        self.cells = cells
        address = cells.getRangeAddress()
        self.rows = address.EndRow - address.StartRow + 1
        self.columns = address.EndColumn - address.StartColumn + 1

    def cell(self, request):
        row = argument(request, "row", int)
        column = argument(request, "column", int)
        if row < 1 or row > self.rows or column < 1 or column > self.columns:
            failed("cell %d,%d is outside the range" % (row, column))
        return self.cells.getCellByPosition(column - 1, row - 1)


class Spreadsheet:
    kind = "spreadsheet"

    def __init__(self, document):
        self.document = document


class Presentation:
    kind = "presentation"

    def __init__(self, document):
        self.document = document


class Slides:
    """All slides of a presentation (read afresh), or a fixed list."""

    def __init__(self, pages=None, fixed=None):
        self.pages = pages
        self.fixed = fixed

    def count(self):
        return len(self.fixed) if self.fixed is not None else self.pages.getCount()

    def item(self, index):
        return self.fixed[index - 1] if self.fixed is not None else self.pages.getByIndex(index - 1)


class Slide:
    def __init__(self, page):
        self.page = page


class Shape:
    def __init__(self, shape):
        self.shape = shape

    def has_text_frame(self):
        kind = self.shape.getShapeType().rsplit(".", 1)[-1]
        return kind not in NO_TEXT_FRAME and hasattr(self.shape, "getString")

    def frame(self):
        if not self.has_text_frame():
            failed("the shape has no text frame")
        return self.shape


class OtherDocument:
    kind = "other"

    def __init__(self, document):
        self.document = document


class ExportDocument:
    def __init__(self, document):
        self.document = document


# --- Requests ----------------------------------------------------------------------

class Helper:
    def __init__(self, context):
        self.context = context
        self.desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        self.objects = {}
        self.next_handle = 1

    def alive(self):
        """Whether the office still answers."""
        try:
            self.desktop.getComponents()
            return True
        except Exception:
            return False

    def hold(self, value, **extra):
        handle = self.next_handle
        self.next_handle += 1
        self.objects[handle] = value
        result = {"h": handle}
        result.update(extra)
        return result

    def held(self, request, *kinds):
        value = self.objects.get(request.get("h"))
        if value is None:
            failed("the object is no longer held")
        if kinds and not isinstance(value, kinds):
            raise HelperError("not-this-interface", "the object is not %s" % " or ".join(k.__name__ for k in kinds))
        return value

    def release(self, handles):
        for handle in handles if isinstance(handles, list) else []:
            value = self.objects.pop(handle, None)
            if isinstance(value, TextRange) and value in value.document.selections:
                value.document.selections.remove(value)

    # Documents.
    def op_document(self, request):
        url = argument(request, "url", str)
        document = None
        if url:
            components = self.desktop.getComponents().createEnumeration()
            while components.hasMoreElements():
                component = components.nextElement()
                if hasattr(component, "getURL") and component.getURL() == url:
                    document = component
                    break
            if document is None:
                failed("no document with the address %s is open in LibreOffice" % url)
        else:
            document = self.desktop.getCurrentComponent()
            if document is None:
                failed("LibreOffice has no current document")
        if not hasattr(document, "supportsService"):
            value = OtherDocument(document)
        elif document.supportsService("com.sun.star.text.TextDocument"):
            value = TextDocument(document)
        elif document.supportsService("com.sun.star.sheet.SpreadsheetDocument"):
            value = Spreadsheet(document)
        elif document.supportsService("com.sun.star.presentation.PresentationDocument"):
            value = Presentation(document)
        else:
            value = OtherDocument(document)
        return self.hold(value, kind=value.kind)

    # Text documents and ranges.
    def op_sentences_count(self, request):
        value = self.held(request, TextDocument, TextRange)
        if isinstance(value, TextDocument):
            return len(value.all_sentences())
        return len(list(value.sentences()))

    def op_sentences_item(self, request):
        value = self.held(request, TextDocument, TextRange)
        entries = value.all_sentences() if isinstance(value, TextDocument) else list(value.sentences())
        index = index_argument(request, len(entries))
        document = value if isinstance(value, TextDocument) else value.document
        return self.hold(document.sentence_range(entries[index - 1]))

    def op_text_selection(self, request):
        document = self.held(request, TextDocument)
        selection = document.document.getCurrentController().getSelection()
        if selection is None or not hasattr(selection, "getCount") or selection.getCount() < 1:
            failed("the selection is not text")
        first = selection.getByIndex(0)
        if not hasattr(first, "getText") or not hasattr(first, "getString"):
            failed("the selection is not text")
        cursor = first.getText().createTextCursorByRange(first)
        return self.hold(TextRange(document, None, cursor, False, selection=True))

    def op_text_refresh(self, request):
        document = self.held(request, TextDocument)
        controller = document.document.getCurrentController()
        if controller is not None and controller.getFrame() is not None:
            window = controller.getFrame().getContainerWindow()
            if window is not None:
                window.invalidate(0)
        return None

    def op_range_text(self, request):
        return self.held(request, TextRange).text()

    def op_range_set_text(self, request):
        self.held(request, TextRange).set_text(argument(request, "text", str))
        return None

    def op_range_move_end_back(self, request):
        self.held(request, TextRange).move_end_back()
        return None

    def op_range_set_locale(self, request):
        self.held(request, TextRange).set_locale(argument(request, "language", str), argument(request, "country", str))
        return None

    # Spreadsheets.
    def cell_range(self, cells):
        value = CellRange(cells)
        return self.hold(value, rows=value.rows, columns=value.columns)

    def op_sheet_selection(self, request):
        sheet = self.held(request, Spreadsheet)
        selection = sheet.document.getCurrentController().getSelection()
        if selection is not None and selection.supportsService("com.sun.star.sheet.SheetCellRanges"):
            if selection.getCount() < 1:
                failed("the selection is not cells")
            selection = selection.getByIndex(0)
        if selection is None or not selection.supportsService("com.sun.star.sheet.SheetCellRange"):
            failed("the selection is not cells")
        return self.cell_range(selection)

    def op_sheet_used(self, request):
        sheet = self.held(request, Spreadsheet)
        active = sheet.document.getCurrentController().getActiveSheet()
        cursor = active.createCursor()
        cursor.gotoStartOfUsedArea(False)
        cursor.gotoEndOfUsedArea(True)
        address = cursor.getRangeAddress()
        return self.cell_range(active.getCellRangeByPosition(
            address.StartColumn, address.StartRow, address.EndColumn, address.EndRow))

    def op_cells_get(self, request):
        cells = self.held(request, CellRange)
        return cells.cell(request).getString()

    def op_cells_set(self, request):
        cells = self.held(request, CellRange)
        cell = cells.cell(request)
        cell.setString(argument(request, "text", str))
        return None

    # Presentations.
    def op_presentation_slides(self, request):
        presentation = self.held(request, Presentation)
        return self.hold(Slides(pages=presentation.document.getDrawPages()))

    def op_presentation_selected(self, request):
        presentation = self.held(request, Presentation)
        controller = presentation.document.getCurrentController()
        pages = []
        selection = controller.getSelection() if controller is not None else None
        if selection is not None and hasattr(selection, "getCount"):
            for i in range(selection.getCount()):
                item = selection.getByIndex(i)
                if hasattr(item, "supportsService") and item.supportsService("com.sun.star.drawing.DrawPage"):
                    pages.append(item)
        if not pages and controller is not None and hasattr(controller, "getCurrentPage"):
            pages.append(controller.getCurrentPage())
        return self.hold(Slides(fixed=pages))

    def op_slides_count(self, request):
        return self.held(request, Slides).count()

    def op_slides_item(self, request):
        slides = self.held(request, Slides)
        index = index_argument(request, slides.count())
        return self.hold(Slide(slides.item(index)))

    def op_slide_count(self, request):
        return self.held(request, Slide).page.getCount()

    def op_slide_shape(self, request):
        slide = self.held(request, Slide)
        index = index_argument(request, slide.page.getCount())
        return self.hold(Shape(slide.page.getByIndex(index - 1)))

    def op_shape_info(self, request):
        shape = self.held(request, Shape)
        frame = shape.has_text_frame()
        return {"text_frame": frame, "has_text": frame and shape.shape.getString() != ""}

    def op_shape_text(self, request):
        return self.held(request, Shape).frame().getString()

    def op_shape_set_text(self, request):
        self.held(request, Shape).frame().setString(argument(request, "text", str))
        return None

    # The export.
    def op_office_show(self, request):
        self.desktop.getComponents()  # fails when the office has gone
        frame = self.desktop.getCurrentFrame()
        if frame is not None:
            window = frame.getContainerWindow()
            if window is not None:
                window.setVisible(True)
        return None

    def op_office_new_text(self, request):
        document = self.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        if document is None:
            failed("LibreOffice Writer could not make a new document")
        return self.hold(ExportDocument(document))

    def op_export_insert(self, request):
        export = self.held(request, ExportDocument)
        text = export.document.getText()
        value = argument(request, "text", str).replace("\r\n", "\n").replace("\r", "\n")
        text.insertString(text.getEnd(), value, False)
        return None

    def answer(self, request):
        if not isinstance(request, dict) or not isinstance(request.get("op"), str):
            failed("the request has no operation")
        self.release(request.get("release"))
        method = getattr(self, "op_" + request["op"].replace(".", "_"), None)
        if method is None:
            failed("unknown operation %s" % request["op"])
        return method(request)


def connect(pipe):
    """The office's component context, or a HelperError that says why not."""
    try:
        import uno as uno_module
    except ImportError:
        raise HelperError("closed", "python3-uno is not installed (Debian package python3-uno)")
    globals()["uno"] = uno_module
    from com.sun.star.connection import NoConnectException
    local = uno_module.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    try:
        return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
    except NoConnectException:
        raise HelperError("closed", "no LibreOffice accepts UNO connections on the pipe %s; start it with: "
                                    "soffice --accept=\"pipe,name=%s;urp;\"" % (pipe, pipe))


def error_of(exception):
    """The kind and message of a failure while answering."""
    if isinstance(exception, HelperError):
        return exception.kind, exception.message
    name = type(exception).__name__
    message = getattr(exception, "Message", None) or str(exception) or name
    if name == "DisposedException" or "disposed" in message.lower():
        return "closed", "LibreOffice was closed (%s)" % message
    return "failed", "LibreOffice refused the call: %s: %s" % (name, message)


def main(arguments):
    output = sys.stdout.buffer
    if len(arguments) != 2 or arguments[0] != "--pipe":
        write_line(output, {"id": 0, "error": {"kind": "closed", "message": "usage: vrk_office_helper.py --pipe NAME"}})
        return 2
    try:
        helper = Helper(connect(arguments[1]))
    except Exception as exception:  # the greeting carries any failure to start
        kind, message = error_of(exception)
        write_line(output, {"id": 0, "error": {"kind": "closed", "message": message}})
        return 1
    write_line(output, {"id": 0, "result": {"protocol": PROTOCOL}})
    for line in sys.stdin.buffer:
        request_id = None
        try:
            request = json.loads(line.decode("utf-8"))
            if isinstance(request, dict) and isinstance(request.get("id"), int):
                request_id = request["id"]
            if request_id is None or request_id < 0:
                failed("the request has no id")
            write_line(output, {"id": request_id, "result": helper.answer(request)})
        except Exception as exception:
            kind, message = error_of(exception)
            if kind == "failed" and not isinstance(exception, HelperError) and not helper.alive():
                kind, message = "closed", "LibreOffice was closed or stopped answering (%s)" % message
            write_line(output, {"id": request_id if request_id is not None else 0,
                                "error": {"kind": kind, "message": message}})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
