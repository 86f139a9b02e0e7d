import { afterEach, describe, expect, it, vi } from 'vitest';
import { BROWSER_MEDIA_ROOT, createLocalMedia, type MediaDisk, type MediaImporter } from './localMedia';
import type { ImportItem } from './mediaImport';
import { memoryMediaDisk, type MemoryMediaDisk } from './memoryMediaDisk';

const ROOT = '/docs/HinovaPro/midia';

function recordingImporter() {
  const runs: ImportItem[][] = [];
  const importer: MediaImporter = {
    async run(items, onProgress) {
      runs.push(items);
      items.forEach((item, index) => onProgress({ index, name: item.name, bytesDone: 10, bytesTotal: 10 }));
      return { copied: items.map((item) => item.name), failed: [], cancelled: false };
    },
    cancel: async () => {},
  };
  return { importer, runs };
}

function library(disk: MemoryMediaDisk = memoryMediaDisk(), importer: MediaImporter | null = recordingImporter().importer) {
  return { disk, media: createLocalMedia(disk, importer) };
}

const names = (entries: { name: string }[]) => entries.map((entry) => entry.name);
const reads = (disk: MemoryMediaDisk) => disk.calls.filter((call) => call.startsWith('readDir')).length;

afterEach(() => vi.restoreAllMocks());

describe('localMedia listings', () => {
  it('creates the root with its two folders and lists only media, hidden names left out, in natural order', async () => {
    const { disk, media } = library();
    for (const name of ['Aviso 10.png', 'Aviso 2.png', 'clip.MOV', 'notes.txt', '.hidden.png']) disk.addFile(`${ROOT}/${name}`, `http://m/${name}`);
    disk.addFolder(`${ROOT}/.cache`);

    const listing = await media.list();

    expect(disk.has(`${ROOT}/imagens`) && disk.has(`${ROOT}/videos`)).toBe(true);
    expect(names(listing.folders)).toEqual(['imagens', 'videos']);
    expect(listing.files).toEqual([
      { name: 'Aviso 2.png', relativePath: 'Aviso 2.png', fullPath: `${ROOT}/Aviso 2.png`, url: 'http://m/Aviso 2.png', type: 'image', ext: '.png' },
      { name: 'Aviso 10.png', relativePath: 'Aviso 10.png', fullPath: `${ROOT}/Aviso 10.png`, url: 'http://m/Aviso 10.png', type: 'image', ext: '.png' },
      { name: 'clip.MOV', relativePath: 'clip.MOV', fullPath: `${ROOT}/clip.MOV`, url: 'http://m/clip.MOV', type: 'video', ext: '.mov' },
    ]);
    expect((await media.list('imagens')).currentRelativePath).toBe('imagens');
  });

  it('answers from the cache until a write through it forgets every listing', async () => {
    const { disk, media } = library();
    await media.list('imagens');
    disk.addFile(`${ROOT}/imagens/outro programa.png`);
    expect(names((await media.list('imagens')).files)).toEqual([]);
    expect(names((await media.list('imagens', true)).files)).toEqual(['outro programa.png']);

    const writes: Array<[string, () => Promise<unknown>]> = [
      ['create', () => media.createFolder('', 'Avisos')],
      ['delete', () => media.deleteEntry(`${ROOT}/imagens/outro programa.png`)],
      ['copy in', () => media.copyIn(['/home/ana/foto.png'], 'imagens')],
    ];
    for (const [, write] of writes) {
      await media.list('imagens');
      const before = reads(disk);
      await write();
      await media.list('imagens');
      expect(reads(disk)).toBe(before + 1);
    }
  });

  it('hands a listing already read over at once, none while it is read or after a write forgot it', async () => {
    const { disk, media } = library();
    disk.addFile(`${ROOT}/aviso.png`);
    expect(media.cachedListing()).toBeNull();
    const reading = media.list();
    expect(media.cachedListing()).toBeNull();
    const read = await reading;
    expect(media.cachedListing()).toBe(read);

    const forced = media.list('', true);
    expect(media.cachedListing()).toBeNull();
    const reread = await forced;
    expect(media.cachedListing()).toBe(reread);

    await media.createFolder('', 'Avisos');
    expect(media.cachedListing()).toBeNull();
  });

  it('reads each folder once for a refresh of the tree and the browser together, creating nothing that exists', async () => {
    const { disk, media } = library();
    disk.addFile(`${ROOT}/Cultos/Natal/presepio.jpg`);
    await media.folderTree();
    disk.calls.length = 0;

    await Promise.all([media.folderTree('', 0, true), media.list('', true), media.list('Cultos/Natal')]);

    expect(disk.calls.filter((call) => call.startsWith('readDir')).sort()).toEqual(
      ['', '/Cultos', '/Cultos/Natal', '/imagens', '/videos'].map((path) => `readDir ${ROOT}${path}`),
    );
    expect(disk.calls.filter((call) => call.startsWith('mkdir ') && !/\/(imagens|videos)$/.test(call))).toEqual([]);
    expect(names((await media.list('Novos')).files)).toEqual([]);
    expect(disk.has(`${ROOT}/Novos`)).toBe(true);
  });

  it('keeps what was read before a failure halfway through a folder', async () => {
    const disk = memoryMediaDisk();
    for (const name of ['a.png', 'b.png', 'c.png']) disk.addFile(`${ROOT}/${name}`);
    // A host answer broken after its first entry.
    const failing: MediaDisk = { ...disk, readDir: async (path) => { const [first, , third] = await disk.readDir(path); return [first, null as never, third]; } };
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});

    const listing = await createLocalMedia(failing, null).list();

    expect(names(listing.files)).toEqual(['a.png']);
    expect(error).toHaveBeenCalledWith('Erro ao ler diretório de mídia:', ROOT, expect.any(TypeError));
  });

  it('shows a linked folder but never descends it, so a link to an ancestor ends', async () => {
    const { disk, media } = library();
    disk.addFile(`${ROOT}/Cultos/Natal/presepio.jpg`);
    disk.addFile(`${ROOT}/videos/abertura.mp4`);
    disk.addLink(`${ROOT}/Cultos/Natal/volta`, ROOT);

    const tree = await media.folderTree();
    const natal = tree.find((f) => f.name === 'Cultos')!.subFolders[0];
    expect(natal).toMatchObject({ name: 'Natal', depth: 1, relativePath: 'Cultos/Natal' });
    expect(natal.subFolders).toEqual([expect.objectContaining({ name: 'volta', depth: 2, subFolders: [] })]);

    const all = await media.allMedia();
    expect(names(all.images)).toEqual(['presepio.jpg']);
    expect(names(all.videos)).toEqual(['abertura.mp4']);
  });
});

describe('localMedia writes', () => {
  it('creates a cleaned folder inside the parent and refuses names that climb or hide', async () => {
    const { disk, media } = library();
    expect(await media.createFolder('imagens', '  Avisos: Domingo? ')).toBe(true);
    expect(disk.has(`${ROOT}/imagens/Avisos_ Domingo_`)).toBe(true);
    for (const typed of ['', '   ', '..', '.oculta']) expect(await media.createFolder('', typed)).toBe(false);
    expect(names((await media.list()).folders)).toEqual(['imagens', 'videos']);
  });

  it('deletes a folder with its content, and nothing outside or equal to the root', async () => {
    const { disk, media } = library();
    disk.addFile(`${ROOT}/Cultos/a.png`);
    disk.addFile('/docs/HinovaPro/temas/temas.json');
    vi.spyOn(console, 'error').mockImplementation(() => {});

    expect(await media.deleteEntry(`${ROOT}/Cultos`)).toBe(true);
    expect(disk.has(`${ROOT}/Cultos`)).toBe(false);
    for (const path of [ROOT, `${ROOT}/`, `${ROOT}/..`, `${ROOT}/../temas`, '/docs/HinovaPro/midia-velha', '/etc']) {
      expect(await media.deleteEntry(path)).toBe(false);
    }
    expect(disk.has('/docs/HinovaPro/temas/temas.json')).toBe(true);
    expect(disk.calls.filter((call) => call.startsWith('remove'))).toEqual([`remove ${ROOT}/Cultos`]);
  });

  it('hands the import job each named source with the target folder, never a target outside the root', async () => {
    const { importer, runs } = recordingImporter();
    const { media } = library(memoryMediaDisk(), importer);
    const progress = vi.fn();
    vi.spyOn(console, 'error').mockImplementation(() => {});

    const result = await media.copyIn(['/home/ana/Fotos/culto.png', 'C:\\Users\\ana\\clip.mp4', '/home/ana/pasta/'], 'imagens', progress);

    expect(result).toMatchObject({ ok: true, copied: ['culto.png', 'clip.mp4'] });
    expect(runs[0]).toEqual([
      { source: '/home/ana/Fotos/culto.png', targetFolder: `${ROOT}/imagens`, name: 'culto.png' },
      { source: 'C:\\Users\\ana\\clip.mp4', targetFolder: `${ROOT}/imagens`, name: 'clip.mp4' },
    ]);
    expect(progress).toHaveBeenCalledTimes(2);
    expect((await media.copyIn(['/home/ana/x.png'], '../../..')).ok).toBe(false);
    expect(runs).toHaveLength(1);
  });
});

describe('localMedia outside the desktop host', () => {
  it('has a fixed root, empty listings, refused writes and unchanged addresses, touching no disk', async () => {
    const disk = memoryMediaDisk();
    const media = createLocalMedia({ ...disk, available: () => false }, recordingImporter().importer);
    expect(await media.ensureMediaRoot()).toBe(BROWSER_MEDIA_ROOT);
    expect(await media.list('imagens')).toEqual({ currentRelativePath: 'imagens', folders: [], files: [] });
    expect(await media.createFolder('', 'Avisos')).toBe(false);
    expect(await media.deleteEntry('/midia/a.png')).toBe(false);
    expect((await media.copyIn(['/a.png'], '')).ok).toBe(false);
    expect(await media.resolveAddress('/midia/a.png')).toBe('/midia/a.png');
    expect(disk.calls).toEqual([]);
  });
});

describe('localMedia addresses', () => {
  it('passes web addresses through, converts a local path once, and keeps the path when conversion fails', async () => {
    const disk = memoryMediaDisk();
    const addressOf = vi.fn(async (path: string) => (path.includes('quebrado') ? Promise.reject(new Error('x')) : `http://m${path}`));
    const media = createLocalMedia({ ...disk, addressOf }, null);
    for (const address of ['blob:app/1', 'https://x/a.png', 'HTTP://x/b.png', 'data:image/png;base64,AA']) {
      expect(await media.resolveAddress(address)).toBe(address);
    }
    expect(await media.resolveAddress('/a.png')).toBe('http://m/a.png');
    expect(await media.resolveAddress('/a.png')).toBe('http://m/a.png');
    expect(await media.resolveAddress('/quebrado.png')).toBe('/quebrado.png');
    expect(addressOf).toHaveBeenCalledTimes(2);
  });
});
