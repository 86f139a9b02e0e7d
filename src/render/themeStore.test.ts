import { afterEach, describe, expect, it, vi } from 'vitest';
import type { FileAccess } from '../lib/fileAccess';
import { defaultTheme } from '../model/theme';
import { memoryFiles, type MemoryFiles } from '../test/memoryFiles';
import { SavedThemeStore } from './themeStore';

const DIR = '/home/op/Documentos/HinovaPro/temas';
const FILE = `${DIR}/temas.json`;
const NOW = Date.parse('2026-03-14T23:30:00.000Z');

function storeOn(files: FileAccess | null) {
  let clock = NOW;
  return new SavedThemeStore({ files: () => files, now: () => clock++, random: () => 0.5 });
}

const stored = (files: MemoryFiles) => JSON.parse(files.files[FILE]);
const look = { ...defaultTheme(), textColor: '#FEF08A' };

afterEach(() => vi.restoreAllMocks());

describe('the saved-theme store', () => {
  it('creates "[]" on first use, saves newest first, replaces in place and deletes', async () => {
    const files = memoryFiles();
    const store = storeOn(files);
    const first = await store.list();
    expect(first.map((entry) => entry.id).slice(0, 1)).toEqual(['builtin-classico']);
    expect(first).toHaveLength(8);
    expect(files.files[FILE]).toBe('[]');

    const a = (await store.save('Culto da Família', undefined, look)).entry;
    const b = (await store.save('Jovens', 'Sábado à noite', look)).entry;
    expect(a.id).toMatch(/^custom-theme-\d+-[0-9a-z]{5}$/);
    expect(stored(files).map((entry: { name: string }) => entry.name)).toEqual(['Jovens', 'Culto da Família']);
    expect(files.files[FILE]).toBe(JSON.stringify([b, a], null, 2));

    const renamed = await store.save('Família', undefined, look, a.id);
    expect(renamed).toEqual({ entry: { ...a, name: 'Família' }, written: true });
    expect(stored(files)[1]).toMatchObject({ id: a.id, createdAt: a.createdAt, name: 'Família' });

    expect(await store.delete(b.id)).toBe(true);
    expect(await store.delete(a.id)).toBe(true);
    expect(files.files[FILE]).toBe('[]');
  });

  it('saving a built-in\'s id makes a new saved copy and leaves the built-in alone', async () => {
    const store = storeOn(memoryFiles());
    const { entry } = await store.save('Esmeralda', undefined, look, 'builtin-esmeralda');
    expect(entry.id).not.toBe('builtin-esmeralda');
    const list = await store.list();
    expect(list.find((item) => item.id === 'builtin-esmeralda')!.theme.textColor).toBe('#fef08a');
    expect(list[8].id).toBe(entry.id);
  });

  it('keeps a failed write in memory, reports it, and a retry with the same id makes no twin', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const files = memoryFiles({ [FILE]: '[]' });
    const store = storeOn(files);
    files.failWrites = true;
    const failed = await store.save('Noite', undefined, look);
    expect(failed.written).toBe(false);
    expect(error).toHaveBeenCalledWith('Erro ao salvar tema no arquivo JSON local:', expect.any(Error));
    expect((await store.list()).map((entry) => entry.name).slice(8)).toEqual(['Noite']);

    files.failWrites = false;
    expect((await store.save('Noite', undefined, look, failed.entry.id)).written).toBe(true);
    expect(stored(files).map((entry: { id: string }) => entry.id)).toEqual([failed.entry.id]);
  });

  it('sets a file that is not a list aside before anything replaces it', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const files = memoryFiles({ [FILE]: '{"temas": ["antigos"]}' });
    const store = storeOn(files);
    expect(await store.list()).toHaveLength(8);
    expect(files.files[`${DIR}/temas-${NOW}.invalido.json`]).toBe('{"temas": ["antigos"]}');
    await store.save('Novo', undefined, look);
    expect(stored(files)).toHaveLength(1);
  });

  it('never writes over a file it could not read, and takes it up once it reads', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const kept = JSON.stringify([{ id: 'custom-theme-1-aaaaa', name: 'Antigo', theme: {} }]);
    const files = memoryFiles({ [FILE]: kept });
    files.failReads = true;
    const store = storeOn(files);
    expect(await store.list()).toHaveLength(8);
    expect(error).toHaveBeenCalledWith('Erro ao carregar temas do arquivo JSON local:', expect.any(Error));
    expect((await store.save('Só na memória', undefined, look)).written).toBe(false);
    expect(await store.delete('custom-theme-1-aaaaa')).toBe(false);
    expect(files.files[FILE]).toBe(kept);

    files.failReads = false;
    const names = (await store.list()).slice(8).map((entry) => entry.name);
    expect(names).toEqual(['Só na memória', 'Antigo']);
  });

  it('keeps entries without a text id in the file but does not show them', async () => {
    const odd = [{ id: 12, name: 'Número' }, 'solto', { id: 'custom-theme-2-bbbbb', name: 'Bom', theme: { shaderId: 'godRays' } }];
    const files = memoryFiles({ [FILE]: JSON.stringify(odd) });
    const store = storeOn(files);
    const shown = (await store.list()).slice(8);
    expect(shown).toEqual([expect.objectContaining({ id: 'custom-theme-2-bbbbb', isBuiltIn: false })]);
    expect(shown[0].theme.shaderId).toBe('god-rays');
    await store.delete('custom-theme-2-bbbbb');
    expect(stored(files)).toEqual(odd.slice(0, 2));
  });

  it('lives in memory outside the desktop host', async () => {
    const store = storeOn(null);
    const { written, entry } = await store.save('Tela', undefined, look);
    expect(written).toBe(true);
    expect((await store.list())[8]).toEqual(entry);
  });
});
