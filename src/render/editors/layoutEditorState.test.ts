import { describe, expect, it } from 'vitest';
import { builtinLayouts } from '../builtinLayouts';
import type { Layout, LayoutLayer } from '../../model/layoutTypes';
import {
  editorOn, gestureBegun, gestureEnded, redone, undone, withAddedLayer, withDraggedBox, withDuplicatedLayer,
  withDuplicatedLayout, withLayerChange, withNewLayout, withNudge, withRemovedLayer, withStackMove, UNDO_LIMIT,
  type LayoutEditorState, type NewId,
} from './layoutEditorState';

function ids(): NewId {
  let n = 0;
  return (prefix) => `${prefix}-${++n}`;
}

const builtin = (id: string) => builtinLayouts().find((layout) => layout.id === id)!;
const layer = (id: string, zIndex: number): LayoutLayer => ({ id, name: id, type: 'shape', x: 10, y: 10, width: 10, height: 10, zIndex });
const mine = (layers: LayoutLayer[]): Layout => ({ id: 'layout-m', name: 'Meu', isBuiltIn: false, background: { source: 'theme' }, layers });
/** Layers front to back, as the editor lists them. */
const stack = (state: LayoutEditorState) =>
  [...state.working.layers].sort((a, b) => b.zIndex - a.zIndex).map((l) => `${l.id}:${l.zIndex}`);

describe('built-in layouts', () => {
  it('refuse every edit and give an editable " (cópia)"', () => {
    const state = editorOn(builtin('builtin-live'));
    const edits = [
      withAddedLayer(state, 'text', ids()),
      withRemovedLayer(state, 'letra'),
      withDuplicatedLayer(state, 'letra', ids()),
      withNudge(state, 'letra', 0.5, 0),
      withLayerChange(state, 'letra', { name: 'x' }),
      withDraggedBox(gestureBegun(state), 'letra', { x: 1, y: 1, width: 1, height: 1 }),
    ];
    for (const after of edits) expect(after.working).toBe(state.working);

    const copy = withDuplicatedLayout(state, ids());
    expect(copy.working).toMatchObject({ id: 'layout-1', name: 'Letra para live (transparente) (cópia)', isBuiltIn: false });
    expect(copy.changed).toBe(true);
    expect(withNudge(copy, 'letra', 0, -1).working.layers[0].y).toBe(67);
  });
});

describe('layers', () => {
  it.each([
    ['text', 'Texto', 'texto', { text: '{{texto}}', autoFit: true, x: 10, y: 40, width: 80, height: 20 }],
    ['shape', 'Forma', 'forma', { fill: '#000000B3', y: 70, height: 25 }],
    ['image', 'Imagem', 'forma', { url: '', objectFit: 'contain', x: 85, width: 10 }],
    ['clock', 'Relógio', 'texto', { format: 'time', x: 80, y: 5, width: 16, height: 7 }],
    ['slide', 'Conteúdo do slide', 'forma', { x: 0, y: 0, width: 100, height: 100, showReference: true }],
  ] as const)('adding a %s layer gives "%s", selected, inspector on %s', (type, name, tab, fields) => {
    const state = withAddedLayer(editorOn(mine([layer('a', 1), layer('b', 3)])), type, ids());
    expect(state.working.layers.at(-1)).toMatchObject({ id: 'layer-1', name, zIndex: 4, ...fields });
    expect(state).toMatchObject({ selectedId: 'layer-1', tab, changed: true });
  });

  it('gives zIndex 1 to the first layer of an empty layout', () => {
    expect(withAddedLayer(editorOn(mine([])), 'text', ids()).working.layers[0].zIndex).toBe(1);
  });

  it.each([
    ['the top layer: the copy goes on top', 'c', ['c-copy:4', 'c:3', 'b:2', 'a:1']],
    ['the bottom layer: the copy is second from the bottom', 'a', ['c:4', 'b:3', 'a-copy:2', 'a:1']],
  ])('duplicating %s', (_, id, expected) => {
    const state = withDuplicatedLayer(editorOn(mine([layer('a', 1), layer('b', 2), layer('c', 3)])), id, () => `${id}-copy`);
    expect(stack(state)).toEqual(expected);
    expect(state.selectedId).toBe(`${id}-copy`);
    expect(state.working.layers.find((l) => l.id === `${id}-copy`)).toMatchObject({ name: `${id} (cópia)`, x: 12, y: 12 });
  });

  it('moves layers that share a zIndex (a copy of "Palco") one step at a time', () => {
    const state = editorOn(mine([layer('a', 1), layer('b', 1), layer('c', 1)]));
    expect(stack(withStackMove(state, 'a', 1))).toEqual(['c:3', 'a:2', 'b:1']);
    expect(stack(withStackMove(state, 'c', -1))).toEqual(['b:3', 'c:2', 'a:1']);
    expect(stack(withStackMove(state, 'c', 1))).toEqual(['c:3', 'b:2', 'a:1']);
  });

  it('renumbers after a removal and clears the selection', () => {
    const state = withRemovedLayer({ ...editorOn(mine([layer('a', 1), layer('b', 5), layer('c', 9)])), selectedId: 'b' }, 'b');
    expect(stack(state)).toEqual(['c:2', 'a:1']);
    expect(state.selectedId).toBeNull();
  });

  it('arrows leave a locked layer in place; the X field still moves it', () => {
    const state = editorOn(mine([{ ...layer('a', 1), locked: true }]));
    expect(withNudge(state, 'a', 5, 0)).toBe(state);
    expect(withLayerChange(state, 'a', { x: 30 }).working.layers[0].x).toBe(30);
  });
});

describe('undo and redo', () => {
  it('keeps the last 50 steps', () => {
    let state = editorOn(mine([layer('a', 1)]));
    for (let i = 0; i < UNDO_LIMIT + 1; i += 1) state = withNudge(state, 'a', 0.5, 0);
    expect(state.working.layers[0].x).toBe(35.5);
    for (let i = 0; i < UNDO_LIMIT + 5; i += 1) state = undone(state);
    expect(state.working.layers[0].x).toBe(10.5);
    expect(state.changed).toBe(true);
    state = redone(redone(state));
    expect(state.working.layers[0].x).toBe(11.5);
  });

  it('counts a whole drag as one step and comes back unchanged to where it started', () => {
    let state = editorOn(mine([layer('a', 1)]));
    state = gestureBegun(state);
    for (const x of [11, 12, 13]) state = withDraggedBox(state, 'a', { x, y: 10, width: 10, height: 10 });
    state = gestureEnded(state);
    expect(state.past).toHaveLength(1);
    state = undone(state);
    expect(state.working.layers[0].x).toBe(10);
    expect(state.changed).toBe(false);
  });

  it('is emptied by loading, a new layout and duplicating', () => {
    const edited = withNudge(editorOn(mine([layer('a', 1)])), 'a', 1, 0);
    expect(withNewLayout(edited, ids()).past).toEqual([]);
    expect(withDuplicatedLayout(edited, ids()).past).toEqual([]);
    expect(withNewLayout(edited, ids()).working).toMatchObject({
      name: 'Novo layout', background: { source: 'theme' }, layers: [{ type: 'slide', zIndex: 1 }],
    });
  });
});
