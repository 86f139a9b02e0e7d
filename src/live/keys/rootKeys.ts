// The keys the control window answers wherever the focus is: the output switches (F1, F2, F3;
// Ctrl+A), the outputs dialog (Ctrl+P) and the sidebar tabs (Shift+1, 2, 3). A press typed into a
// text field is left to the field.
import type { OutputSwitch } from '../../render/outputState';
import type { LiveTab } from '../control/liveWorld';
import { isTypingTarget, withCommand, type KeyPress } from './keyTarget';

export type RootKeyAction =
  | { kind: 'switch'; which: OutputSwitch }
  | { kind: 'outputsDialog' }
  | { kind: 'tab'; tab: LiveTab };

const F_KEYS: Readonly<Record<string, OutputSwitch>> = { F1: 'clearText', F2: 'clearBg', F3: 'isLive' };

// By the physical key of the top row, or by what it types: Shift+2 gives a double quote on a
// Brazilian keyboard and "@" on others.
const TAB_KEYS: readonly { tab: LiveTab; code: string; keys: readonly string[] }[] = [
  { tab: 'louvor', code: 'Digit1', keys: ['1', '!'] },
  { tab: 'biblia', code: 'Digit2', keys: ['2', '"'] },
  { tab: 'midia', code: 'Digit3', keys: ['3', '#'] },
];

export function rootKeyAction(event: KeyPress): RootKeyAction | null {
  if (isTypingTarget(event.target)) return null;
  const command = withCommand(event);
  if (!command && !event.altKey && Object.hasOwn(F_KEYS, event.key)) return { kind: 'switch', which: F_KEYS[event.key] };
  if (command && !event.altKey && !event.shiftKey) {
    const letter = event.key.toLowerCase();
    if (letter === 'p') return { kind: 'outputsDialog' };
    if (letter === 'a') return { kind: 'switch', which: 'isLive' };
  }
  if (event.shiftKey && !event.ctrlKey && !event.altKey) {
    const entry = TAB_KEYS.find(({ code, keys }) => event.code === code || keys.includes(event.key));
    if (entry) return { kind: 'tab', tab: entry.tab };
  }
  return null;
}

export interface RootKeyHandlers {
  toggle(which: OutputSwitch): void;
  toggleOutputsDialog(): void;
  showTab(tab: LiveTab): void;
}

/** Installs the keys on `target`; returns the uninstaller. */
export function installRootKeys(target: Window, handlers: RootKeyHandlers): () => void {
  const onKeyDown = (event: KeyboardEvent) => {
    // A focused widget that handled the press (a menu, a song lifted for reordering) keeps it.
    const action = event.defaultPrevented ? null : rootKeyAction(event);
    if (!action) return;
    event.preventDefault();
    if (action.kind === 'switch') handlers.toggle(action.which);
    else if (action.kind === 'outputsDialog') handlers.toggleOutputsDialog();
    else handlers.showTab(action.tab);
  };
  target.addEventListener('keydown', onKeyDown);
  return () => target.removeEventListener('keydown', onKeyDown);
}
