// F1, F2 and F3 toggle clear text, clear background and live anywhere in the control window,
// except while the keyboard focus is where the operator types.
import type { OutputSwitch } from '../../render/outputState';

const KEY_SWITCH: Readonly<Record<string, OutputSwitch>> = { F1: 'clearText', F2: 'clearBg', F3: 'isLive' };

function isTypingTarget(target: EventTarget | null): boolean {
  if (typeof Element === 'undefined' || !(target instanceof Element)) return false;
  if (target.closest('input, textarea, select')) return true;
  return target instanceof HTMLElement && target.isContentEditable;
}

/** The switch a key press toggles, or null. */
export function outputKeySwitch(event: Pick<KeyboardEvent, 'key' | 'target' | 'ctrlKey' | 'altKey' | 'metaKey'>): OutputSwitch | null {
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  const which = Object.hasOwn(KEY_SWITCH, event.key) ? KEY_SWITCH[event.key] : null;
  return which && !isTypingTarget(event.target) ? which : null;
}

/** Installs the keys on `target`; returns the uninstaller. */
export function installOutputKeys(target: Window, toggle: (which: OutputSwitch) => void): () => void {
  const onKeyDown = (event: KeyboardEvent) => {
    const which = outputKeySwitch(event);
    if (!which) return;
    event.preventDefault();
    toggle(which);
  };
  target.addEventListener('keydown', onKeyDown);
  return () => target.removeEventListener('keydown', onKeyDown);
}
