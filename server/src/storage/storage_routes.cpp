/*
 * Serves the storage routes. handle_storage sends public GET/HEAD reads to serve_public, sends
 * POST/PUT writes to upload, and answers anything else with a not-found error. An upload first
 * checks the caller's claims and the bucket and path, then reads the bytes from a multipart or raw
 * body and writes them to a temporary file. Under the database lock and an immediate transaction,
 * it inserts or updates the storage_objects row and renames the file to the row id before
 * committing. A public read finds the row by bucket and name, sets caching headers, honours a byte
 * range, and reads that slice of the file named by the row id.
 */
#include "storage/storage_routes.hpp"

#include <boost/algorithm/string.hpp>
#include <ctime>
#include <fstream>
#include <system_error>

#include "http/request_identity.hpp"
#include "hinova/byte_range.hpp"
#include "storage/multipart.hpp"
#include "util/clock.hpp"
#include "util/random.hpp"

namespace hinova::server {
namespace {

using boost::beast::http::status;

// kUploadPrefix is also a prefix of kPublicPrefix, so is_storage_upload has to exclude public
// reads before matching it.
constexpr std::string_view kUploadPrefix = "/storage/v1/object/";
constexpr std::string_view kPublicPrefix = "/storage/v1/object/public/";

// Every error goes out with HTTP 400; status_code is only the text placed in the body's
// "statusCode", and "code" is added only when non-empty.
Response storage_error(std::string_view status_code, std::string_view error, std::string_view message,
                       std::string_view code = "") {
  nlohmann::json body = {{"statusCode", status_code}, {"error", error}, {"message", message}};
  if (!code.empty()) body["code"] = code;
  return json_response(status::bad_request, body);
}

// One storage_objects row as find_object reads it; size is read as a signed integer column and
// cast to unsigned.
struct ObjectRow {
  std::string id;
  std::string owner;
  std::string content_type;
  std::string cache_control;
  std::uint64_t size = 0;
  std::string etag;
  std::string updated_at;
};

// Holds the database lock for the whole lookup and returns the first row matching bucket and name,
// or nullopt when there is none.
std::optional<ObjectRow> find_object(Database& db, std::string_view bucket, const std::string& name) {
  auto guard = db.lock();
  auto statement = db.prepare(
      "SELECT id, owner, content_type, cache_control, size, etag, updated_at FROM storage_objects "
      "WHERE bucket = ? AND name = ?");
  statement.bind_text(1, bucket).bind_text(2, name);
  if (!statement.step()) return std::nullopt;
  return ObjectRow{statement.column_text(0),
                   statement.column_text(1),
                   statement.column_text(2),
                   statement.column_text(3),
                   static_cast<std::uint64_t>(statement.column_int(4)),
                   statement.column_text(5),
                   statement.column_text(6)};
}

// "bucket/path" split and checked: no empty, "." or ".." segments.
std::optional<std::pair<std::string, std::string>> split_object_path(std::string_view rest) {
  const auto slash = rest.find('/');
  // slash == 0 refuses an empty bucket, and a path with no slash has no object name at all.
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  std::string name(rest.substr(slash + 1));
  std::vector<std::string> segments;
  // boost::split yields an empty segment for a leading, trailing or doubled slash, so "media/a//b"
  // and "media/" are both refused by the loop.
  boost::split(segments, name, boost::is_any_of("/"));
  for (const auto& segment : segments) {
    if (segment.empty() || segment == "." || segment == ".." ||
        segment.find_first_of(std::string("\0\\", 2)) != std::string::npos) {
      return std::nullopt;
    }
  }
  return std::pair(std::string(rest.substr(0, slash)), name);
}

std::string http_date(const std::string& iso) {
  std::tm parts{};
  // Only the seconds-precision prefix of a stored stamp is parsed; strptime leaves the
  // milliseconds and "Z" written by iso_timestamp unread, and timegm treats the fields as UTC. A
  // stamp that does not parse gives an empty header value.
  if (!strptime(iso.c_str(), "%Y-%m-%dT%H:%M:%S", &parts)) return {};
  const std::time_t seconds = timegm(&parts);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

// "3600" from a form field, or the N of "max-age=N" from a raw upload's Cache-Control.
std::string cache_seconds(std::string value) {
  boost::algorithm::trim(value);
  // Example: " max-age=3600 " trims to "max-age=3600", loses its 8-character prefix and returns
  // "3600"; "max-age=60, public" keeps non-digits and returns "", which callers turn into
  // "no-cache".
  if (boost::algorithm::starts_with(value, "max-age=")) value = value.substr(8);
  // More than 10 digits, or no digits, also gives "".
  if (value.empty() || value.size() > 10 || !std::all_of(value.begin(), value.end(), ::isdigit)) return "";
  return value;
}

// bytes views the request body, so an Upload is usable only while that body lives.
struct Upload {
  std::string_view bytes;
  std::string content_type;
  std::string cache_control;  // "max-age=N" or "no-cache"
};

// nullopt when a multipart body does not parse or holds no file part; a raw body is always
// accepted whole.
std::optional<Upload> read_upload(const Request& request, std::string_view body) {
  const std::string content_type = header_value(request, "content-type");
  Upload upload;
  if (auto boundary = multipart_boundary(content_type)) {
    auto parts = parse_multipart(body, *boundary);
    if (!parts) return std::nullopt;
    std::string cache, type_field;
    const FormPart* file = nullptr;
    // Later parts overwrite earlier ones, so the last cacheControl, contentType and file-like part
    // win; a part is file-like when it has a filename or an empty name.
    for (const auto& part : *parts) {
      if (part.name == "cacheControl")
        cache = cache_seconds(std::string(part.data));
      else if (part.name == "contentType")
        type_field = std::string(part.data);
      else if (part.filename || part.name.empty())
        file = &part;
    }
    if (!file) return std::nullopt;
    upload.bytes = file->data;
    // Precedence: the contentType form field, then the file part's own Content-Type, then
    // application/octet-stream.
    upload.content_type = !type_field.empty()           ? type_field
                          : !file->content_type.empty() ? file->content_type
                                                        : "application/octet-stream";
    upload.cache_control = cache.empty() ? "no-cache" : "max-age=" + cache;
  } else {
    upload.bytes = body;
    upload.content_type = content_type.empty() ? "application/octet-stream" : content_type;
    // A raw upload takes its caching from the Cache-Control header; only "max-age=N" or bare
    // digits survive cache_seconds.
    const std::string cache = cache_seconds(header_value(request, "cache-control"));
    upload.cache_control = cache.empty() ? "no-cache" : "max-age=" + cache;
  }
  return upload;
}

// Writes the bytes to a private temporary file in `folder`; the caller renames it into place
// once the database agrees, so a refused upload never touches a stored object.
Result<std::filesystem::path> write_temporary_object(const std::filesystem::path& folder, std::string_view bytes) {
  std::error_code ec;
  // A directory error is not reported here; if the folder is missing, opening the file fails and
  // the stream check below returns the error.
  std::filesystem::create_directories(folder, ec);
  // A fresh uuid with ".part" keeps concurrent uploads apart and never matches a final object
  // name, which is a bare id.
  const auto temporary = folder / (uuid_v4() + ".part");
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The check comes after close so that a failed flush is caught too; the partial file is removed
  // before the error is returned.
  if (!out) {
    std::filesystem::remove(temporary, ec);
    return Error::make("io", "Falha ao gravar o arquivo enviado");
  }
  return temporary;
}

// Removes the temporary file unless it was moved into place.
struct TemporaryFile {
  std::filesystem::path path;
  ~TemporaryFile() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove(path, ignored);
  }
};

Response access_denied() {
  return storage_error("403", "Unauthorized", "new row violates row-level security policy", "AccessDenied");
}

Response upload(const Request& request, std::string_view request_body, const ParsedTarget& target,
                BackendContext& context) {
  // A token that does not verify gets storage_token_refusal; a verified caller that is neither
  // user nor service gets access_denied.
  auto claims = caller_claims(request, target, context.jwt);
  if (!claims) return storage_token_refusal(claims.error());
  if (!claims.value().is_user() && !claims.value().is_service()) return access_denied();
  auto location = split_object_path(std::string_view(target.path).substr(kUploadPrefix.size()));
  if (!location) return storage_error("400", "InvalidKey", "Invalid key", "InvalidKey");
  const auto& [bucket, name] = *location;
  if (bucket != kMediaBucket) return storage_error("404", "Bucket not found", "Bucket not found", "NoSuchBucket");
  // Users own objects under their lower-cased sub. Service callers get an empty owner and skip the
  // prefix and owner checks. Example: sub "ABC" may write "abc/x.png" but not "def/x.png".
  const std::string owner = claims.value().is_user() ? boost::algorithm::to_lower_copy(claims.value().sub) : "";
  if (claims.value().is_user() && name.rfind(owner + "/", 0) != 0) return access_denied();
  const auto body = read_upload(request, request_body);
  if (!body) return storage_error("400", "InvalidRequest", "Malformed multipart body", "InvalidRequest");

  // The bytes go to disk before the database lock is taken, so a large upload never holds up
  // row writes and realtime deliveries.
  const auto folder = context.storage_dir() / "objects";
  auto written = write_temporary_object(folder, body->bytes);
  if (!written) return storage_error("500", "InternalError", written.error().message, "InternalError");
  // From here on, every return removes the temporary file through the destructor unless path has
  // been cleared.
  TemporaryFile temporary{written.value()};

  // PUT, or an x-upsert header equal to "true" in any case, allows replacing an existing name;
  // otherwise an existing row gets 409.
  const bool overwrite =
      request.method() == http::verb::put || boost::algorithm::iequals(header_value(request, "x-upsert"), "true");
  // The ETag is the first 32 hex characters (128 bits) of the SHA-256, quoted as HTTP entity tags
  // are written.
  const std::string etag = "\"" + sha256_hex(body->bytes).substr(0, 32) + "\"";
  const std::string now = iso_now();
  Database& db = *context.db;
  auto guard = db.lock();
  // BEGIN IMMEDIATE takes SQLite's write lock up front, so the existence check and the write below
  // see the same state.
  Transaction transaction(db);
  std::string id;
  {
    auto find = db.prepare("SELECT id, owner FROM storage_objects WHERE bucket = ? AND name = ?");
    find.bind_text(1, bucket).bind_text(2, name);
    if (find.step()) {
      if (!overwrite) {
        // Returning here destroys the transaction, which rolls back, and removes the temporary
        // file.
        return storage_error("409", "Duplicate", "The resource already exists", "ResourceAlreadyExists");
      }
      // A user may replace only a row whose stored owner equals his lower-cased sub.
      if (claims.value().is_user() && find.column_text(1) != owner) return access_denied();
      id = find.column_text(0);
    }
  }
  const bool existed = !id.empty();
  // A new row gets a fresh uuid, which also becomes its file name under objects.
  if (!existed) id = uuid_v4();
  // Numbered parameters let binds 1 to 6 serve both statements; ?6 fills both created_at and
  // updated_at on insert, and an update leaves owner, bucket and name as they were.
  auto save = db.prepare(
      existed ? "UPDATE storage_objects SET content_type = ?2, cache_control = ?3, size = ?4, etag = ?5, "
                "updated_at = ?6 WHERE id = ?1"
              : "INSERT INTO storage_objects(id, content_type, cache_control, size, etag, created_at, updated_at, "
                "owner, bucket, name) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, ?7, ?8, ?9)");
  save.bind_text(1, id)
      .bind_text(2, body->content_type)
      .bind_text(3, body->cache_control)
      .bind_int(4, static_cast<std::int64_t>(body->bytes.size()))
      .bind_text(5, etag)
      .bind_text(6, now);
  if (!existed) save.bind_text(7, owner).bind_text(8, bucket).bind_text(9, name);
  save.run();
  std::error_code ec;
  // The rename comes before the commit, so if it fails the early return rolls the row back. For an
  // existing id, it replaces the old file.
  std::filesystem::rename(temporary.path, folder / id, ec);
  if (ec) {
    return storage_error("500", "InternalError", "Falha ao gravar o arquivo enviado: " + ec.message(), "InternalError");
  }
  // The file now lives at its final name, so the destructor must not delete it.
  temporary.path.clear();
  transaction.commit();
  return json_response(status::ok, {{"Id", id}, {"Key", bucket + "/" + name}});
}

std::string attachment_name(const std::string& requested, const std::string& object_name) {
  // With no requested name, the part after the last slash is used; when there is no slash, npos +
  // 1 wraps to 0 and the whole name is kept.
  std::string name = requested.empty() ? object_name.substr(object_name.rfind('/') + 1) : requested;
  // Removes control bytes, DEL, quotes and backslashes so the name cannot break out of the quoted
  // filename parameter; "re\"port.pdf" becomes "report.pdf".
  name.erase(std::remove_if(name.begin(), name.end(),
                            [](unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c == 0x7f; }),
             name.end());
  return name;
}

// No credentials are checked; any object in the media bucket can be read by bucket and name.
Response serve_public(const Request& request, const ParsedTarget& target, BackendContext& context) {
  auto location = split_object_path(std::string_view(target.path).substr(kPublicPrefix.size()));
  const auto not_found = [] { return storage_error("404", "not_found", "Object not found", "NoSuchKey"); };
  if (!location) return not_found();
  const auto& [bucket, name] = *location;
  if (bucket != kMediaBucket) return storage_error("404", "Bucket not found", "Bucket not found", "NoSuchBucket");
  const auto object = find_object(*context.db, bucket, name);
  if (!object) return not_found();

  // An unsatisfiable range ends with 416, a partial range sends one slice, and any other kind
  // sends the whole object.
  const ByteRange range = parse_byte_range(header_value(request, "range"), object->size);
  Response response = empty_response(status::ok);
  response.set(http::field::content_type, object->content_type);
  response.set(http::field::cache_control, object->cache_control);
  response.set(http::field::etag, object->etag);
  response.set(http::field::last_modified, http_date(object->updated_at));
  response.set(http::field::accept_ranges, "bytes");
  if (auto download = target.param("download")) {
    response.set(http::field::content_disposition, "attachment; filename=\"" + attachment_name(*download, name) + "\"");
  }
  if (range.kind == ByteRange::Kind::unsatisfiable) {
    response.result(status::range_not_satisfiable);
    response.set(http::field::content_range, "bytes */" + std::to_string(object->size));
    return response;
  }
  std::uint64_t first = 0, count = object->size;
  if (range.kind == ByteRange::Kind::partial) {
    first = range.first;
    // Example: first 0, last 99 gives count 100 and "Content-Range: bytes 0-99/<size>" with status
    // 206.
    count = range.last - range.first + 1;
    response.result(status::partial_content);
    response.set(http::field::content_range, "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) +
                                                 "/" + std::to_string(object->size));
  }
  if (request.method() == http::verb::head) {
    // HEAD reports the length it would send and never opens the file.
    response.content_length(count);
    return response;
  }
  std::ifstream in(context.storage_dir() / "objects" / object->id, std::ios::binary);
  // The whole slice is read into memory before it is sent.
  std::string bytes(count, '\0');
  in.seekg(static_cast<std::streamoff>(first));
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // A missing file, or one shorter than the row's size, leaves the stream failed and yields a 500
  // error.
  if (!in) return storage_error("500", "InternalError", "Object file is missing or unreadable", "InternalError");
  response.body() = std::move(bytes);
  return response;
}

}  // namespace

bool is_public_storage_request(const Request& request, const ParsedTarget& target) {
  // Only GET and HEAD count, so a POST or PUT under the public prefix falls through to the upload
  // check.
  return (request.method() == http::verb::get || request.method() == http::verb::head) &&
         target.path.rfind(kPublicPrefix, 0) == 0;
}

bool is_storage_upload(const Request& request, const ParsedTarget& target) {
  // A POST under the public prefix counts as an upload; its bucket then reads as "public" and it
  // is refused with NoSuchBucket.
  return target.path.rfind(kUploadPrefix, 0) == 0 && !is_public_storage_request(request, target) &&
         (request.method() == http::verb::post || request.method() == http::verb::put);
}

Response storage_token_refusal(const Error& error) {
  // The error code "expired" gives "jwt expired"; any other code gives "invalid signature".
  return storage_error("403", "Unauthorized", error.code == "expired" ? "jwt expired" : "invalid signature",
                       "AccessDenied");
}

Response handle_storage(const Request& request, std::string_view body, const ParsedTarget& target,
                        BackendContext& context) {
  // Public reads are checked first because their paths also start with the upload prefix.
  if (is_public_storage_request(request, target)) return serve_public(request, target, context);
  if (is_storage_upload(request, target)) return upload(request, body, target, context);
  return storage_error("404", "not_found", "Route not found", "NotFound");
}

}  // namespace hinova::server
