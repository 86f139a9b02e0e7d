// Registers an open dialog in the Escape order while `open` holds.
import { useEffect, useLayoutEffect, useRef } from 'react';
import { escapeRegistry, type EscapeCloser, type EscapeRank } from './escapeRegistry';

export function useEscapeClose(open: boolean, rank: EscapeRank | null, close: EscapeCloser): void {
  // The latest closer is called, so a dialog may pass an inline function without re-registering
  // (which would move it to the top of the opening order).
  const closeRef = useRef(close);
  useLayoutEffect(() => {
    closeRef.current = close;
  });
  useEffect(() => {
    if (!open) return;
    return escapeRegistry.register(rank, () => closeRef.current());
  }, [open, rank]);
}

/**
 * The root's Escape listener: a press that no open layer (menu, select, dialog) has taken
 * closes one dialog. Returns the function that removes it.
 */
export function installEscapeKey(target: Window): () => void {
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Escape' || event.defaultPrevented) return;
    if (escapeRegistry.press()) event.preventDefault();
  };
  target.addEventListener('keydown', onKeyDown);
  return () => target.removeEventListener('keydown', onKeyDown);
}
