#pragma once
// The per-install signing secret and the public anon key derived from it.
//
// The first start writes a fresh 256-bit secret to "<data dir>/jwt-secret.json" with mode 0600;
// later starts read it back, so tokens and the anon key survive restarts. The anon key has the
// shape of a hosted project's key (208 characters: iss, ref, role "anon", iat, exp ten years
// ahead), which is what the settings screen expects a public key to look like.

#include <filesystem>
#include <hinova/result.hpp>
#include <string>

namespace hinova::server {

struct InstallKeys {
  std::string jwt_secret;
  std::string anon_key;
};

Result<InstallKeys> load_or_create_install_keys(const std::filesystem::path& data_dir);

}  // namespace hinova::server
