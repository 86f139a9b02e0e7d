// Time stamps arrive as ISO texts from this program, as the backend's own text form
// ("2026-11-04 18:30:00+00"), or as numbers; they are compared as instants, never as text.

/** Milliseconds since the epoch, or null when the value is not a time. */
export function instant(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value !== 'string' || value.trim() === '') return null;
  const direct = Date.parse(value);
  if (Number.isFinite(direct)) return direct;
  // "YYYY-MM-DD HH:MM:SS.ssss+00" as Postgres writes it: a space for the "T", a bare hour offset.
  const repaired = value.trim().replace(' ', 'T').replace(/([+-]\d\d)$/, '$1:00');
  const parsed = Date.parse(repaired);
  return Number.isFinite(parsed) ? parsed : null;
}

/** True when `a` is strictly later than `b`; a missing time on either side is never later. */
export function isLater(a: unknown, b: unknown): boolean {
  const left = instant(a);
  const right = instant(b);
  return left !== null && right !== null && left > right;
}
