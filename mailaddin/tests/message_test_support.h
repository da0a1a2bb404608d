// What the tests of the host's messages share: the bytes of a length in
// front of a message, and comparing JSON values (QCOMPARE cannot print them).
#pragma once

#include <QTest>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

namespace vrk::testing {

// The four bytes of a message's length, in the machine's order.
inline std::string LengthBytes(std::uint32_t length) {
  std::string bytes(sizeof length, '\0');
  std::memcpy(bytes.data(), &length, sizeof length);
  return bytes;
}

}  // namespace vrk::testing

#define QCOMPARE_JSON(actual, expected)                                                             \
  do {                                                                                              \
    const nlohmann::json actual_ = (actual);                                                        \
    const nlohmann::json expected_ = (expected);                                                    \
    QVERIFY2(actual_ == expected_, (actual_.dump() + "\n   expected " + expected_.dump()).c_str()); \
  } while (false)
