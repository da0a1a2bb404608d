// Text converters through the driver (the registry store in use: the user's,
// or the private one of VRK_REGISTRY_DIR, whose machine root is writable):
//   vrk convert register
//       writes the LibreOffice entries (.doc, .docx, .odt, both directions)
//   vrk convert register --direction import|export --name NAME --extensions "EXT ..." [--path PROGRAM]
//       writes one entry under the subkey NAME (its Name NAME, its Path
//       PROGRAM, "soffice" unless given)
//   vrk convert list
//       DIRECTION<TAB>NAME<TAB>EXTENSIONS<TAB>PATH for every entry (import
//       first, subkey order), then import-filter= and export-filter=
//   vrk convert choose FILE
//       the name of the import converter chosen for FILE (an empty line for none)
//   vrk convert import [--converter NAME] FILE OUTPUT
//       FILE converted to RTF (by default through the converter chosen for it)
//   vrk convert export --converter NAME INPUT OUTPUT
//       the RTF file INPUT converted to the converter's format
// A failed conversion prints a message on stderr, exits 1 and leaves no
// OUTPUT (nor changes an existing one).
//   vrk call IsUnicodeTextFile FILE
#include <iostream>
#include <string>

#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/registry_access.h"
#include "platform/converters/file_replace.h"
#include "shared-ui/model/document_files.h"
#include "shared-ui/model/text_converters.h"

namespace vrk {
namespace {

constexpr const char* kConvertUsage =
    "convert register [--direction import|export --name NAME --extensions \"EXT ...\" [--path PROGRAM]] | "
    "convert list | convert choose FILE | convert import [--converter NAME] FILE OUTPUT | "
    "convert export --converter NAME INPUT OUTPUT";

std::string Describe(const ConversionResult& result) {
  switch (result.Failure) {
    case ConversionFailure::None: return "converted";
    case ConversionFailure::NoConverter: return "there is no converter of that name";
    case ConversionFailure::ProgramMissing: return result.MissingProgram + " is not installed";
    case ConversionFailure::NotInitialised: return "the converter cannot work: " + result.Detail;
    case ConversionFailure::FormatRefused: return "the converter does not read this file: " + result.Detail;
    case ConversionFailure::ConversionFailed: return "the conversion failed: " + result.Detail;
  }
  return result.Detail;
}

int Register(driver::Args args) {
  if (args.empty()) {
    RegisterLibreOfficeConverters();
    return 0;
  }
  int direction = -1;
  TextConverterEntry entry;
  entry.Path = "soffice";
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--direction" && (args[i + 1] == "import" || args[i + 1] == "export"))
      direction = args[i + 1] == "import" ? kConverterImport : kConverterExport;
    else if (args[i] == "--name")
      entry.Subkey = entry.Name = args[i + 1];
    else if (args[i] == "--extensions")
      entry.Extensions = args[i + 1];
    else if (args[i] == "--path")
      entry.Path = args[i + 1];
    else
      throw driver::UsageError(kConvertUsage);
  }
  if (args.size() % 2 != 0 || direction < 0 || entry.Name.empty() || entry.Extensions.empty() ||
      entry.Name.find('\\') != std::string::npos)
    throw driver::UsageError(kConvertUsage);
  RegisterConverter(direction, entry);
  return 0;
}

int List() {
  for (int direction : {kConverterImport, kConverterExport})
    for (const TextConverterEntry& entry : ConverterEntries(direction))
      std::cout << (direction == kConverterImport ? "import" : "export") << '\t' << entry.Name << '\t'
                << entry.Extensions << '\t' << entry.Path << '\n';
  std::cout << "import-filter=" << ConverterFilter(kConverterImport) << '\n';
  std::cout << "export-filter=" << ConverterFilter(kConverterExport) << '\n';
  return 0;
}

int Import(driver::Args args) {
  std::string converter;
  if (args.size() == 4 && args[0] == "--converter")
    converter = args[1];
  else if (args.size() != 2)
    throw driver::UsageError(kConvertUsage);
  const std::string& file = args[args.size() - 2];
  const std::string& output = args.back();
  if (args.size() == 2) converter = ConverterForFile(file);
  if (converter.empty()) {
    std::cerr << "no import converter for " << file << "\n";
    return 1;
  }
  std::string rtf;
  const ConversionResult result = ImportWithConverterToRtf(file, converter, rtf);
  if (!result) {
    std::cerr << file << ": " << Describe(result) << "\n";
    return 1;
  }
  std::string why;
  if (!ReplaceFileContents(output, rtf, &why)) {
    std::cerr << "cannot write " << output << ": " << why << "\n";
    return 1;
  }
  return 0;
}

int Export(driver::Args args) {
  if (args.size() != 4 || args[0] != "--converter") throw driver::UsageError(kConvertUsage);
  const std::string& input = args[2];
  const std::string& output = args[3];
  std::string rtf;
  std::string why;
  if (!ReadWholeFile(input, rtf, &why)) {
    std::cerr << why << "\n";
    return 1;
  }
  if (ReadRtf(rtf).status == RtfReadStatus::NotRtf) {
    std::cerr << input << " is not RTF\n";
    return 1;
  }
  const ConversionResult result = ExportRtfWithConverter(output, args[1], rtf);
  if (!result) {
    std::cerr << output << ": " << Describe(result) << "\n";
    return 1;
  }
  return 0;
}

int Convert(driver::Args args) {
  if (args.empty()) throw driver::UsageError(kConvertUsage);
  const driver::Args rest = args.subspan(1);
  try {
    if (args[0] == "register") return Register(rest);
    if (args[0] == "list" && rest.empty()) return List();
    if (args[0] == "choose" && rest.size() == 1) {
      std::cout << ConverterForFile(rest[0]) << '\n';
      return 0;
    }
    if (args[0] == "import") return Import(rest);
    if (args[0] == "export") return Export(rest);
  } catch (const RegistryError& error) {
    std::cerr << "the registry: " << error.what() << "\n";
    return 1;
  }
  throw driver::UsageError(kConvertUsage);
}

// File names reach the call as engine text; the file system wants UTF-8.
bool IsUnicodeTextFileCall(const std::string& fileName) { return IsUnicodeTextFile(EngineToUtf8(fileName)); }

VRK_COMMANDS(convert) {
  driver::RegisterSubcommand("convert", kConvertUsage, &Convert);
  driver::Function("IsUnicodeTextFile", &IsUnicodeTextFileCall, {"fileName"});
}

}  // namespace
}  // namespace vrk
