// What the layout editor's fields commit while the operator types: half-typed numbers and
// colours change nothing, sizes keep their floors, and an emptied font or weight is removed
// from the style rather than stored blank.
import { typedNumber, typedThemeColour } from '../colourText';
import type { LayerStyle } from '../../model/layoutTypes';

/** Floors of the number fields that have one ("Tamanho" 1; sizes, thickness and padding 0). */
export const FIELD_FLOORS = { fontSize: 1, size: 0, borderWidth: 0, strokeWidth: 0, boxPadding: 0 } as const;

/** A finite number, held at `floor`; null for "", "-", "1e" and the like. */
export function committedNumber(text: string, floor = -Infinity): number | null {
  return typedNumber(text, floor);
}

/** "#" and 3, 4, 6 or 8 hexadecimal digits; anything else is null. */
export function committedColour(text: string): string | null {
  return typedThemeColour(text);
}

/** The style with `key` set, or removed when the choice is empty ("Do tema", "Padrão", "Peso padrão"). */
export function styleWithChoice(style: LayerStyle | undefined, key: 'fontFamily' | 'fontWeight', value: string): LayerStyle {
  const next = { ...style };
  if (value === '') delete next[key];
  else next[key] = value;
  return next;
}

/** A token in braces typed over the selection, with the cursor left after it. */
export function withTokenInserted(text: string, selectionStart: number, selectionEnd: number, token: string): { text: string; cursor: number } {
  const start = Math.max(0, Math.min(selectionStart, selectionEnd, text.length));
  const end = Math.min(text.length, Math.max(selectionStart, selectionEnd));
  const inserted = `{{${token}}}`;
  return { text: text.slice(0, start) + inserted + text.slice(end), cursor: start + inserted.length };
}
