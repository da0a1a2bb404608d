/*
 * Checks how InsertEditText passes text to an edit control, first by default and then through an
 * installed implementation. A TextLinesControl collects what arrives, so the tests can read it
 * back. The installed implementation is shared state: later calls go to it until it is replaced or
 * reset with null.
 */
#include "engine/foundations/editor_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vrk {
namespace {

TEST(TextLinesControl, InsertedTextContinuesTheLineThatAddLineEnds) {
  TextLinesControl view;
  view.AddLine("header");
  InsertEditText("label\t ", view, 0, 7, 0);
  InsertEditText("", view, 6, 7, 0);  // an empty text inserts nothing
  InsertEditText("form", view, 6, 7, 0);
  // The first empty AddLine ends the open line "label\t form"; the second finds nothing open and
  // adds the empty third line.
  view.AddLine("");
  view.AddLine("");
  EXPECT_EQ(view.Lines(), (std::vector<std::string>{"header", "label\t form", ""}));
  view.ReplaceSelection("open");
  EXPECT_EQ(view.Lines().back(), "open");
}

// An installed implementation receives the calls; null restores the default.
TEST(EditorServices, InstalledHelpersReceiveTheFormats) {
  struct Recording : EditorServices {
    std::vector<std::string> calls;
    void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat,
                        int controlFormat) override {
      calls.push_back(std::string(text) + "/" + std::to_string(language) + std::to_string(textFormat) +
                      std::to_string(controlFormat));
      control.ReplaceSelection("[" + std::string(text) + "]");
    }
  };
  auto recording = std::make_shared<Recording>();
  InstallEditorServices(recording);
  TextLinesControl view;
  InsertEditText("kot", view, 6, 7, 0);
  // Reset before the second insertion, so "pies" must arrive without brackets and leave no record.
  InstallEditorServices(nullptr);
  InsertEditText("pies", view, 6, 7, 0);
  EXPECT_EQ(recording->calls, (std::vector<std::string>{"kot/670"}));
  EXPECT_EQ(view.Text(), "[kot]pies");
}

}  // namespace
}  // namespace vrk
