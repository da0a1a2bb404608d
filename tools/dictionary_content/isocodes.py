"""Country, language and currency names of the Debian package iso-codes:
the English names of its JSON tables and their Polish translations from
its message catalogues (read with the gettext module)."""

import gettext
import json
import os

ISO = "/usr/share/iso-codes/json"
LOCALE = "/usr/share/locale"

# table, JSON key, the name fields to read
TABLES = {"countries": ("iso_3166-1", "3166-1", ("name", "common_name")),
          "languages": ("iso_639-2", "639-2", ("name",)),
          "currencies": ("iso_4217", "4217", ("name",))}


def available(root=ISO):
    return all(os.path.exists(os.path.join(root, t[0] + ".json")) for t in TABLES.values())


def names(table, language="en", root=ISO, locale=LOCALE):
    """The names of a table (countries, languages, currencies) in English,
    or translated into Polish ("pl"): a list of (English, name) pairs; an
    English name may hold several names separated by "; "."""
    domain, key, fields = TABLES[table]
    with open(os.path.join(root, domain + ".json"), encoding="utf-8") as f:
        rows = json.load(f)[key]
    translate = (lambda text: text)
    if language != "en":
        catalogue = os.path.join(locale, language, "LC_MESSAGES", domain + ".mo")
        with open(catalogue, "rb") as f:
            translate = gettext.GNUTranslations(f).gettext
    out = []
    for row in rows:
        for field in fields:
            for english in row.get(field, "").split("; "):
                if english:
                    out.append((english, translate(english)))
    return out
