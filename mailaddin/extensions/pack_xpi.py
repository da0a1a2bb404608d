#!/usr/bin/env python3
"""Packs an extension into an .xpi (a ZIP file, manifest.json first).

pack_xpi.py OUTPUT FOLDER...: every file of the folders (the extension's
own and the shared ones), under its name in its folder, with a fixed time
stamp so that the same sources give the same package.
"""
import sys
import zipfile
from pathlib import Path


def main():
    output = Path(sys.argv[1])
    entries = {}
    for folder in map(Path, sys.argv[2:]):
        for path in folder.rglob("*"):
            if path.is_file():
                entries.setdefault(path.relative_to(folder).as_posix(), path)
    names = sorted(entries, key=lambda name: (name != "manifest.json", name))
    temporary = output.with_name(output.name + ".tmp")
    with zipfile.ZipFile(temporary, "w") as package:
        for name in names:
            entry = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            package.writestr(entry, entries[name].read_bytes())
    temporary.replace(output)


if __name__ == "__main__":
    main()
