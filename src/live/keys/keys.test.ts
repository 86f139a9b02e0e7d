import { afterEach, describe, expect, it } from 'vitest';
import type { DisplayGroupEntry } from '../groupLabels';
import { centreKeyAction, type CentreKeyContext } from './centreKeys';
import type { KeyPress } from './keyTarget';
import { installRootKeys, rootKeyAction } from './rootKeys';

afterEach(() => (document.body.innerHTML = ''));

const press = (key: string, extra: Partial<KeyPress> = {}): KeyPress => ({
  key, code: '', target: document.body, ctrlKey: false, metaKey: false, shiftKey: false, altKey: false, ...extra,
});

function inField(tag: string): EventTarget {
  document.body.innerHTML = tag;
  return document.body.firstElementChild!;
}

function inDialog(): EventTarget {
  document.body.innerHTML = '<div role="dialog"><button></button></div>';
  return document.querySelector('button')!;
}

describe('window keys', () => {
  it.each<[string, KeyPress, unknown]>([
    ['F1 hides the text', press('F1'), { kind: 'switch', which: 'clearText' }],
    ['F2 hides the background', press('F2'), { kind: 'switch', which: 'clearBg' }],
    ['F3 switches the output', press('F3'), { kind: 'switch', which: 'isLive' }],
    ['Ctrl+A switches the output instead of selecting all', press('a', { ctrlKey: true }), { kind: 'switch', which: 'isLive' }],
    ['Cmd+P opens the outputs dialog', press('p', { metaKey: true }), { kind: 'outputsDialog' }],
    ['Shift+1 by the character', press('!', { shiftKey: true }), { kind: 'tab', tab: 'louvor' }],
    ['Shift+2 on a Brazilian keyboard', press('"', { shiftKey: true }), { kind: 'tab', tab: 'biblia' }],
    ['Shift+2 elsewhere, by the physical key', press('@', { shiftKey: true, code: 'Digit2' }), { kind: 'tab', tab: 'biblia' }],
    ['Shift+3', press('#', { shiftKey: true }), { kind: 'tab', tab: 'midia' }],
    ['Ctrl+Shift+1 is no tab key', press('!', { shiftKey: true, ctrlKey: true }), null],
    ['F1 typed in a search box', press('F1', { target: inField('<input>') }), null],
    ['Ctrl+A in a text area selects its text', press('a', { ctrlKey: true, target: inField('<textarea></textarea>') }), null],
    ['Ctrl+P in a drop-down list', press('p', { ctrlKey: true, target: inField('<select></select>') }), null],
    ['Ctrl+S saves', press('s', { ctrlKey: true }), { kind: 'save' }],
    ['Cmd+S typed in a search box saves too', press('S', { metaKey: true, target: inField('<input>') }), { kind: 'save' }],
    ['Ctrl+Shift+S is no save', press('S', { ctrlKey: true, shiftKey: true }), null],
  ])('%s', (_, event, expected) => expect(rootKeyAction(event)).toEqual(expected));

  // [case, press, whether "Salvar" is offered, operations raised, default suppressed]
  it.each<[string, KeyboardEventInit & { handled?: boolean; inField?: boolean }, boolean, string[], boolean]>([
    ['Ctrl+P opens the outputs dialog', { key: 'p', ctrlKey: true }, true, ['outputs'], true],
    ['an unbound key is the page\'s', { key: 'a' }, true, [], false],
    ['a press a focused widget handled', { key: 'F1', handled: true }, true, [], true],
    ['a held F3 switches the output once', { key: 'F3', repeat: true }, true, [], true],
    ['a held Shift+2 keeps to its tab', { key: '"', shiftKey: true, repeat: true }, true, ['biblia'], true],
    ['Ctrl+S in a text field saves the schedule', { key: 's', ctrlKey: true, inField: true }, true, ['save'], true],
    ['Ctrl+S with no schedule to save keeps its default', { key: 's', ctrlKey: true }, false, [], false],
    ['a held Ctrl+S saves once', { key: 's', ctrlKey: true, repeat: true }, true, [], true],
  ])('%s', (_, { handled, inField: fromField, ...init }, offered, raised, suppressed) => {
    const done: string[] = [];
    const stop = installRootKeys(window, {
      toggle: (which) => done.push(which),
      toggleOutputsDialog: () => done.push('outputs'),
      showTab: (tab) => done.push(tab),
      saveSchedule: () => (offered ? () => done.push('save') : null),
    });
    const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
    if (handled) event.preventDefault();
    (fromField ? inField('<input>') : window).dispatchEvent(event);
    stop();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1' }));
    expect(done).toEqual(raised);
    expect(event.defaultPrevented).toBe(suppressed);
  });
});

// Verso 1 on slides 0–2 and 5, Refrão on 3–4 (the sections the operator grouped).
const groups: DisplayGroupEntry[] = [
  { label: 'Verso 1', isStart: true }, { label: 'Verso 1', isStart: false }, { label: 'Verso 1', isStart: false },
  { label: 'Refrão', isStart: true }, { label: 'Refrão', isStart: false }, { label: 'Verso 1', isStart: true },
  { label: 'Verso 1', isStart: false },
] as DisplayGroupEntry[];

const context = (extra: Partial<CentreKeyContext> = {}): CentreKeyContext => ({
  view: 'filmstrip', current: 0, count: 7, columns: 4, groups, multiSelected: false,
  offered: { insert: true, duplicate: true, delete: true }, ...extra,
});

describe('centre panel keys', () => {
  it.each<[string, KeyPress, Partial<CentreKeyContext>, unknown, boolean]>([
    ['Ctrl+Z undoes', press('z', { ctrlKey: true }), {}, { kind: 'undo' }, true],
    ['Ctrl+Shift+Z redoes', press('Z', { ctrlKey: true, shiftKey: true }), {}, { kind: 'redo' }, true],
    ['Ctrl+Y redoes', press('y', { ctrlKey: true }), {}, { kind: 'redo' }, true],
    ['Ctrl+N inserts after the current slide', press('n', { ctrlKey: true }), { current: 2 }, { kind: 'insert', at: 3 }, true],
    ['Ctrl+N on a passage inserts nothing', press('n', { ctrlKey: true }), { offered: { insert: false, duplicate: true, delete: true } }, null, true],
    ['Ctrl+D duplicates', press('d', { ctrlKey: true }), { current: 4 }, { kind: 'duplicate', index: 4 }, true],
    ['Delete', press('Delete'), { current: 1 }, { kind: 'delete', index: 1 }, true],
    ['Del', press('Del'), { current: 1 }, { kind: 'delete', index: 1 }, true],
    ['ArrowRight steps on, keeping its default', press('ArrowRight'), { current: 1 }, { kind: 'select', index: 2 }, false],
    ['ArrowRight on the last slide does nothing', press('ArrowRight'), { current: 6 }, null, false],
    ['ArrowLeft on the first slide does nothing', press('ArrowLeft'), { current: 0 }, null, false],
    ['ArrowDown in the list', press('ArrowDown'), { view: 'list', current: 3 }, { kind: 'select', index: 4 }, true],
    ['ArrowDown in the grid to the last', press('ArrowDown'), { view: 'grid', current: 5 }, { kind: 'select', index: 6 }, true],
    ['ArrowUp in the grid to the first', press('ArrowUp'), { view: 'grid', current: 2 }, { kind: 'select', index: 0 }, true],
    ['ArrowDown in the filmstrip', press('ArrowDown'), { current: 2 }, null, false],
    ['1 on slide 0 jumps to the next Verso 1', press('1'), { current: 0 }, { kind: 'select', index: 5 }, true],
    ['2 jumps to Refrão', press('2'), { current: 0 }, { kind: 'select', index: 3 }, true],
    ['3 with two labels does nothing', press('3'), {}, null, false],
    ['Shift+1 is the tab key, not a section', press('1', { shiftKey: true }), {}, null, false],
    ['Escape empties the multi-selection', press('Escape'), { multiSelected: true }, { kind: 'clearMultiSelection' }, false],
    ['Escape without one is the dialogs\'', press('Escape'), {}, null, false],
    ['typed in a field', press('Delete', { target: inField('<input>') }), {}, null, false],
    ['an arrow on a button of a dialog', press('ArrowRight', { target: inDialog() }), {}, null, false],
    ['Escape from a dialog still empties the selection', press('Escape', { target: inDialog() }), { multiSelected: true }, { kind: 'clearMultiSelection' }, false],
  ])('%s', (_, event, extra, action, preventDefault) => {
    expect(centreKeyAction(event, context(extra))).toEqual({ action, preventDefault });
  });
});
