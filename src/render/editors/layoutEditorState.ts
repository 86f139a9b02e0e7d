// The layout editor's state: a working copy of one layout, whether it changed since the last
// save, the selected layer, the inspector tab, the sample on the canvas, and the undo history.
// Every function returns a new state; none touches the layout store. Edits of a built-in are
// refused (the same state comes back), so callers can compare by identity.
import type { Layout, LayoutLayer, LayerType } from '../../model/layoutTypes';
import { roundTenth, type Box } from './editorGeometry';
import { defaultLayer, newLayout } from './layerDefaults';
import { movedInStack, nextZIndex, withDuplicate, withoutLayer } from './layerOperations';
import type { SampleKey } from './sampleSlides';

export type InspectorTab = 'forma' | 'texto';

/** Undo keeps this many steps; the oldest goes first. */
export const UNDO_LIMIT = 50;

interface Snapshot {
  working: Layout;
  changed: boolean;
}

export interface LayoutEditorState extends Snapshot {
  selectedId: string | null;
  tab: InspectorTab;
  sample: SampleKey;
  past: Snapshot[];
  future: Snapshot[];
  /** What the layout was when the pointer went down: a whole drag is one undo step. */
  gestureStart: Snapshot | null;
}

/** Ids come from the caller so the rules stay free of time and randomness. */
export type NewId = (prefix: 'layout' | 'layer') => string;

export function editorOn(layout: Layout, sample: SampleKey = 'curta'): LayoutEditorState {
  return {
    working: structuredClone(layout), changed: false, selectedId: null, tab: 'forma', sample,
    past: [], future: [], gestureStart: null,
  };
}

export const isReadOnly = (state: LayoutEditorState) => state.working.isBuiltIn;

export function selectedLayer(state: LayoutEditorState): LayoutLayer | null {
  return state.working.layers.find((layer) => layer.id === state.selectedId) ?? null;
}

const hasTextTab = (layer: LayoutLayer | null) => layer?.type === 'text' || layer?.type === 'clock';

/** Loading another layout: a fresh copy, unchanged, nothing selected, no history. */
export function loaded(state: LayoutEditorState, layout: Layout): LayoutEditorState {
  return editorOn(layout, state.sample);
}

/** "+ NOVO": a new layout, marked changed since it is in no store yet. */
export function withNewLayout(state: LayoutEditorState, newId: NewId): LayoutEditorState {
  return { ...editorOn(newLayout(newId('layout'), newId('layer')), state.sample), changed: true };
}

/** "Duplicar": an editable copy named " (cópia)" under a new id, marked changed. */
export function withDuplicatedLayout(state: LayoutEditorState, newId: NewId): LayoutEditorState {
  const copy: Layout = {
    ...structuredClone(state.working), id: newId('layout'), name: `${state.working.name} (cópia)`, isBuiltIn: false,
  };
  return { ...editorOn(copy, state.sample), changed: true };
}

export function markedSaved(state: LayoutEditorState): LayoutEditorState {
  return { ...state, changed: false };
}

export function withSelection(state: LayoutEditorState, id: string | null): LayoutEditorState {
  const layer = state.working.layers.find((candidate) => candidate.id === id) ?? null;
  const tab = state.tab === 'texto' && !hasTextTab(layer) ? 'forma' : state.tab;
  return { ...state, selectedId: layer ? layer.id : null, tab };
}

export function withTab(state: LayoutEditorState, tab: InspectorTab): LayoutEditorState {
  return tab === 'texto' && !hasTextTab(selectedLayer(state)) ? state : { ...state, tab };
}

export function withSample(state: LayoutEditorState, sample: SampleKey): LayoutEditorState {
  return { ...state, sample };
}

const snapshot = (state: LayoutEditorState): Snapshot => ({ working: state.working, changed: state.changed });

/** One undoable edit of the working layout. */
export function edited(state: LayoutEditorState, change: (layout: Layout) => Layout): LayoutEditorState {
  if (isReadOnly(state)) return state;
  const working = change(state.working);
  if (working === state.working) return state;
  const past = state.gestureStart ? state.past : [...state.past, snapshot(state)].slice(-UNDO_LIMIT);
  const selectedId = working.layers.some((layer) => layer.id === state.selectedId) ? state.selectedId : null;
  return { ...state, working, changed: true, past, future: state.gestureStart ? state.future : [], selectedId };
}

function withLayers(state: LayoutEditorState, layers: (current: LayoutLayer[]) => LayoutLayer[]): LayoutEditorState {
  return edited(state, (layout) => ({ ...layout, layers: layers(layout.layers) }));
}

/** A copy with `patch` applied, where a field set to `undefined` is removed rather than stored. */
function patched<T extends object>(record: T, patch: Partial<T>): T {
  const next = { ...record, ...patch } as Record<string, unknown>;
  for (const [key, value] of Object.entries(patch)) if (value === undefined) delete next[key];
  return next as T;
}

/** Changes one layer's fields; `patch` may also name fields to delete with `undefined`. */
export function withLayerChange(state: LayoutEditorState, id: string, patch: Partial<LayoutLayer>): LayoutEditorState {
  return withLayers(state, (layers) => layers.map((layer) => (layer.id === id ? patched<LayoutLayer>(layer, patch) : layer)));
}

export function withLayoutChange(state: LayoutEditorState, patch: Partial<Omit<Layout, 'layers' | 'id' | 'isBuiltIn'>>): LayoutEditorState {
  return edited(state, (layout) => patched<Layout>(layout, patch));
}

/** "+ CAMADA": the new layer is selected, with the inspector on "Texto" where it has one. */
export function withAddedLayer(state: LayoutEditorState, type: LayerType, newId: NewId): LayoutEditorState {
  if (isReadOnly(state)) return state;
  const layer = defaultLayer(type, newId('layer'), nextZIndex(state.working.layers));
  const next = withLayers(state, (layers) => [...layers, layer]);
  return { ...next, selectedId: layer.id, tab: hasTextTab(layer) ? 'texto' : 'forma' };
}

export function withRemovedLayer(state: LayoutEditorState, id: string): LayoutEditorState {
  const next = withLayers(state, (layers) => withoutLayer(layers, id));
  return next === state ? state : { ...next, selectedId: null };
}

export function withDuplicatedLayer(state: LayoutEditorState, id: string, newId: NewId): LayoutEditorState {
  if (isReadOnly(state) || !state.working.layers.some((layer) => layer.id === id)) return state;
  const copyId = newId('layer');
  const next = withLayers(state, (layers) => withDuplicate(layers, id, copyId));
  return { ...next, selectedId: copyId };
}

export function withStackMove(state: LayoutEditorState, id: string, direction: 1 | -1): LayoutEditorState {
  return withLayers(state, (layers) => movedInStack(layers, id, direction));
}

export function withVisibilityToggled(state: LayoutEditorState, id: string): LayoutEditorState {
  const layer = state.working.layers.find((candidate) => candidate.id === id);
  return layer ? withLayerChange(state, id, { visible: layer.visible === false }) : state;
}

/** Arrow keys: a locked layer stays where it is ("Bloquear posição"). */
export function withNudge(state: LayoutEditorState, id: string, dx: number, dy: number): LayoutEditorState {
  const layer = state.working.layers.find((candidate) => candidate.id === id);
  if (!layer || layer.locked) return state;
  return withLayerChange(state, id, { x: roundTenth(layer.x + dx), y: roundTenth(layer.y + dy) });
}

/** Pointer down on a frame or handle: what follows until the pointer goes up is one step. */
export function gestureBegun(state: LayoutEditorState): LayoutEditorState {
  return isReadOnly(state) ? state : { ...state, gestureStart: snapshot(state) };
}

export function withDraggedBox(state: LayoutEditorState, id: string, box: Box): LayoutEditorState {
  const layer = state.working.layers.find((candidate) => candidate.id === id);
  if (!layer || layer.locked) return state;
  if (layer.x === box.x && layer.y === box.y && layer.width === box.width && layer.height === box.height) return state;
  return withLayerChange(state, id, box);
}

export function gestureEnded(state: LayoutEditorState): LayoutEditorState {
  const start = state.gestureStart;
  if (!start) return state;
  const moved = start.working !== state.working;
  return {
    ...state, gestureStart: null,
    past: moved ? [...state.past, start].slice(-UNDO_LIMIT) : state.past,
    future: moved ? [] : state.future,
  };
}

function travelled(state: LayoutEditorState, from: Snapshot[], to: Snapshot[], forward: boolean): LayoutEditorState {
  const target = from.at(-1);
  if (!target || state.gestureStart) return state;
  const remaining = from.slice(0, -1);
  const pushed = [...to, snapshot(state)];
  const selectedId = target.working.layers.some((layer) => layer.id === state.selectedId) ? state.selectedId : null;
  return {
    ...state, ...target, selectedId,
    past: forward ? pushed : remaining,
    future: forward ? remaining : pushed,
  };
}

export const undone = (state: LayoutEditorState) => travelled(state, state.past, state.future, false);
export const redone = (state: LayoutEditorState) => travelled(state, state.future, state.past, true);
