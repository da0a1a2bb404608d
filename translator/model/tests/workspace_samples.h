// Maps, documents and a scratch folder the workspace tests share.
#pragma once

#include <string>

#include "platform/rtf/rich_text.h"
#include "translator/model/tracking_map.h"

namespace vrk {

// A map of two sentences of three words, with features and flags.
TSledzOkno SampleMap(int seed);
// A document of three paragraphs with fonts, styles, colours, indents, a
// bullet, an empty paragraph and Polish letters.
RichTextDocument SampleDocument();
// A fresh empty folder for one test (ending in '/').
std::string ScratchFolder(const std::string& name);
// Installs this program's edition (once).
void InstallEdition();

}  // namespace vrk
