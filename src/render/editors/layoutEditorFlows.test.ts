import { describe, expect, it, vi } from 'vitest';
import { memoryFiles } from '../../test/memoryFiles';
import { LayoutStore } from '../layoutStore';
import type { Layout } from '../../model/layoutTypes';
import { editorOn, withNudge } from './layoutEditorState';
import { deletedWorking, mayDiscard, SAVE_FAILED, savedWorking, type ConfirmRequest } from './layoutEditorFlows';

const mine: Layout = {
  id: 'layout-m', name: 'Meu', isBuiltIn: false, background: { source: 'none' },
  layers: [{ id: 'a', name: 'a', type: 'shape', x: 1, y: 1, width: 5, height: 5, zIndex: 1 }],
};

function storeWith(failing = false) {
  localStorage.clear();
  const files = memoryFiles();
  if (failing) files.writeTextFile = async () => { throw new Error('disco cheio'); };
  return new LayoutStore({ storage: localStorage, events: null, files: () => files });
}

describe('leaving unsaved changes', () => {
  it.each([
    [false, undefined, true, 0],
    [true, true, true, 1],
    [true, false, false, 1],
  ])('changed %s, answer %s: may leave %s, asked %s times', async (changed, answer, expected, asked) => {
    const confirm = vi.fn(async (_request: ConfirmRequest) => answer!);
    const state = changed ? withNudge(editorOn(mine), 'a', 1, 0) : editorOn(mine);
    expect(await mayDiscard(state, confirm)).toBe(expected);
    expect(confirm).toHaveBeenCalledTimes(asked);
    if (asked) expect(confirm.mock.calls[0]).toEqual([expect.objectContaining({ title: 'Descartar alterações', confirmLabel: 'Descartar' })]);
  });
});

describe('saving and deleting', () => {
  it('clears the mark after a save and keeps it, with a notice, when the file write fails', async () => {
    const changed = withNudge(editorOn(mine), 'a', 1, 0);
    expect(await savedWorking(changed, storeWith())).toMatchObject({ state: { changed: false }, failure: null });

    vi.spyOn(console, 'error').mockImplementation(() => {});
    const failed = await savedWorking(changed, storeWith(true));
    expect(failed).toMatchObject({ state: { changed: true }, failure: SAVE_FAILED });
  });

  it('deleting the layout assigned to lobby sends lobby back to "Padrão" and goes on with main\'s layout', async () => {
    const store = storeWith();
    await store.saveLayout(mine);
    await store.assignLayout('lobby', mine.id);
    await store.assignLayout('main', 'builtin-stage');
    const confirm = vi.fn(async (_request: ConfirmRequest) => true);
    const outcome = await deletedWorking(editorOn(mine), store, confirm);
    expect(confirm.mock.calls[0][0].message).toBe('Excluir o layout "Meu"? Saídas que usam este layout voltam ao padrão.');
    expect(store.assignments()).toEqual({ main: 'builtin-stage' });
    expect(outcome).toMatchObject({ state: { working: { id: 'builtin-stage' }, changed: false }, failure: null });
    expect(await deletedWorking(editorOn(mine), store, async () => false)).toBeNull();
  });
});
