// The device-wide marker of the newest change notes the operator has opened. Storage may be
// unavailable or full; the marker is a convenience, so a failure only costs a "Novo" badge.
const CHANGELOG_SEEN_KEY = 'hinovapro_changelog_seen';

export function readChangelogSeen(): string | null {
  try {
    return window.localStorage.getItem(CHANGELOG_SEEN_KEY);
  } catch {
    return null;
  }
}

export function writeChangelogSeen(version: string): void {
  try {
    window.localStorage.setItem(CHANGELOG_SEEN_KEY, version);
  } catch {
    // The in-memory state already says "seen" for this run.
  }
}
