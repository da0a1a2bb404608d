#include "case_mapping.h"

#include <array>

#include "engine_text.h"

namespace vrk {

namespace {

struct CaseTables {
  std::array<unsigned char, 256> up{};
  std::array<unsigned char, 256> low{};
};

constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  for (int b = 0; b < 256; ++b) t.up[b] = t.low[b] = static_cast<unsigned char>(b);
  auto pair = [&t](int capital, int small) {
    t.up[small] = static_cast<unsigned char>(capital);
    t.low[capital] = static_cast<unsigned char>(small);
  };
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
  pair(0x8A, 0x9A);  // Š š
  pair(0x8C, 0x9C);  // Ś ś
  pair(0x8D, 0x9D);  // Ť ť
  pair(0x8E, 0x9E);  // Ž ž
  pair(0x8F, 0x9F);  // Ź ź
  pair(0xA3, 0xB3);  // Ł ł
  pair(0xA5, 0xB9);  // Ą ą
  pair(0xAA, 0xBA);  // Ş ş
  pair(0xAF, 0xBF);  // Ż ż
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) pair(c, c + 0x20);  // × (0xD7) and ÷ (0xF7) have no partner
  return t;
}

constexpr CaseTables kCase = MakeCaseTables();

}  // namespace

char UpCaseChar1250(char c) { return static_cast<char>(kCase.up[Byte(c)]); }
char LowCaseChar1250(char c) { return static_cast<char>(kCase.low[Byte(c)]); }

std::string UpperCase1250(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpCaseChar1250(c);
  return r;
}

std::string LowerCase1250(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowCaseChar1250(c);
  return r;
}

bool IsUpperCaseChar1250(char c) { return UpCaseChar1250(c) == c; }
bool IsLowerCaseChar1250(char c) { return LowCaseChar1250(c) == c; }

}  // namespace vrk
