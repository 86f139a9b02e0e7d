// Compact mode: the live screen on a phone-sized window, or opened for a phone (the address
// carries mobile=true or remote=true). The preview becomes a 3:1 strip, the grid becomes rows and
// the controls that only make sense at the projection desk are hidden.

export const COMPACT_BELOW_PX = 768;

const PHONE_PARAMETERS = ['mobile', 'remote'];

export function isCompactMode(windowWidth: number, search: string): boolean {
  if (windowWidth < COMPACT_BELOW_PX) return true;
  const query = new URLSearchParams(search);
  return PHONE_PARAMETERS.some((name) => query.get(name) === 'true');
}
