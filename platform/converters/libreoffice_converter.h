// The text converter over LibreOffice: each conversion runs
//
//   soffice --headless --norestore --nolockcheck -env:UserInstallation=URL
//           --convert-to FILTER --outdir OUT IN
//
// with a private profile (a LibreOffice the user runs is left alone; one
// conversion at a time uses the profile, the others wait for it), a time
// limit, and no shell. LibreOffice never sees the user's file names: the
// input is copied into a private folder under a fixed name, IN and OUT are
// absolute paths there (so neither can read as an option), and the result is
// read from there; an export then replaces its target in one piece
// (file_replace.h). The private folder is removed afterwards.
//
// Import reads any format LibreOffice reads (the file's own extension is
// kept as a hint) and hands out RTF; export writes the converter's format:
// "doc" (MS Word 97), "docx" (MS Word 2007 XML), "odt" (writer8), "rtf", or
// any other extension LibreOffice knows as a target.
#pragma once

#include <string>

#include "converter_library.h"

namespace vrk {

class LibreOfficeConverter final : public TextConverterLibrary {
 public:
  // `program`: the absolute path of soffice.
  LibreOfficeConverter(std::string program, std::string format, ConverterOptions options);

  bool InitConverter32(const std::string& moduleName) override;
  bool IsFormatCorrect32(const std::string& fileName, std::string& className) override;
  int ForeignToRtf32(const std::string& fileName, ConverterTransferBuffer& buffer, const std::string& className,
                     const std::string& subset, const ForeignToRtfCallback& callback) override;
  int RtfToForeign32(const std::string& fileName, ConverterTransferBuffer& buffer, const std::string& className,
                     const RtfToForeignCallback& callback) override;
  std::string LastError() const override { return lastError_; }

  const std::string& Format() const { return format_; }

 private:
  // Converts `input` (in the private folder) to the filter's format in the
  // folder `output`; the name of the file written, or empty (lastError_ set).
  std::string Convert(const std::string& input, const std::string& filter, const std::string& output,
                      const std::string& extension);

  std::string program_;
  std::string format_;
  ConverterOptions options_;
  std::string lastError_;
};

// The --convert-to filter of an export format ("docx" -> "docx:MS Word 2007 XML").
std::string LibreOfficeExportFilter(const std::string& format);

// The profile folder of the options (their own, or the default in the cache).
std::string LibreOfficeProfileFolder(const ConverterOptions& options);

}  // namespace vrk
