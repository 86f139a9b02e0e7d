import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import { escapeRegistry } from '../../lib/ui/escapeRegistry';
import { installEscapeKey } from '../../lib/ui/useEscapeClose';
import type { KeyPress } from './keyTarget';
import { holdKeysForLayoutEditor, layoutEditorKeyAction, type LayoutEditorKeyContext } from './layoutEditorKeys';
import { installRootKeys } from './rootKeys';

const press = (key: string, extra: Partial<KeyPress> = {}): KeyPress => ({
  key, code: '', target: document.body, ctrlKey: false, metaKey: false, shiftKey: false, altKey: false, ...extra,
});

function inField(): EventTarget {
  document.body.innerHTML = '<input>';
  return document.querySelector('input')!;
}

const editing: LayoutEditorKeyContext = { confirming: false, layerSelected: true, readOnly: false };

describe('layout editor keys', () => {
  afterEach(() => (document.body.innerHTML = ''));

  it.each<[string, KeyPress, Partial<LayoutEditorKeyContext>, unknown]>([
    ['Ctrl+S saves', press('s', { ctrlKey: true }), {}, { kind: 'save' }],
    ['Cmd+Shift+S from a field saves too', press('S', { metaKey: true, shiftKey: true, target: inField() }), {}, { kind: 'save' }],
    ['Ctrl+S of a read-only layout still saves (the editor says why not)', press('s', { ctrlKey: true }), { readOnly: true }, { kind: 'save' }],
    ['Escape closes, also from a field', press('Escape', { target: inField() }), {}, { kind: 'close' }],
    ['Escape with the confirmation box open is the box\'s', press('Escape'), { confirming: true }, null],
    ['Ctrl+S with the confirmation box open', press('s', { ctrlKey: true }), { confirming: true }, null],
    ['Ctrl+D duplicates the layer', press('d', { ctrlKey: true }), {}, { kind: 'duplicateLayer' }],
    ['Delete removes it', press('Delete'), {}, { kind: 'removeLayer' }],
    ['Backspace removes it', press('Backspace'), {}, { kind: 'removeLayer' }],
    ['ArrowLeft nudges half a percent', press('ArrowLeft'), {}, { kind: 'moveLayer', dx: -0.5, dy: 0 }],
    ['Shift+ArrowDown nudges five', press('ArrowDown', { shiftKey: true }), {}, { kind: 'moveLayer', dx: 0, dy: 5 }],
    ['Backspace typed in a field', press('Backspace', { target: inField() }), {}, null],
    ['an arrow with no layer selected', press('ArrowUp'), { layerSelected: false }, null],
    ['Delete on a read-only layout', press('Delete'), { readOnly: true }, null],
    ['Ctrl+Z undoes, also with no layer selected', press('z', { ctrlKey: true }), { layerSelected: false }, { kind: 'undo' }],
    ['Ctrl+Shift+Z redoes', press('Z', { ctrlKey: true, shiftKey: true }), {}, { kind: 'redo' }],
    ['Ctrl+Y redoes', press('y', { ctrlKey: true }), {}, { kind: 'redo' }],
    ['Ctrl+Z in a field is the field\'s', press('z', { ctrlKey: true, target: inField() }), {}, null],
    ['Ctrl+Z with a popup open', press('z', { ctrlKey: true }), { confirming: true }, null],
  ])('%s', (_, event, extra, expected) => expect(layoutEditorKeyAction(event, { ...editing, ...extra })).toEqual(expected));
});

describe('the layout editor holding the keys', () => {
  const toggle = vi.fn();
  const closeOutputs = vi.fn();
  let release: (() => void)[] = [];
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
    release = [
      installRootKeys(window, { toggle, toggleOutputsDialog: vi.fn(), showTab: vi.fn(), saveSchedule: () => null }),
      installEscapeKey(window),
      escapeRegistry.register('outputs', closeOutputs),
    ];
  });
  afterEach(() => {
    cleanup();
    release.forEach((undo) => undo());
    vi.clearAllMocks();
  });
  const key = (target: Element, init: KeyboardEventInit) => fireEvent.keyDown(target, { bubbles: true, cancelable: true, ...init });

  it('acts on its own keys and lets none reach the window, Escape included', () => {
    const done: string[] = [];
    release.push(holdKeysForLayoutEditor(window, () => editing, (action) => done.push(action.kind)));
    for (const init of [{ key: 'F1' }, { key: 'ArrowRight' }, { key: 'z', ctrlKey: true }, { key: 'a', ctrlKey: true }, { key: 'Escape' }]) key(document.body, init);
    expect(done).toEqual(['moveLayer', 'undo', 'close']);
    expect(toggle).not.toHaveBeenCalled();
    expect(closeOutputs).not.toHaveBeenCalled();

    release.pop()!();
    key(document.body, { key: 'F1' });
    expect(toggle).toHaveBeenCalledOnce();
  });

  it('gives its confirmation box the keys, and still nothing behind it', () => {
    const perform = vi.fn();
    const onCancel = vi.fn();
    release.push(holdKeysForLayoutEditor(window, () => ({ ...editing, confirming: true }), perform));
    render(<ConfirmDialog open title="Descartar alterações?" message="" confirmLabel="DESCARTAR" onConfirm={vi.fn()} onCancel={onCancel} />);
    const cancel = screen.getByRole('button', { name: 'CANCELAR' });
    key(cancel, { key: 'F3' });
    act(() => void key(cancel, { key: 'Escape' }));
    expect(onCancel).toHaveBeenCalledOnce();
    expect([perform, toggle, closeOutputs].map((spy) => spy.mock.calls.length)).toEqual([0, 0, 0]);
  });
});
