// Colour and number text as the style controls read what the operator types. Half-typed text
// must never reach the outputs, so every reader answers null ("change nothing") until the text
// is a whole value.

export interface PickedColour {
  /** "#" and six capital hexadecimal digits. */
  hex: string;
  /** 0 to 1. */
  alpha: number;
}

const SHORT_OR_LONG = /^#([0-9a-f]{3}|[0-9a-f]{4}|[0-9a-f]{6}|[0-9a-f]{8})$/i;

/** A colour of 3, 4, 6 or 8 digits after "#" (short forms have each digit doubled); else null. */
export function readColour(text: string): PickedColour | null {
  const match = SHORT_OR_LONG.exec(text.trim());
  if (!match) return null;
  let digits = match[1].toUpperCase();
  if (digits.length <= 4) digits = [...digits].map((digit) => digit + digit).join('');
  const alpha = digits.length === 8 ? parseInt(digits.slice(6), 16) / 255 : 1;
  return { hex: `#${digits.slice(0, 6)}`, alpha };
}

/** "#RRGGBB", with two more digits for the opacity when it is below 1. */
export function formatColour({ hex, alpha }: PickedColour): string {
  if (alpha >= 1) return hex.toUpperCase();
  const byte = Math.round(Math.max(0, alpha) * 255).toString(16).toUpperCase().padStart(2, '0');
  return `${hex.toUpperCase()}${byte}`;
}

/** The picker's own field takes only "#" and exactly six digits, at full opacity. */
export function readPickerHex(text: string): PickedColour | null {
  return /^#[0-9a-f]{6}$/i.test(text.trim()) ? { hex: text.trim().toUpperCase(), alpha: 1 } : null;
}

/** "Cor do Texto" as typed: the text itself once it is a whole colour, else null. */
export function typedThemeColour(text: string): string | null {
  return readColour(text) ? text.trim() : null;
}

/**
 * A typed number field: empty or unreadable text changes nothing (null); `min` holds sizes and
 * line heights at 1 or more.
 */
export function typedNumber(text: string, min = -Infinity): number | null {
  const trimmed = text.trim().replace(',', '.');
  if (trimmed === '' || trimmed === '-' || trimmed === '.') return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? Math.max(min, value) : null;
}
