import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultScreenSetup, type ScreenSetup } from '../../model/screenSetup';
import { memoryFiles, type MemoryFiles } from '../../test/memoryFiles';
import { SCREEN_SETUP_CHANGED_EVENT, SCREEN_SETUP_STORAGE_KEY, ScreenSetupStore } from './screenSetupStore';

const DIR = '/home/op/Documentos/HinovaPro/telas';
const FILE = `${DIR}/tela-ampla.json`;
const NOW = 1_765_000_000_000;

function storeOn(files: MemoryFiles | null, stored: string | null = null) {
  const storage = new Map<string, string>(stored === null ? [] : [[SCREEN_SETUP_STORAGE_KEY, stored]]);
  const events = new EventTarget();
  const changes = vi.fn();
  events.addEventListener(SCREEN_SETUP_CHANGED_EVENT, changes);
  const store = new ScreenSetupStore({
    storage: { getItem: (key) => storage.get(key) ?? null, setItem: (key, value) => void storage.set(key, value) },
    events: events as unknown as Window,
    files: () => files,
    now: () => NOW,
  });
  return { store, storage, changes };
}

const setup = (width: number): ScreenSetup => ({ ...defaultScreenSetup(), canvas: { width, height: 1080 } });

afterEach(() => vi.restoreAllMocks());

describe('the wide-screen set-up store', () => {
  it('saves to memory, local storage and the file as two-space JSON, raising the event', async () => {
    const files = memoryFiles();
    const { store, storage, changes } = storeOn(files);
    await store.save(setup(5360));
    expect(store.current().canvas.width).toBe(5360);
    expect(JSON.parse(storage.get(SCREEN_SETUP_STORAGE_KEY)!).canvas.width).toBe(5360);
    expect(files.files[FILE]).toBe(JSON.stringify(setup(5360), null, 2));
    expect(changes).toHaveBeenCalledOnce();
  });

  it('lets a file copied in before start win over local storage', async () => {
    const files = memoryFiles({ [FILE]: JSON.stringify(setup(7680)) });
    const { store, storage, changes } = storeOn(files, JSON.stringify(setup(3840)));
    expect(store.current().canvas.width).toBe(3840);
    await store.loadFromFile();
    expect(store.current().canvas.width).toBe(7680);
    expect(JSON.parse(storage.get(SCREEN_SETUP_STORAGE_KEY)!).canvas.width).toBe(7680);
    expect(changes).toHaveBeenCalledOnce();
  });

  it('keeps a broken file aside and leaves local storage\'s set-up', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    for (const text of ['{"canvas": ', 'null', '[]']) {
      const files = memoryFiles({ [FILE]: text });
      const { store } = storeOn(files, JSON.stringify(setup(4000)));
      await store.loadFromFile();
      expect(store.current().canvas.width).toBe(4000);
      expect(files.files[`${DIR}/tela-ampla-${NOW}.invalido.json`]).toBe(text);
      await store.save(setup(4100));
      expect(JSON.parse(files.files[FILE]).canvas.width).toBe(4100);
    }
  });

  it('never writes over a file it could not read', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const files = memoryFiles({ [FILE]: '{"canvas": {"width": 9000}}' });
    files.failReads = true;
    const { store } = storeOn(files);
    await store.loadFromFile();
    expect(error).toHaveBeenCalledWith('Erro ao carregar tela ampla:', expect.any(Error));
    await store.save(setup(4100));
    expect(error).toHaveBeenCalledWith('Erro ao salvar tela ampla:', expect.any(Error));
    expect(files.files[FILE]).toBe('{"canvas": {"width": 9000}}');
    expect(store.current().canvas.width).toBe(4100);
  });

  it('keeps a file copied in while running as the previous one before writing', async () => {
    const files = memoryFiles();
    const { store } = storeOn(files);
    await store.save(setup(4000));
    files.files[FILE] = '{"copiado": true}';
    await store.save(setup(4100));
    expect(files.files[`${DIR}/tela-ampla-${NOW}.anterior.json`]).toBe('{"copiado": true}');
    expect(JSON.parse(files.files[FILE]).canvas.width).toBe(4100);
  });

  it('writes one at a time and ends with the latest set-up', async () => {
    const files = memoryFiles();
    const { store } = storeOn(files);
    let open!: () => void;
    files.writeGate = new Promise((resolve) => (open = resolve));
    const writes = [store.save(setup(4000)), store.save(setup(4100)), store.save(setup(4200))];
    const written: string[] = [];
    const write = files.writeTextFile;
    files.writeTextFile = async (path, text) => {
      await write(path, text);
      written.push(text);
    };
    open();
    await Promise.all(writes);
    expect(written.map((text) => JSON.parse(text).canvas.width)).toEqual([4000, 4200]);
    expect(Object.keys(files.files)).toEqual([FILE]);
  });

  it('follows another window through local storage and lives in memory outside the host', async () => {
    const { store, storage } = storeOn(null);
    const heard = vi.fn();
    const events = new EventTarget();
    const other = new ScreenSetupStore({ storage: { getItem: (k) => storage.get(k) ?? null, setItem: () => {} }, events: events as unknown as Window, files: () => null, now: Date.now });
    other.subscribe(heard);
    await store.save(setup(4400));
    events.dispatchEvent(Object.assign(new Event('storage'), { key: SCREEN_SETUP_STORAGE_KEY }));
    expect(heard).toHaveBeenCalledOnce();
    expect(other.current().canvas.width).toBe(4400);
  });
});
