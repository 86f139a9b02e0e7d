import { afterEach, describe, expect, it, vi } from 'vitest';
import type { FileAccess } from '../lib/fileAccess';
import { memoryFiles } from '../test/memoryFiles';
import type { Layout } from '../model/layoutTypes';
import {
  LAYOUTS_CHANGED_EVENT, LAYOUTS_STORAGE_KEY, LayoutStore, layoutForOutput, parseStoredLayouts, emptyLayoutStore,
} from './layoutStore';
import { layersToDraw } from './layerOrder';
import { contextFromSlideData } from './tokens';

const mine = (id: string): Layout => ({ id, name: id, isBuiltIn: true, background: { source: 'none' }, layers: [] });

const FILE = '/home/op/Documentos/HinovaPro/layouts/layouts.json';

function storeWith(files: FileAccess | null) {
  localStorage.clear();
  return new LayoutStore({ storage: localStorage, events: window, files: () => files });
}

afterEach(() => vi.restoreAllMocks());

describe('layout for output', () => {
  const store = { layouts: [mine('layout-a')], assignments: { stage: 'layout-a', main: 'layout-gone' } };
  it.each([
    ['stage', undefined, 'layout-a'],
    ['main', undefined, 'builtin-auditorio'],
    ['lobby', undefined, 'builtin-transmissao'],
    ['obs', 'builtin-stage', 'builtin-stage'],
    ['obs', 'layout-nada', 'builtin-live'],
    ['projetor-x', undefined, 'builtin-auditorio'],
  ])('%s (explicit %s) gives %s', (output, explicit, expected) => {
    expect(layoutForOutput(store, output, explicit).id).toBe(expected);
  });
});

describe('reading the store', () => {
  it.each([
    [null, emptyLayoutStore()],
    ['não é json', emptyLayoutStore()],
    ['{"layouts": {"x": 1}, "assignments": {"stage": "l1"}}', { layouts: [], assignments: { stage: 'l1' } }],
    ['{"layouts": [{"id": "l1", "name": "Um", "isBuiltIn": true, "layers": []}, 7]}', {
      layouts: [{ id: 'l1', name: 'Um', isBuiltIn: false, background: { source: 'theme' }, layers: [] }], assignments: {},
    }],
  ])('reads %j leniently', (text, expected) => {
    expect(parseStoredLayouts(text)).toEqual(expected);
  });
});

describe('the layout store', () => {
  it('saves, assigns and deletes through local storage and the file, firing the change event', async () => {
    const files = memoryFiles();
    const store = storeWith(files);
    const events = vi.fn();
    window.addEventListener(LAYOUTS_CHANGED_EVENT, events);
    expect(await store.saveLayout(mine('layout-a'))).toBe(true);
    await store.assignLayout('stage', 'layout-a');
    expect(store.layoutForOutput('stage').isBuiltIn).toBe(false);
    expect(JSON.parse(localStorage.getItem(LAYOUTS_STORAGE_KEY)!).assignments).toEqual({ stage: 'layout-a' });
    expect(files.files[FILE]).toBe(JSON.stringify(store.snapshot(), null, 2));

    await store.deleteLayout('layout-a');
    expect(store.layoutForOutput('stage').name).toBe('Palco (Stage Display)');
    expect(store.assignments()).toEqual({});
    expect(events).toHaveBeenCalledTimes(3);
    window.removeEventListener(LAYOUTS_CHANGED_EVENT, events);

    // A second window starts from what the first left in local storage.
    await store.saveLayout(mine('layout-b'));
    const other = new LayoutStore({ storage: localStorage, events: null, files: () => null });
    expect(other.allLayouts().map((layout) => layout.id).slice(5)).toEqual(['layout-b']);
  });

  it('replaces itself from a non-blank file and keeps its state on a broken one', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const files = memoryFiles({ [FILE]: JSON.stringify({ layouts: 'x', assignments: { obs: 'builtin-stage' } }) });
    const store = storeWith(files);
    await store.loadFromFile();
    expect(store.assignments()).toEqual({ obs: 'builtin-stage' });
    expect(JSON.parse(localStorage.getItem(LAYOUTS_STORAGE_KEY)!).assignments).toEqual({ obs: 'builtin-stage' });

    files.files[FILE] = '{quebrado';
    await store.loadFromFile();
    expect(store.assignments()).toEqual({ obs: 'builtin-stage' });
    expect(error).toHaveBeenCalledWith('Erro ao carregar layouts:', expect.anything());

    files.files[FILE] = '   ';
    await store.loadFromFile();
    expect(store.assignments()).toEqual({ obs: 'builtin-stage' });
  });

  it('keeps a change when the file cannot be written', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const files = memoryFiles();
    files.writeTextFile = async () => {
      throw new Error('disco cheio');
    };
    const store = storeWith(files);
    expect(await store.assignLayout('main', 'builtin-stage')).toBe(false);
    expect(await store.saveLayout(mine('layout-a'))).toBe(false);
    expect(await store.deleteLayout('layout-a')).toBe(false);
    expect(store.layoutForOutput('main').id).toBe('builtin-stage');
    expect(localStorage.getItem(LAYOUTS_STORAGE_KEY)).toContain('builtin-stage');
    expect(error).toHaveBeenCalledWith('Erro ao salvar layouts:', expect.any(Error));
  });

  it('re-reads local storage when another window changes the key', () => {
    const store = storeWith(null);
    const listener = vi.fn();
    const stop = store.subscribe(listener);
    localStorage.setItem(LAYOUTS_STORAGE_KEY, JSON.stringify({ layouts: [], assignments: { lobby: 'builtin-live' } }));
    window.dispatchEvent(new StorageEvent('storage', { key: LAYOUTS_STORAGE_KEY }));
    expect(listener).toHaveBeenCalledTimes(1);
    expect(store.layoutForOutput('lobby').id).toBe('builtin-live');
    stop();
  });
});

describe('layers to draw', () => {
  it('filters by visibility and showIf, then orders by zIndex keeping ties in list order', () => {
    const base = { name: '', x: 0, y: 0, width: 1, height: 1, type: 'shape' as const };
    const layers = [
      { ...base, id: 'a', zIndex: 2 },
      { ...base, id: 'b', zIndex: 1 },
      { ...base, id: 'c', zIndex: 1, showIf: 'TOM' },
      { ...base, id: 'd', zIndex: 0, visible: false },
      { ...base, id: 'e', zIndex: 0, showIf: 'desconhecido' },
      { ...base, id: 'f', zIndex: 1, showIf: 'titulo' },
    ];
    const context = contextFromSlideData({ tone: 'G', title: '  ' }, new Date());
    expect(layersToDraw(layers, context).map((layer) => layer.id)).toEqual(['b', 'c', 'a']);
  });
});
