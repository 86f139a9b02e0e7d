import { describe, expect, it, vi } from 'vitest';
import { createLocalMedia, type MediaImporter } from '../platform/localMedia';
import { memoryMediaDisk } from '../platform/memoryMediaDisk';
import { importMedia, type ImportScreen } from './importMedia';

function screen(picked: string[] | null, unreadable: string[] = []) {
  const shown: string[] = [];
  const progress: string[] = [];
  const ui: ImportScreen = {
    pick: async () => picked,
    canShow: async (address) => !unreadable.some((name) => address.endsWith(name)),
    error: (message) => shown.push(message),
    progress: (message) => progress.push(message),
    progressDone: () => progress.push('fim'),
    pickFailure: 'Erro ao selecionar arquivos:',
  };
  return { ui, shown, progress };
}

describe('importMedia', () => {
  it('tries each file first, copies only the showable ones with progress, and names every refusal', async () => {
    const run = vi.fn<MediaImporter['run']>(async (items, onProgress) => {
      onProgress({ index: 0, name: items[0].name, bytesDone: 512, bytesTotal: 1024 });
      onProgress({ index: 1, name: items[1].name, bytesDone: 1024, bytesTotal: 1024 });
      return { copied: [items[0].name], failed: [{ name: items[1].name, code: 'no_space', message: 'ENOSPC' }], cancelled: false };
    });
    const media = createLocalMedia(memoryMediaDisk(), { run, cancel: async () => {} });
    const { ui, shown, progress } = screen(['/fora/culto.png', '/fora/quebrado.mp4', '/fora/notas.txt', '/fora/grande.mp4'], ['quebrado.mp4']);

    expect(await importMedia(media, () => 'videos', ui)).toBe(true);

    expect(run.mock.calls[0][0].map((item) => item.name)).toEqual(['culto.png', 'grande.mp4']);
    expect(shown).toEqual([
      'Não foi possível importar "quebrado.mp4": formato não suportado ou arquivo corrompido.',
      'Não foi possível importar "notas.txt": formato não suportado ou arquivo corrompido.',
      'Espaço insuficiente no disco para importar "grande.mp4".',
    ]);
    expect(progress).toEqual([
      'Importando 1 de 2: culto.png — 0%',
      'Importando 1 de 2: culto.png — 50%',
      'Importando 2 de 2: grande.mp4 — 100%',
      'fim',
    ]);
  });

  it('copies nothing when the dialog is cancelled or every file is refused', async () => {
    const run = vi.fn<MediaImporter['run']>();
    const media = createLocalMedia(memoryMediaDisk(), { run, cancel: async () => {} });
    expect(await importMedia(media, () => '', screen(null).ui)).toBe(false);
    expect(await importMedia(media, () => '', screen(['/fora/quebrado.mp4'], ['quebrado.mp4']).ui)).toBe(false);
    expect(run).not.toHaveBeenCalled();
  });

  it("copies each folder's files as one count, and a cancel leaves the later folders uncopied", async () => {
    const jobs: string[][] = [];
    const run = vi.fn<MediaImporter['run']>(async (items, onProgress) => {
      jobs.push(items.map((item) => item.targetFolder.split('/').at(-1)!));
      onProgress({ index: 0, name: items[0].name, bytesDone: 1, bytesTotal: 1 });
      return { copied: [], failed: [], cancelled: true };
    });
    const media = createLocalMedia(memoryMediaDisk(), { run, cancel: async () => {} });
    const { ui, progress } = screen(['/fora/cruz.png', '/fora/culto.mp4', '/fora/logo.png']);
    const folderOf = (path: string) => (path.endsWith('.png') ? 'imagens' : 'videos');

    expect(await importMedia(media, folderOf, ui)).toBe(false);

    expect(jobs).toEqual([['imagens', 'imagens']]);
    expect(progress).toEqual(['Importando 1 de 3: cruz.png — 0%', 'Importando 1 de 3: cruz.png — 100%', 'fim']);

    run.mockImplementation(async (items, onProgress) => {
      onProgress({ index: 0, name: items[0].name, bytesDone: 1, bytesTotal: 2 });
      return { copied: items.map((item) => item.name), failed: [], cancelled: false };
    });
    const second = screen(['/fora/cruz.png', '/fora/culto.mp4', '/fora/logo.png']);
    expect(await importMedia(media, folderOf, second.ui)).toBe(true);
    expect(second.progress.at(-2)).toBe('Importando 3 de 3: culto.mp4 — 50%');
  });
});
