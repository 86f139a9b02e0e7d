// Addresses that come from outside (a web site's answer, the environment, a page address) and
// decide where the program sends a request or the operator's browser: only absolute http(s)
// addresses count; javascript:, file:, data: and relative paths do not.

/** The address as the URL parser writes it, or null when it is not an absolute http(s) one. */
export function webAddress(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  try {
    const url = new URL(value.trim());
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
  } catch {
    return null;
  }
}
