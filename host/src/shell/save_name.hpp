#pragma once
// The name a save box settles on. With one filter, a name typed without that filter's extension
// gets its first one, as Windows' box does, so "Culto" saved under "Programação HinovaPro
// (*.hinv)" lands as "Culto.hinv" and the open box's filter finds it again. The box applies it
// before it checks for a file to replace, so the confirmation names the file really written.
// Pure; any thread.

#include <string>
#include <vector>

#include "shell/shell.hpp"

namespace hinova::host::shell {

// `typed` as the operator left it in the name field; unchanged when there are several filters,
// the filter is "*", or the name already ends with one of its extensions (any letter case).
// Dots at the end of a bare name are dropped before the extension goes on ("Culto." ->
// "Culto.hinv").
std::string with_sole_extension(const std::string& typed, const std::vector<FileFilter>& filters);

}  // namespace hinova::host::shell
