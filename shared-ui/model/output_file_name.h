// The name of a file made from another: an output suffix (the translator's
// "_tlum") goes into the file's own name, before its extension, so that a
// translation or a converted file lands beside its source under a name that
// tells them apart. Used by the translation window, the HTML file dialog and
// the document translator.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The file name with the suffix inserted before the last '.' of the name
// after the folder ("/a/letter.en.txt" gives "/a/letter.en_tlum.txt"),
// appended when the name has no extension. A dot in a folder's name never
// counts ("/home/a.b/notes" gives "/home/a.b/notes_tlum"), nor a dot that
// starts the name (".notes" gives ".notes_tlum").
std::string InsertNameSuffix(std::string_view fileName, std::string_view suffix);

}  // namespace vrk
