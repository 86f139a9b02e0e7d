#pragma once
// Host diagnostics: one line per event on the standard error stream, in Portuguese.
// Safe to call from any thread; each line is written with a single write so lines from
// different threads never interleave.

#include <string_view>

namespace hinova::host {

// Writes `message` followed by a newline to stderr.
void log_line(std::string_view message);

// Writes "<context> <detail>" (the context usually ends with a colon, as in
// "Erro ao exibir janela principal:") followed by a newline.
void log_error(std::string_view context, std::string_view detail);

}  // namespace hinova::host
