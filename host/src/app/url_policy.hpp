#pragma once
// Which addresses the program hands to the system's default handler: web pages and e-mail
// links only. Anything else (file:, javascript:, custom protocol handlers, bare paths) could make
// the system open or run something local, so it is refused.

#include <string_view>

namespace hinova::host {

bool is_openable_address(std::string_view url);

}  // namespace hinova::host
