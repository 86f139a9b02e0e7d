// The keys the control window answers wherever the focus is: the output switches (F1, F2, F3;
// Ctrl+A), the outputs dialog (Ctrl+P), the sidebar tabs (Shift+1, 2, 3) and saving the open
// schedule (Ctrl+S). A press typed into a text field is left to the field, except Ctrl+S, which
// saves from a field too. A held key toggles once: the outputs must not flicker.
import type { OutputSwitch } from '../../render/outputState';
import type { LiveTab } from '../control/liveWorld';
import { isTypingTarget, withCommand, type KeyPress } from './keyTarget';

export type RootKeyAction =
  | { kind: 'switch'; which: OutputSwitch }
  | { kind: 'outputsDialog' }
  | { kind: 'tab'; tab: LiveTab }
  | { kind: 'save' };

const F_KEYS: Readonly<Record<string, OutputSwitch>> = { F1: 'clearText', F2: 'clearBg', F3: 'isLive' };

// By the physical key of the top row, or by what it types: Shift+2 gives a double quote on a
// Brazilian keyboard and "@" on others.
const TAB_KEYS: readonly { tab: LiveTab; code: string; keys: readonly string[] }[] = [
  { tab: 'louvor', code: 'Digit1', keys: ['1', '!'] },
  { tab: 'biblia', code: 'Digit2', keys: ['2', '"'] },
  { tab: 'midia', code: 'Digit3', keys: ['3', '#'] },
];

export function rootKeyAction(event: KeyPress): RootKeyAction | null {
  const command = withCommand(event);
  if (command && !event.altKey && !event.shiftKey && event.key.toLowerCase() === 's') return { kind: 'save' };
  if (isTypingTarget(event.target)) return null;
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
  /** The title bar's "Salvar" while it is offered and a schedule is open, else null. */
  saveSchedule(): (() => void) | null;
}

/** What a press does now; null when it is unbound at the moment (Ctrl+S with nothing to save). */
function operation(action: RootKeyAction, handlers: RootKeyHandlers): (() => void) | null {
  switch (action.kind) {
    case 'switch':
      return () => handlers.toggle(action.which);
    case 'outputsDialog':
      return () => handlers.toggleOutputsDialog();
    case 'tab':
      return () => handlers.showTab(action.tab);
    case 'save':
      return handlers.saveSchedule();
  }
}

/** Installs the keys on `target`; returns the uninstaller. */
export function installRootKeys(target: Window, handlers: RootKeyHandlers): () => void {
  const onKeyDown = (event: KeyboardEvent) => {
    // A focused widget that handled the press (a menu, a song lifted for reordering) keeps it.
    const action = event.defaultPrevented ? null : rootKeyAction(event);
    const run = action && operation(action, handlers);
    if (!run) return;
    event.preventDefault();
    // A held tab key may repeat; a held toggle or save acts once.
    if (!event.repeat || action.kind === 'tab') run();
  };
  target.addEventListener('keydown', onKeyDown);
  return () => target.removeEventListener('keydown', onKeyDown);
}
