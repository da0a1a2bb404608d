#include "shared-ui/model/output_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace vrk {
namespace {

TEST(OutputFileName, SuffixGoesBeforeTheLastDotOfTheNameOnly) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/ola/letter.en.txt", "/home/ola/letter.en_tlum.txt"},
      {"/home/ola/letter.txt", "/home/ola/letter_tlum.txt"},
      {"/home/ola/letter", "/home/ola/letter_tlum"},
      // Dotted folders are common here; their dots never take the suffix.
      {"/home/ola/.config/notes", "/home/ola/.config/notes_tlum"},
      {"/srv/v1.2/report", "/srv/v1.2/report_tlum"},
      {"/srv/v1.2/report.rtf", "/srv/v1.2/report_tlum.rtf"},
      // A leading dot starts a hidden name, not an extension.
      {"/home/ola/.notes", "/home/ola/.notes_tlum"},
      {"/home/ola/.notes.txt", "/home/ola/.notes_tlum.txt"},
      {"letter.doc", "letter_tlum.doc"},
      {"letter", "letter_tlum"},
      {"", "_tlum"},
  };
  for (const Case& c : cases) EXPECT_EQ(InsertNameSuffix(c.name, "_tlum"), c.expected) << c.name;
}

}  // namespace
}  // namespace vrk
