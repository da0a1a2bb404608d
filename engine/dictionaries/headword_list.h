// The headword list: one dictionary file held in memory as its sorted lines
// (kept as stored, coded or not), with the cleaning of the headword out of a
// line, binary search over the headwords in the headword collation, and
// loading, saving and deleting the file as a whole.
//
// A list is identified (SetIdentity), configured with its line codec
// (SetLineCodec) and its headword cleaning (SetHeadwordCleaning), then loaded.
// Reading a headword decodes one line at a time under the list's lock; the
// lines are never decoded in advance.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/char_set.h"

namespace vrk {

// The lines of a list, held in one buffer (the file's contents after a load)
// with an offset and a length per line, so that a file loads with one read and
// a binary search touches little memory. Changed and added lines are appended
// to the buffer; the buffer is compacted when most of it is dead.
class HeadwordLines {
 public:
  std::size_t size() const { return refs_.size(); }
  bool empty() const { return refs_.empty(); }
  std::string_view operator[](std::size_t i) const { return {arena_.data() + refs_[i].offset, refs_[i].length}; }
  // Takes file contents as the lines, split at CR LF, LF or CR.
  void AssignContents(std::string contents);
  void Set(std::size_t i, std::string_view line);
  void Insert(std::size_t i, std::string_view line);
  void Append(std::string_view line);
  void Erase(std::size_t i);
  void Clear();
  void Swap(HeadwordLines& other) noexcept;
  // Hints that line i will be read soon (its start and its last character).
  void PrefetchLine(std::size_t i) const {
    const Ref& r = refs_[i];
    __builtin_prefetch(arena_.data() + r.offset);
    __builtin_prefetch(arena_.data() + r.offset + r.length);
  }
  // Hints that the offset of line i will be read soon.
  void PrefetchOffset(std::size_t i) const { __builtin_prefetch(refs_.data() + i); }
  // The preparations (bits) that have run over these lines since they were
  // assigned or cleared; new lines start with none.
  unsigned PreparedSteps() const { return prepared_; }
  void MarkPrepared(unsigned steps) { prepared_ |= steps; }
  // A number that changes with every change of the lines (unique in the
  // process), so that what is derived from them can tell when it is stale.
  std::uint64_t Version() const { return version_; }

 private:
  struct Ref {
    std::uint32_t offset;
    std::uint32_t length;
  };
  // Copies a line into the buffer (compacting it first when needed).
  Ref Store(std::string_view line);
  void Compact();

  std::string arena_;
  std::vector<Ref> refs_;
  std::size_t liveBytes_ = 0;
  unsigned prepared_ = 0;
  std::uint64_t version_ = NewVersion();
  void Changed() { version_ = NewVersion(); }
  static std::uint64_t NewVersion();
};

// The abstract headword list.
class TCustomSlownikHasla {
 public:
  TCustomSlownikHasla() = default;
  virtual ~TCustomSlownikHasla() = default;
  TCustomSlownikHasla(const TCustomSlownikHasla&) = delete;
  TCustomSlownikHasla& operator=(const TCustomSlownikHasla&) = delete;

  // Line `index` as stored (coded or not); empty outside the list.
  virtual void GetStoredLine(int index, std::string& line) const = 0;
  // Replaces line `index` (ignored outside the list).
  virtual void PutLine(int index, std::string_view line) = 0;
  // Line `index` of the list.
  virtual void GetLine(int index, std::string& line) const = 0;
  // The line codec: edition number, whether lines are coded, the separator
  // between headword and body, the codec variant.
  virtual void SetLineCodec(int editionNumber, bool lineCoded, std::string_view separator, int codecVariant);
  // The headword cleaning: comparison alphabet, the cut set (the headword ends
  // before its first character), the delete set, display conversion.
  virtual void SetHeadwordCleaning(int compareAlphabet, const CharSet& cutSet, const CharSet& deleteSet,
                                   bool displayConvert);
  // Binary search: true with `index` at the first equal headword, else false
  // with `index` at the insertion point.
  virtual bool Find(std::string_view query, int& index) const = 0;
  virtual int Count() const = 0;
  // Appends a line; returns its index.
  virtual int Add(std::string_view line) = 0;
  virtual void Delete(int index) = 0;
  // Inserts a line before `index` (at the end for index Count).
  virtual void Insert(int index, std::string_view line) = 0;
  virtual void Clear() = 0;
  // Replaces the lines by the file's; false when it is missing or unreadable
  // (the lines then stay). With `onlyIfNewer` a non-empty list is reread only
  // when the file changed since the last load.
  virtual bool LoadFromFile(const std::string& fileName, bool onlyIfNewer) = 0;
  // Writes every line (nothing, and true, for an empty list with
  // `skipIfEmpty`); false on any failure, the old file then unchanged.
  virtual bool SaveToFile(const std::string& fileName, bool skipIfEmpty) = 0;
  // Deletes the file; false when it did not exist or is still there.
  virtual bool DeleteFile(const std::string& fileName) = 0;

  // Sets the identity "edition-kind-language-secondLanguage", the languages,
  // the alphabet and the kind (not the codec's edition number).
  void SetIdentity(int editionNumber, int kind, int language, int secondLanguage);
  // The cleaned headword of line `index`; empty outside the list.
  std::string GetHeadword(int index) const;
  // The cleaned headword part of a plain line.
  std::string CleanHeadword(std::string_view line) const;
  // The same as a view: into the line when cleaning only cuts it, else into
  // `buffer`.
  std::string_view CleanHeadwordView(std::string_view line, std::string& buffer) const;
  // The plain form of a stored line (decoded when the list is line-coded).
  std::string DecodeStoredLine(std::string_view stored) const;
  // The stored form of a plain line (coded when the list is line-coded).
  std::string EncodePlainLine(std::string_view plain) const;
  // Runs a preparation of the lines once per load: unless `step` (a bit)
  // already ran since the lines were last loaded or cleared. The list's lock
  // is held throughout, so a second caller waits and then finds the lines
  // prepared. Returns whether it ran.
  template <class F>
  bool RunOncePerLoad(unsigned step, F&& prepare) {
    std::lock_guard guard(Lock);
    if ((Lines.PreparedSteps() & step) != 0) return false;
    prepare();
    Lines.MarkPrepared(step);
    return true;
  }

  // The version of the lines (see HeadwordLines::Version).
  std::uint64_t LinesVersion() const {
    std::lock_guard guard(Lock);
    return Lines.Version();
  }

  std::string Identity;
  bool External = false;
  std::string FileName;
  int EditionNumber = 0;
  bool LineCoded = false;
  int CodecVariant = 0;
  std::string Separator;
  int SeparatorLength = 0;
  int Language = 0;
  int SecondLanguage = 0;
  int Alphabet = 0;
  int Kind = 0;
  int CompareAlphabet = 0;
  CharSet CutSet;
  CharSet DeleteSet;
  bool DisplayConvert = false;

 protected:
  // The plain start of line `index` up to its separator into `head`
  // (`scratch` holds the stored line); only that part is decoded.
  void ReadHeadPart(int index, std::string& head, std::string& scratch) const;

  HeadwordLines Lines;
  mutable std::recursive_mutex Lock;
};

// The headword list of a file read whole into memory.
class TSlownikHaslaLocal : public TCustomSlownikHasla {
 public:
  void GetStoredLine(int index, std::string& line) const override;
  void PutLine(int index, std::string_view line) override;
  void GetLine(int index, std::string& line) const override;
  bool Find(std::string_view query, int& index) const override;
  int Count() const override;
  int Add(std::string_view line) override;
  void Delete(int index) override;
  void Insert(int index, std::string_view line) override;
  void Clear() override;
  bool LoadFromFile(const std::string& fileName, bool onlyIfNewer) override;
  bool SaveToFile(const std::string& fileName, bool skipIfEmpty) override;
  bool DeleteFile(const std::string& fileName) override;

  // The file's modification time at the last load, as a day count.
  double FileTime = 0;

  // The lines are as `FileName` held them at the last load or save (a file
  // that was not there counts for an empty list): nothing to write back.
  bool UnchangedSinceFile() const;

 private:
  std::uint64_t fileLinesVersion_ = 0;  // Lines.Version() at that load or save, 0 for none
  std::string fileLinesName_;           // the file it was
  // The settings that a cleaned headword depends on.
  struct HeadwordSettings {
    int EditionNumber = 0;
    bool LineCoded = false;
    int CodecVariant = 0;
    std::string Separator;
    CharSet CutSet;
    CharSet DeleteSet;
    bool DisplayConvert = false;
    int Language = 0;
    int Alphabet = 0;
    bool operator==(const HeadwordSettings&) const = default;
  };
  HeadwordSettings CurrentHeadwordSettings() const;
  // The cleaned headwords of the lines that a binary search probes first
  // (the top levels of its search tree, by node number: the root 1, the
  // children of node n 2n and 2n+1), filled as searches reach them and kept
  // while the lines and the settings stay as they were. Guarded by the lock.
  struct ProbeCache {
    std::uint64_t LinesVersion = 0;
    HeadwordSettings Settings;
    struct Node {
      std::uint32_t Start = UINT32_MAX;  // offset in Text, UINT32_MAX when not filled
      std::uint32_t Length = 0;
    };
    std::string Text;         // the headwords, one after another
    std::vector<Node> Nodes;  // by node number
  };
  mutable ProbeCache Probes;
};

// Splits file contents into lines at CR LF, LF or CR; a final line break
// ends the last line.
std::vector<std::string> SplitFileLines(std::string_view contents);

}  // namespace vrk
