/*
 * Builds an output file's name by putting a suffix between the source's own name and its
 * extension.
 */
#include "output_file_name.h"

namespace vrk {

std::string InsertNameSuffix(std::string_view fileName, std::string_view suffix) {
  const std::size_t slash = fileName.find_last_of('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = fileName.find_last_of('.');
  std::string result(fileName);
  // In "/a/.b" the name and the last dot both start at 3, so the suffix is appended.
  if (dot == std::string_view::npos || dot <= nameStart)
    result += suffix;
  else
    result.insert(dot, suffix);
  return result;
}

}  // namespace vrk
