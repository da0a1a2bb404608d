// A headless LibreOffice for the adapter's tests: started with a private
// profile in the test's scratch folder and its own UNO pipe, set up and read
// through tools/office_fixture.py, and ended (its whole process group) when
// the object goes.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace vrk::testing {

// Why LibreOffice cannot be tested here; empty when it can.
std::string OfficeMissingReason();

class HeadlessOffice {
 public:
  // Starts the office and waits (up to a minute) until it takes connections;
  // Failure() says why when it did not come up.
  explicit HeadlessOffice(const std::string& testName);
  ~HeadlessOffice();
  HeadlessOffice(const HeadlessOffice&) = delete;
  HeadlessOffice& operator=(const HeadlessOffice&) = delete;

  const std::string& Failure() const { return failure_; }
  const std::string& Pipe() const { return pipe_; }
  const std::string& Folder() const { return folder_; }
  bool HasCalc() const { return calc_; }
  bool HasImpress() const { return impress_; }
  // The URL of a file in the scratch folder.
  std::string Url(const std::string& file) const { return "file://" + folder_ + "/" + file; }

  // Runs a fixture command; its JSON result (an "error" member on failure).
  nlohmann::json Fixture(const std::string& command, const nlohmann::json& arguments = nlohmann::json::object());

  // Ends the office now (the tests of a vanished office).
  void Stop();

 private:
  std::string folder_;
  std::string pipe_;
  std::string failure_;
  pid_t group_ = -1;
  bool calc_ = false;
  bool impress_ = false;
};

}  // namespace vrk::testing
