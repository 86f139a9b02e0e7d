#pragma once
// multipart/form-data bodies as browsers and the storage client write them. Pure functions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hinova::server {

struct FormPart {
  std::string name;
  std::optional<std::string> filename;  // present for file parts
  std::string content_type;             // "" when the part names none
  std::string_view data;                // points into the body given to parse_multipart
};

// The boundary of a "multipart/form-data; boundary=..." Content-Type, or nullopt.
std::optional<std::string> multipart_boundary(std::string_view content_type);
// nullopt when the body is not a well-formed sequence of parts ending in the closing boundary.
std::optional<std::vector<FormPart>> parse_multipart(std::string_view body, std::string_view boundary);

}  // namespace hinova::server
