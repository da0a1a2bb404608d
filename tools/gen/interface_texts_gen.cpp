// Compiles the interface text table from its UTF-8 data file into C++ source.
//
//   interface_texts_gen INPUT.tsv OUTPUT.cpp
//
// The data file's header comment describes its format. Every cell is stored in
// its column's single-byte code page; a malformed line, a repeated or
// out-of-order cell or a character with no byte stops the build with the file
// name and line number.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/codepage_tables.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts_table.h"

namespace {

using vrk::interface_texts_table::kColumnCount;
using vrk::interface_texts_table::kTextCount;

struct Failure {
  std::string message;
};

struct StoredCell {
  bool present = false;
  std::string bytes;
  bool polishCodePage = false;
};

// Windows-1252 byte of a code point, if it has one.
std::optional<unsigned char> Cp1252Byte(long cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  for (int b = 0x80; b < 0x100; ++b)
    if (vrk::codepage_data::kCP1252[static_cast<std::size_t>(b)] == cp) return static_cast<unsigned char>(b);
  return std::nullopt;
}

// Engine byte of a code point (Windows-1250, then Windows-1252), if it has one.
std::optional<unsigned char> EngineByte(long cp) {
  int b = vrk::engine_text_detail::EngineByteOf(cp);
  if (b < 0) return std::nullopt;
  return static_cast<unsigned char>(b);
}

// Decodes UTF-8 text into code points.
std::vector<long> CodePoints(std::string_view utf8) {
  std::vector<long> out;
  for (std::size_t i = 0; i < utf8.size();) {
    long cp = vrk::engine_text_detail::DecodeUtf8(utf8.data(), utf8.size(), i);
    if (cp < 0) throw Failure{"the text is not valid UTF-8"};
    out.push_back(cp);
  }
  return out;
}

template <class ByteOf>
std::optional<std::string> Encode(const std::vector<long>& cps, ByteOf byteOf) {
  std::string out;
  for (long cp : cps) {
    auto b = byteOf(cp);
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

// Resolves the escapes of a text field: \n (CR LF), \t and \\.
std::string Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (static_cast<unsigned char>(c) < 0x20) throw Failure{"a control character in the text"};
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (++i == field.size()) throw Failure{"a backslash at the end of the text"};
    switch (field[i]) {
      case 'n': out += "\r\n"; break;
      case 't': out.push_back('\t'); break;
      case '\\': out.push_back('\\'); break;
      default: throw Failure{std::string("unknown escape \\") + field[i]};
    }
  }
  return out;
}

int ParseNumber(std::string_view field, int low, int high, const char* what) {
  if (field.empty() || field.size() > 5) throw Failure{std::string("bad ") + what};
  int v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') throw Failure{std::string("bad ") + what};
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) throw Failure{std::string(what) + " out of range"};
  return v;
}

StoredCell StoreCell(int column, const std::string& utf8) {
  std::vector<long> cps = CodePoints(utf8);
  StoredCell cell{true, {}, false};
  if (column >= 1 && column <= 5) {
    if (auto s = Encode(cps, Cp1252Byte)) {
      cell.bytes = *s;
      return cell;
    }
    cell.polishCodePage = true;
  }
  auto s = Encode(cps, EngineByte);
  if (!s) throw Failure{"a character with no single-byte code"};
  cell.bytes = *s;
  return cell;
}

// A C++ string literal of bytes; every byte outside printable ASCII as an
// octal escape (at most three digits, so a following digit is never taken in).
std::string Literal(std::string_view bytes) {
  std::string out = "\"";
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
      out.push_back(ch);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", b);
      out += buf;
    }
  }
  return out + "\"";
}

using Table = std::vector<std::array<StoredCell, kColumnCount>>;

Table Read(std::istream& in, const std::string& name) {
  Table table(kTextCount);
  std::string line;
  int lineNo = 0;
  int lastNumber = 0, lastColumn = -1;
  while (std::getline(in, line)) {
    ++lineNo;
    try {
      if (!line.empty() && line.back() == '\r') throw Failure{"a CR LF line end (the file uses LF)"};
      if (line.empty() || line[0] == '#') continue;
      auto tab1 = line.find('\t');
      auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
      if (tab2 == std::string::npos) throw Failure{"expected NUMBER, COLUMN and TEXT separated by tabs"};
      std::string_view view(line);
      int number = ParseNumber(view.substr(0, tab1), 1, kTextCount, "text number");
      int column = ParseNumber(view.substr(tab1 + 1, tab2 - tab1 - 1), 0, kColumnCount - 1, "column");
      if (number < lastNumber || (number == lastNumber && column <= lastColumn))
        throw Failure{"cells must be in ascending order of number, then column, each once"};
      lastNumber = number;
      lastColumn = column;
      table[static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(column)] =
          StoreCell(column, Unescape(view.substr(tab2 + 1)));
    } catch (const Failure& f) {
      throw Failure{name + ":" + std::to_string(lineNo) + ": " + f.message};
    }
  }
  // The Russian edition's column repeats the Polish text where it has none.
  for (auto& row : table)
    if (!row[6].present) row[6] = row[0];
  return table;
}

void Write(const Table& table, std::ostream& out) {
  out << "// Generated from engine/foundations/data/interface_texts.tsv by interface_texts_gen; do not edit.\n"
         "#include \"engine/foundations/interface_texts_table.h\"\n\n"
         "namespace vrk::interface_texts_table {\n\n"
         "using namespace std::string_view_literals;\n\n"
         "const std::array<Row, kTextCount> kRows = {{\n";
  for (std::size_t n = 0; n < table.size(); ++n) {
    out << "    /* " << n + 1 << " */ {{";
    for (std::size_t c = 0; c < table[n].size(); ++c) {
      const StoredCell& cell = table[n][c];
      if (c) out << ", ";
      if (!cell.present || cell.bytes.empty())
        out << "{}";
      else
        out << "{" << Literal(cell.bytes) << "sv, " << (cell.polishCodePage ? "true" : "false") << "}";
    }
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace vrk::interface_texts_table\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: interface_texts_gen INPUT.tsv OUTPUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  try {
    Table table = Read(in, argv[1]);
    std::ostringstream text;
    Write(table, text);
    std::ofstream out(argv[2], std::ios::binary);
    out << text.str();
    if (!out.flush()) {
      std::cerr << argv[2] << ": cannot write\n";
      return 1;
    }
  } catch (const Failure& f) {
    std::cerr << f.message << "\n";
    return 1;
  }
  return 0;
}
