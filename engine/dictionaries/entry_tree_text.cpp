/*
 * Walks a parsed entry from the top down and turns it into lines of text. EntryTreeText writes the
 * entry's own fields, hands both sub-record lists to WriteSubrecords, which calls WriteMeaning for
 * the meanings, and adds the phrases last. One TreeWriter is passed along and collects the lines
 * in the order of the calls. Nesting is shown by the depth argument alone: 0 for the entry and the
 * sub-record headings, 1 for a sub-record's fields, 2 for a meaning's, 3 for those of a government
 * item.
 */
#include "entry_tree_text.h"

namespace vrk {

namespace {

class TreeWriter {
 public:
  void Field(int depth, const std::string& name, const std::string& value) {
    if (!value.empty()) Line(depth, name + "=" + value);
  }
  // With `always` an empty value still gives a line, so slot 1 of Words holding nothing reads
  // "Words[1]=".
  void Slot(int depth, const std::string& name, std::size_t i, const std::string& value, bool always) {
    if (always || !value.empty()) Line(depth, name + "[" + std::to_string(i) + "]=" + value);
  }
  void Flag(int depth, const std::string& name, bool value) {
    if (value) Line(depth, name + "=true");
  }
  void Line(int depth, const std::string& text) { out_ += std::string(static_cast<std::size_t>(depth) * 2, ' ') + text + "\n"; }
  // Moves the text out, so the writer is spent afterwards.
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string FeatureList(const FeatureSet& features) {
  std::string s;
  // Bits 3 and 7 give "3,7"; a set without bits gives an empty string, which Field then drops.
  for (int b = 0; b < FeatureSet::kBits; ++b)
    if (features.Has(b)) s += (s.empty() ? "" : ",") + std::to_string(b);
  return s;
}

std::string DomainList(const CharSet& domains) {
  std::string s;
  for (int d = 0; d < 256; ++d)
    if (domains.Contains(static_cast<unsigned char>(d))) s += (s.empty() ? "" : ",") + std::to_string(d);
  return s;
}

std::string SUInfoText(const TTransSlownikSUInfo& info) {
  const TTransSlownikSUInfo unset;
  // Compared field by field with a freshly made value, so the result does not depend on what
  // Compose returns for an unset info.
  const bool isUnset = info.WordClass == unset.WordClass && info.Qualifier.empty() && !info.Forms &&
                       info.QualifierOfForms.empty();
  return isUnset ? std::string() : info.Compose();
}

void WriteMeaning(TreeWriter& w, int depth, const TTransSlownikZnaczenie& m) {
  // Words sets the number of slots; the four other lists are read at the same index and must be at
  // least as long.
  for (std::size_t i = 0; i < m.Words.size(); ++i) {
    w.Slot(depth, "Words", i, m.Words[i], true);
    w.Slot(depth, "Codes", i, m.Codes[i], false);
    w.Slot(depth, "QualifiersBefore", i, m.QualifiersBefore[i], false);
    w.Slot(depth, "QualifiersAfter", i, m.QualifiersAfter[i], false);
    w.Slot(depth, "Notes", i, m.Notes[i], false);
  }
  for (int g = 0; g < m.Government.Count(); ++g) {
    const auto& r = *m.Government.Items[static_cast<std::size_t>(g)];
    w.Line(depth, "Government " + std::to_string(g));
    w.Field(depth + 1, "SourcePreposition", r.SourcePreposition);
    w.Field(depth + 1, "SourceCaseText", r.SourceCaseText);
    w.Field(depth + 1, "TargetPreposition", r.TargetPreposition);
    w.Field(depth + 1, "TargetCaseText", r.TargetCaseText);
    w.Flag(depth + 1, "Jflag", r.Jflag);
    w.Flag(depth + 1, "Eflag", r.Eflag);
  }
  // The set holding just 0 counts as the initial value. A set of 0 and 5 is written as
  // "Domains=0,5", an empty set as "Domains=".
  if (!(m.Domains == CharSet{0})) w.Line(depth, "Domains=" + DomainList(m.Domains));
  w.Flag(depth, "Preferred", m.Preferred);
  w.Flag(depth, "Forced", m.Forced);
  w.Flag(depth, "Alternative", m.Alternative);
  w.Flag(depth, "AltFlag", m.AltFlag);
  w.Flag(depth, "SecondPreference", m.SecondPreference);
  w.Flag(depth, "Marked", m.Marked);
  w.Flag(depth, "Slashed", m.Slashed);
  w.Flag(depth, "CodeFlag", m.CodeFlag);
  w.Field(depth, "SUInfo", SUInfoText(m.SUInfo));
  w.Flag(depth, "OldSpelling", m.OldSpelling);
  w.Flag(depth, "NewSpelling", m.NewSpelling);
  w.Flag(depth, "OldPaired", m.OldPaired);
  w.Flag(depth, "NewPaired", m.NewPaired);
  w.Field(depth, "Features", FeatureList(m.Features));
}

void WriteSubrecords(TreeWriter& w, const std::string& name, const TTransSlownikPodrekordy& subs) {
  for (int s = 0; s < subs.Count(); ++s) {
    const auto& sub = *subs.Items[static_cast<std::size_t>(s)];
    w.Line(0, name + " " + std::to_string(s));
    w.Field(1, "Code", sub.Code);
    w.Field(1, "Label", sub.Label);
    w.Field(1, "Marker", sub.Marker);
    w.Field(1, "Spare", sub.Spare);
    w.Flag(1, "Sich", sub.Sich);
    w.Flag(1, "Rflag", sub.Rflag);
    w.Flag(1, "Flag239", sub.Flag239);
    w.Field(1, "SUInfo", SUInfoText(sub.SUInfo));
    for (int m = 0; m < sub.Meanings.Count(); ++m) {
      w.Line(1, "Meaning " + std::to_string(m));
      WriteMeaning(w, 2, *sub.Meanings.Items[static_cast<std::size_t>(m)]);
    }
  }
}

}  // namespace

std::string EntryTreeText(const TTransSlownikSlowo& entry) {
  TreeWriter w;
  // Goes through Line, not Field, so the tree starts with this line even when the headword is
  // empty.
  w.Line(0, "Headword=" + entry.Headword);
  w.Field(0, "HeadwordNote", entry.HeadwordNote);
  w.Field(0, "Tmarks", entry.Tmarks);
  w.Field(0, "Spare", entry.Spare);
  w.Field(0, "HeadwordTail", entry.HeadwordTail);
  w.Field(0, "BodyMarkerValue", entry.BodyMarkerValue);
  w.Flag(0, "Filtered", entry.Filtered);
  w.Flag(0, "Filtered2", entry.Filtered2);
  w.Field(0, "Features", FeatureList(entry.Features));
  w.Flag(0, "NoPriority", entry.NoPriority);
  w.Flag(0, "NoPriority2", entry.NoPriority2);
  // The reverse of Flag: here true is the state that is left out, and false gets a line.
  if (!entry.PassesMask) w.Line(0, "PassesMask=false");
  WriteSubrecords(w, "Subrecord", entry.Subrecords);
  WriteSubrecords(w, "Subrecord2", entry.Subrecords2);
  for (int p = 0; p < entry.Phrases.Count(); ++p) {
    const auto& phrase = *entry.Phrases.Items[static_cast<std::size_t>(p)];
    w.Line(0, "Phrase " + std::to_string(p));
    w.Field(1, "Headword", phrase.Headword);
    w.Field(1, "Code", phrase.Code);
    w.Field(1, "Text", phrase.Text);
    w.Field(1, "MarkedText", phrase.MarkedText);
    w.Field(1, "MarkedText2", phrase.MarkedText2);
  }
  return w.Take();
}

}  // namespace vrk
