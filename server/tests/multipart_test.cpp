/*
 * Tests multipart_boundary and parse_multipart on a form with a text field and a binary file part,
 * and checks that truncated or foreign bodies are refused.
 */
#include "storage/multipart.hpp"

#include <gtest/gtest.h>

namespace hinova::server {
namespace {

TEST(Multipart, ReadsTheStorageClientsFormWithBinaryContent) {
  const std::string boundary = "----formdata-undici-0123";
  ASSERT_EQ(multipart_boundary("multipart/form-data; boundary=" + boundary), boundary);
  // Six bytes holding NUL, CRLF, two dashes and 0xff, so the parser must not split on these and
  // must look for the full boundary line.
  const std::string file_bytes("\x00\r\n--\xff", 6);
  const std::string body = "--" + boundary +
                           "\r\nContent-Disposition: form-data; name=\"cacheControl\"\r\n\r\n3600\r\n--" + boundary +
                           "\r\nContent-Disposition: form-data; name=\"\"; filename=\"m\\\"sica.mp3\"\r\n" +
                           "Content-Type: audio/mpeg\r\n\r\n" + file_bytes + "\r\n--" + boundary + "--\r\n";
  const auto parts = parse_multipart(body, boundary);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].name, "cacheControl");
  EXPECT_EQ((*parts)[0].data, "3600");
  // The backslash-escaped quote in the filename comes out unescaped.
  EXPECT_EQ((*parts)[1].filename, "m\"sica.mp3");
  EXPECT_EQ((*parts)[1].content_type, "audio/mpeg");
  EXPECT_EQ((*parts)[1].data, file_bytes);
}

TEST(Multipart, RejectsTruncatedOrForeignBodies) {
  EXPECT_FALSE(multipart_boundary("application/json"));
  // Each must be refused: an empty body, a part with no closing boundary, a part without
  // Content-Disposition, and a boundary followed by other text.
  const std::string cases[] = {"", "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nno end",
                               "--b\r\nX: y\r\n\r\nv\r\n--b--", "--bjunk"};
  for (const auto& body : cases) EXPECT_FALSE(parse_multipart(body, "b")) << body;
}

}  // namespace
}  // namespace hinova::server
