/*
 * Reads multipart/form-data requests. multipart_boundary takes the boundary from the Content-Type
 * header, and parse_multipart splits the body on it into FormPart values holding name, optional
 * filename, content type and data. Both rely on disposition_parameter, which reads key=value
 * parameters from a header value. Any malformed structure makes parse_multipart return nullopt
 * instead of a partial list.
 */
#include "storage/multipart.hpp"

#include <boost/algorithm/string.hpp>

namespace hinova::server {
namespace {

// The value of `key="..."` (or key=token) inside a Content-Disposition header.
std::optional<std::string> disposition_parameter(std::string_view header, std::string_view key) {
  std::size_t position = 0;
  while ((position = header.find(key, position)) != std::string_view::npos) {
    // A match counts only at the start of the string or after a space or semicolon, so a search
    // for "name" skips the "name" inside "filename=".
    const bool starts_word = position == 0 || header[position - 1] == ' ' || header[position - 1] == ';';
    const std::size_t equals = position + key.size();
    if (!starts_word || equals >= header.size() || header[equals] != '=') {
      position = equals;
      continue;
    }
    std::size_t start = equals + 1;
    // Quoted values honour backslash escapes; a quote that never closes yields nullopt.
    if (start < header.size() && header[start] == '"') {
      std::string value;
      for (std::size_t i = start + 1; i < header.size(); ++i) {
        if (header[i] == '\\' && i + 1 < header.size()) {
          value.push_back(header[++i]);
        } else if (header[i] == '"') {
          return value;
        } else {
          value.push_back(header[i]);
        }
      }
      return std::nullopt;
    }
    // An unquoted value runs to the next semicolon or the end and is trimmed, so "boundary=abc"
    // gives "abc".
    const std::size_t end = header.find(';', start);
    return boost::algorithm::trim_copy(
        std::string(header.substr(start, end == std::string_view::npos ? end : end - start)));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> multipart_boundary(std::string_view content_type) {
  if (!boost::algorithm::istarts_with(content_type, "multipart/form-data")) return std::nullopt;
  auto boundary = disposition_parameter(content_type, "boundary");
  // An empty boundary or one over 200 characters is refused.
  if (!boundary || boundary->empty() || boundary->size() > 200) return std::nullopt;
  return boundary;
}

std::optional<std::vector<FormPart>> parse_multipart(std::string_view body, std::string_view boundary) {
  const std::string delimiter = "--" + std::string(boundary);
  // Text before the first delimiter is skipped as preamble.
  std::size_t position = body.find(delimiter);
  if (position == std::string_view::npos) return std::nullopt;
  std::vector<FormPart> parts;
  while (true) {
    position += delimiter.size();
    // A delimiter followed by "--" ends the body and returns what was collected, which may be an
    // empty list.
    if (body.substr(position, 2) == "--") return parts;  // closing boundary
    if (body.substr(position, 2) != "\r\n") return std::nullopt;
    position += 2;
    const std::size_t headers_end = body.find("\r\n\r\n", position);
    if (headers_end == std::string_view::npos) return std::nullopt;
    FormPart part;
    std::string_view headers = body.substr(position, headers_end - position);
    bool has_disposition = false;
    while (!headers.empty()) {
      const std::size_t line_end = headers.find("\r\n");
      const std::string_view line = headers.substr(0, line_end);
      headers = line_end == std::string_view::npos ? std::string_view() : headers.substr(line_end + 2);
      const std::size_t colon = line.find(':');
      // Each header line needs a colon. Names are compared in lower case, and headers other than
      // these two are ignored.
      if (colon == std::string_view::npos) return std::nullopt;
      const std::string name = boost::algorithm::to_lower_copy(std::string(line.substr(0, colon)));
      const std::string value = boost::algorithm::trim_copy(std::string(line.substr(colon + 1)));
      if (name == "content-disposition") {
        has_disposition = true;
        // A missing name parameter gives an empty name; a missing filename leaves filename as
        // nullopt.
        part.name = disposition_parameter(value, "name").value_or("");
        part.filename = disposition_parameter(value, "filename");
      } else if (name == "content-type") {
        part.content_type = value;
      }
    }
    // Every part must carry a Content-Disposition header.
    if (!has_disposition) return std::nullopt;
    const std::size_t data_start = headers_end + 4;
    // The data ends at the CRLF before the next delimiter, so that CRLF is not part of the data.
    const std::size_t next = body.find("\r\n" + delimiter, data_start);
    if (next == std::string_view::npos) return std::nullopt;
    part.data = body.substr(data_start, next - data_start);
    parts.push_back(std::move(part));
    // Stepping over the CRLF leaves position on the delimiter, which the next pass skips before
    // checking for a closing "--".
    position = next + 2;
  }
}

}  // namespace hinova::server
