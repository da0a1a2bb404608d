"""The Office add-in's macro modules outside the office, on a private session
bus (run under dbus-run-session): each command finds the server, or tells
the user it cannot; a document of no office kind is refused; a request
reaches the server and its object is released.

office_addin_test.py BIN_DIR"""
import os
import subprocess
import sys
import threading
import time
import types
import importlib.util

import dbus

BIN = sys.argv[1]


class Document:
    def __init__(self, services, url):
        self.services, self.url = services, url

    def supportsService(self, name):
        return name in self.services

    def getURL(self):
        return self.url

    def getCurrentController(self):
        return types.SimpleNamespace(getFrame=lambda: types.SimpleNamespace(getContainerWindow=lambda: None))


class Toolkit:
    shown = []

    def createMessageBox(self, window, box_type, buttons, title, text):
        Toolkit.shown.append(text)
        return types.SimpleNamespace(execute=lambda: 1)


class Context:
    def __init__(self, document):
        self.document = document
        self.ServiceManager = types.SimpleNamespace(createInstanceWithContext=lambda name, context: Toolkit())

    def getDocument(self):
        return self.document

    def getComponentContext(self):
        return self


def load(module, document):
    spec = importlib.util.spec_from_file_location(module, os.path.join(BIN, module + ".py"))
    macro = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(macro)
    macro.XSCRIPTCONTEXT = Context(document)
    return macro


def run(macro, command):
    before = set(threading.enumerate())
    Toolkit.shown.clear()
    getattr(macro, command)()
    for thread in set(threading.enumerate()) - before:
        thread.join(60)
    return list(Toolkit.shown)


def check(holds, what):
    if not holds:
        print("FAILED:", what)
        sys.exit(1)


writer = Document({"com.sun.star.text.TextDocument"}, "file:///tmp/none.odt")
drawing = Document({"com.sun.star.drawing.DrawingDocument"}, "file:///tmp/x.odg")
polish, english = load("VarnakBovik", writer), load("VarnakBovike", writer)
check(polish.g_exportedScripts == (polish.TranslateDocument, polish.TranslateSelection, polish.TranslationOptions),
      "three commands")

# No server on the bus yet (and none registered for activation).
check(run(polish, "TranslateDocument") == [polish.TEXTS["unreachable"]], "the Polish module says it cannot reach")
check(run(english, "TranslateSelection") == ["Cannot reach the translation server (vrk.Comvik)."],
      "the English module says it in English")

server = subprocess.Popen([os.path.join(BIN, "comvik")])
bus = dbus.SessionBus()
for _ in range(300):
    if bus.name_has_owner("vrk.Comvik"):
        break
    time.sleep(0.1)
check(bus.name_has_owner("vrk.Comvik"), "the server is up")
try:
    english.XSCRIPTCONTEXT = Context(drawing)
    check(run(english, "TranslateDocument") == ["This document cannot be translated."], "a drawing is refused")
    english.XSCRIPTCONTEXT = Context(writer)
    check(run(english, "TranslateDocument") == [], "a document request reaches the server")
    check(run(polish, "TranslateSelection") == [], "a selection request reaches the server")
    # Its objects released, the server ends by itself after its idle time.
    server.wait(30)
    check(server.returncode == 0, "the server ended idle with 0")
finally:
    if server.poll() is None:
        server.kill()
print("office add-in: passed")
