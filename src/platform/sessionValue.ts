// Values a window keeps across a reload of its own page (never across a restart): the open
// outputs and the wide screen's switches, taken back when the control window reloads. Without
// session storage nothing is kept and a reload starts afresh.

/** The parsed value under `key`, or null when missing, unreadable or refused. */
export function readSessionValue(key: string): unknown {
  try {
    return JSON.parse(sessionStorage.getItem(key) ?? 'null');
  } catch {
    return null;
  }
}

export function writeSessionValue(key: string, value: unknown): void {
  try {
    sessionStorage.setItem(key, JSON.stringify(value));
  } catch {
    // Refused or full: the next reload simply takes nothing back.
  }
}
