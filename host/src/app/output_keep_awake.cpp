/*
 * Tracks open output windows by label prefix and switches the shell's screen-saver inhibition only
 * when that set turns empty or non-empty.
 */
#include "app/output_keep_awake.hpp"

namespace hinova::host {

OutputKeepAwake::OutputKeepAwake(shell::Shell& shell) : shell_(shell) {
  shell_.add_window_observer({
      .created =
          [this](const std::string& label) {
            if (!label.starts_with(kOutputWindowPrefix)) return;
            open_outputs_.insert(label);
            update();
          },
      .destroyed =
          [this](const std::string& label, const shell::WindowStatus&) {
            // erase returns 0 for labels that were never tracked, so other windows cause no
            // update.
            if (open_outputs_.erase(label) > 0) update();
          },
  });
}

void OutputKeepAwake::update() {
  const bool wanted = !open_outputs_.empty();
  // Skips repeated calls when the state is already the one wanted.
  if (wanted == inhibited_) return;
  inhibited_ = wanted;
  shell_.set_screen_saver_inhibited(wanted, "Projeção em andamento");
}

}  // namespace hinova::host
