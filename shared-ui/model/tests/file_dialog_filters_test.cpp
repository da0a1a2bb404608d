#include "shared-ui/model/file_dialog_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

TEST(FileDialogFilters, InterfaceTextFiltersBecomeQtNameFilters) {
  struct Case {
    std::u16string filter;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Text 573: the description's own list is kept (Qt's dialog ignores case).
      {u"Text files (*.txt)|*.TXT|All files (*.*)|*.*", {"Text files (*.txt)", "All files (*)"}},
      // Text 266.
      {u"Translator workspace file (*.ort)|*.ORT", {"Translator workspace file (*.ort)"}},
      // The settings' format lists: ";" between masks, a trailing "|".
      {u"All documents (*.rtf;*.txt)|*.rtf;*.txt|Rich text format (*.rtf)|*.rtf|",
       {"All documents (*.rtf *.txt)", "Rich text format (*.rtf)"}},
      // A description without a list gets the masks; one whose list differs
      // from the masks gets the masks instead.
      {u"Word document|*.doc", {"Word document (*.doc)"}},
      {u"Text (*.text)|*.txt", {"Text (*.txt)"}},
      // A parenthesised note is part of the description.
      {u"Text files (Unicode)|*.txt", {"Text files (Unicode) (*.txt)"}},
      // Polish letters pass through.
      {u"Pliki tekstowe (*.txt)|*.TXT|Wszystkie pliki (*.*)|*.*", {"Pliki tekstowe (*.txt)", "Wszystkie pliki (*)"}},
      // Broken texts: a description without a mask, empty masks, nothing.
      {u"Text files (*.txt)|*.txt|Orphan", {"Text files (*.txt)"}},
      {u"Nothing||Text|*.txt", {"Text (*.txt)"}},
      {u"", {}},
      {u"|*.rtf", {"*.rtf (*.rtf)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.filter));
    std::vector<std::string> got;
    for (const std::u16string& f : QtNameFilters(c.filter)) got.push_back(Utf8(f));
    EXPECT_EQ(got, c.expected);
  }
}

TEST(FileDialogFilters, DefaultExtensionOnlyForANameWithoutOne) {
  struct Case {
    std::u16string name, extension;
    std::string expected;
  };
  const Case cases[] = {
      {u"/home/ala/list", u"txt", "/home/ala/list.txt"},
      {u"/home/ala/list.rtf", u"txt", "/home/ala/list.rtf"},
      // A dotted folder does not count as the name's extension.
      {u"/home/ala/v1.2/list", u"txt", "/home/ala/v1.2/list.txt"},
      {u"/home/ala/list", u"", "/home/ala/list"},
      {u"", u"txt", ""},
      {u"/home/ala/", u"txt", "/home/ala/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.name) + " + " + Utf8(c.extension));
    EXPECT_EQ(Utf8(WithDefaultExtension(c.name, c.extension)), c.expected);
  }
}

}  // namespace
}  // namespace vrk
