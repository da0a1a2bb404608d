// Driver registrations of the text scanning and editing primitives. Character
// set arguments are given as the text of their characters.
#include "driver.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {
using driver::Function;

// Exposes the engine's text primitives to the driver by name, so that one can be run alone with
// arguments from outside. Each entry ties a command name to the address of the engine function
// itself, with no wrapper between, and lists a name for each argument. The names stand in the
// order of the arguments, so a change to a signature in text_scanning.h has to be followed here.
VRK_COMMANDS(text_scanning) {
  Function("Trim", &Trim, {"text"});
  Function("FindSetChar", &FindSetChar, {"text", "pos", "set", "backward"});
  Function("SkipSetChars", &SkipSetChars, {"text", "pos", "set", "backward"});
  // The three IsCharInSet entries name the set before the text, while FindSetChar, SkipSetChars
  // and HasSetChar name the text first.
  Function("IsCharInSetAt", &IsCharInSetAt, {"set", "text", "pos"});
  Function("IsCharInSetAfter", &IsCharInSetAfter, {"set", "text", "pos"});
  Function("IsCharInSetFromEnd", &IsCharInSetFromEnd, {"set", "text", "offset"});
  Function("HasSetChar", &HasSetChar, {"text", "set"});
  Function("CharSetOf", &CharSetOf, {"text"});
  // Here and in ContainsSubstring the sought text comes first; CutAtSubstring below names it
  // second.
  Function("MatchesAt", &MatchesAt, {"sub", "text", "pos", "caseSensitive"});
  Function("ContainsSubstring", &ContainsSubstring, {"sub", "text", "caseSensitive"});
  Function("ListItemLengthAt", &ListItemLengthAt, {"text", "items", "pos", "separators", "caseSensitive"});
  Function("AnyListItemAt", &AnyListItemAt, {"text", "items", "pos", "separators", "caseSensitive"});

  Function("NextToken", &NextToken, {"text", "start", "stop", "delimiters", "backward"});
  Function("TokenAt", &TokenAt, {"text", "pos", "delimiters", "backward"});
  Function("FirstToken", &FirstToken, {"text", "delimiters"});
  Function("TextBeforeSetChar", &TextBeforeSetChar, {"text", "set"});
  Function("TextAfterLastSetChar", &TextAfterLastSetChar, {"text", "set"});
  Function("CopyToSetChar", &CopyToSetChar, {"text", "set", "pos", "inclusive", "backward"});
  // Unlike CopyToSetChar, this one has no backward argument, and its position is named "from".
  Function("CopyFromToSetChar", &CopyFromToSetChar, {"text", "set", "from", "inclusive"});

  Function("DropTrailingDigits", &DropTrailingDigits, {"text"});
  Function("CollapseSpaces", &CollapseSpaces, {"text"});
  Function("InsertOrAppend", &InsertOrAppend, {"text", "insertion", "pos"});
  Function("OverwriteAt", &OverwriteAt, {"text", "insertion", "pos", "count"});
  Function("RemoveSetChars", &RemoveSetChars, {"text", "set"});
  Function("ReplaceSetChars", &ReplaceSetChars, {"text", "set", "replacement"});
  Function("ReplaceSetCharsInPlace", &ReplaceSetCharsInPlace, {"text", "set", "replacement"});
  Function("TrimLeftSet", &TrimLeftSet, {"text", "set"});
  Function("TrimRightSet", &TrimRightSet, {"text", "set"});
  Function("TrimSet", &TrimSet, {"text", "set"});
  Function("ReplaceAll", &ReplaceAll, {"text", "old", "new"});
  Function("CutAtSubstring", &CutAtSubstring, {"text", "sub", "wordMode"});
  Function("CutAtSetChar", &CutAtSetChar, {"text", "set", "wordMode"});
  Function("DeleteBracketed", &DeleteBracketed, {"text", "openers"});
  Function("DeleteDelimited", &DeleteDelimited, {"text", "openers", "closers", "deleteUnclosed", "stops"});
  // The last two arguments are swapped against DeleteDelimited: stops comes before deleteUnclosed
  // here, after it there.
  Function("DeleteBracketedByKind", &DeleteBracketedByKind, {"text", "kinds", "stops", "deleteUnclosed"});
  Function("MatchesWildcard", &MatchesWildcard, {"text", "mask", "caseSensitive", "oneChar", "anyRun"});
  Function("SentenceAround", &SentenceAround, {"text", "language", "start", "searchBack", "end"});
  // The last two names carry a ">" that the plain "start" and "end" of SentenceAround lack; it is
  // part of the string passed to the driver.
  Function("WordAround", &WordAround, {"text", "language", "position", ">start", ">length"});
}

}  // namespace
}  // namespace vrk
