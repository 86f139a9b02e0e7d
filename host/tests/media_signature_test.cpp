/*
 * Checks media_kind_for, which maps a file name's extension to a picture, video or audio kind. It
 * also checks content_fits, which tests a file's leading bytes against that kind. Cases pair names
 * with heads that fit and heads that do not, including bytes of another kind, a document and an
 * empty head.
 */
#include "services/media_signature.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hinova::host {
namespace {

using std::string_literals::operator""s;

// A BMP's file header and the size of its info header (40: BITMAPINFOHEADER).
const std::string kBitmap = "BM"s + std::string(12, '\x10') + "\x28\0\0\0"s + std::string(8, '\x01');

struct Case {
  const char* name;
  std::string head;
  bool fits;
};

// The check is by kind, not by exact format. A JPEG head under a .png name fits, while an MP4 head
// under .png does not.
TEST(MediaSignature, ContentMustFitTheKindOfItsExtension) {
  const Case cases[] = {
      {"foto.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, true},
      {"foto.JPG", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, true},
      {"foto.png", "\xFF\xD8\xFF\xE1"s, true},  // a JPEG named .png is still a picture
      {"anim.gif", "GIF89a\x01\0"s, true},
      {"foto.webp", "RIFF\x24\0\0\0WEBPVP8 "s, true},
      {"foto.bmp", kBitmap, true},
      {"texto.bmp", "BMuito bom culto, irmãos!", false},
      {"logo.svg", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- x -->\n<SVG xmlns=\"http://www.w3.org/2000/svg\">", true},
      {"pagina.svg", "<html><body>nada</body></html>", false},
      {"culto.mp4", "\0\0\0\x20" "ftypisom"s, true},
      {"antigo.mov", "\0\0\0\x08wide\0\0\0\0mdat"s, true},
      {"clipe.mkv", "\x1A\x45\xDF\xA3\x9F"s, true},
      {"clipe.webm", "\x1A\x45\xDF\xA3\x9F"s, true},
      {"clipe.avi", "RIFF\0\0\0\0AVI LIST"s, true},
      {"hino.mp3", "ID3\x04\0"s, true},
      {"hino.mp3", "\xFF\xFB\x90\x64"s, true},
      {"hino.ogg", "OggS\0\x02"s, true},
      {"hino.wav", "RIFF\0\0\0\0WAVEfmt "s, true},
      {"hino.flac", "fLaC\0\0\0\x22"s, true},
      {"hino.m4a", "\0\0\0\x1C" "ftypM4A "s, true},
      // The faults the check is for: a content of another kind, a renamed document, random bytes.
      {"quebrado.mp4", "\x89PNG\r\n\x1A\n"s, false},
      {"foto.png", "\0\0\0\x20" "ftypisom"s, false},
      {"hino.mp3", "RIFF\0\0\0\0AVI LIST"s, false},
      {"quebrado.mp4", "\x8c\x13\xe2\x07\x55\xa1\x90\x3d\x12\x00\x7f\x42"s, false},
      {"relatorio.avi", "%PDF-1.7\n"s, false},
      {"vazio.png", "", false},
  };
  // ASSERT stops the test at a name with no kind, since content_fits needs one; every name here
  // carries a media extension.
  for (const auto& [name, head, fits] : cases) {
    const auto kind = media_kind_for(name);
    ASSERT_TRUE(kind) << name;
    EXPECT_EQ(content_fits(*kind, head), fits) << name;
  }
}

TEST(MediaSignature, OnlyMediaExtensionsNameAKind) {
  // Case is ignored and folders in the path do not matter, so only the final extension counts.
  EXPECT_EQ(media_kind_for("/docs/HinovaPro/midia/videos/clip.MOV"), MediaKind::video);
  EXPECT_EQ(media_kind_for("aviso.svg"), MediaKind::picture);
  EXPECT_EQ(media_kind_for("hino.opus"), MediaKind::audio);
  EXPECT_EQ(media_kind_for("abertura.ogv"), MediaKind::video);
  // "chave" has no extension and "tar.gz" ends in .gz. "/a.mp4/leia-me" shows that a media
  // extension on a folder names no kind.
  for (const char* other : {"notas.txt", "temas.json", "hinova.db", "chave", "/a.mp4/leia-me", "tar.gz"}) {
    EXPECT_FALSE(media_kind_for(other)) << other;
  }
}

}  // namespace
}  // namespace hinova::host
