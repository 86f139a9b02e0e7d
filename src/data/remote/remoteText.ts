// Texts that arrive from a phone end up in the open schedule, which the hosted backend keeps
// in a jsonb column: that column refuses NUL and lone surrogates, and one such text would stop
// the schedule from syncing. So every kept text is cleaned, and cut by UTF-16 code units
// without ever splitting a surrogate pair.

const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

export function cleanText(text: string): string {
  return text.replace(/\0/g, '').replace(LONE_SURROGATE, '\uFFFD');
}

/** The first `max` code units; one fewer when the cut would fall inside a pair. */
export function cutText(text: string, max: number): string {
  const clean = cleanText(text);
  if (clean.length <= max) return clean;
  const last = clean.charCodeAt(max - 1);
  return clean.slice(0, last >= 0xd800 && last <= 0xdbff ? max - 1 : max);
}
