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
  ])('%s', (_, event, expected) => expect(rootKeyAction(event)).toEqual(expected));

  it('suppresses the default of a key it uses, and leaves a press a widget already handled', () => {
    const done: string[] = [];
    const stop = installRootKeys(window, {
      toggle: (which) => done.push(which),
      toggleOutputsDialog: () => done.push('outputs'),
      showTab: (tab) => done.push(tab),
    });
    const used = new KeyboardEvent('keydown', { key: 'p', ctrlKey: true, cancelable: true });
    const other = new KeyboardEvent('keydown', { key: 'a', cancelable: true });
    const handled = new KeyboardEvent('keydown', { key: 'F1', cancelable: true });
    handled.preventDefault();
    for (const event of [used, other, handled]) window.dispatchEvent(event);
    stop();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1' }));
    expect(done).toEqual(['outputs']);
    expect([used.defaultPrevented, other.defaultPrevented]).toEqual([true, false]);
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
  ])('%s', (_, event, extra, action, preventDefault) => {
    expect(centreKeyAction(event, context(extra))).toEqual({ action, preventDefault });
  });
});
