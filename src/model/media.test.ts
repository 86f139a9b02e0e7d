import { describe, expect, it } from 'vitest';
import { cleanFolderName, compareMediaNames, FifoCache, isVideoAddress, mediaKindOf, mergePickerMedia, sortByName } from './media';

describe('media names', () => {
  it('sorts numbers by value and ignores case and accents', () => {
    const names = ['Aviso 10.png', 'aviso 2.png', 'Ávore.jpg', 'Batismo.mp4', 'abertura.png', 'Aviso 1.png'];
    expect(sortByName(names.map((name) => ({ name }))).map((e) => e.name)).toEqual([
      'abertura.png',
      'Aviso 1.png',
      'aviso 2.png',
      'Aviso 10.png',
      'Ávore.jpg',
      'Batismo.mp4',
    ]);
    expect(compareMediaNames('Célula', 'celula')).toBe(0);
  });

  it.each([
    ['clip.MOV', 'video'],
    ['filme.mkv', 'video'],
    ['antigo.avi', 'video'],
    ['logo.SVG', 'image'],
    ['foto.jpeg', 'image'],
    ['notes.txt', null],
    ['semextensao', null],
    ['arquivo.png.txt', null],
  ])('classifies %s as %s', (name, kind) => {
    expect(mediaKindOf(name)).toBe(kind);
  });

  it.each([
    ['Avisos: Domingo?', 'Avisos_ Domingo_'],
    ['  Culto  ', 'Culto'],
    ['a/b\\c*d|e"f<g>h%i', 'a_b_c_d_e_f_g_h_i'],
    ['', null],
    ['   ', null],
    ['..', null],
    ['.', null],
    ['.oculta', null],
    ['../fora', null],
  ])('cleans the folder name %j to %j', (typed, name) => {
    expect(cleanFolderName(typed)).toBe(name);
  });
});

describe('isVideoAddress', () => {
  it.each([
    ['http://127.0.0.1:9/t/home/ana/midia/videos/clip.mp4', true],
    ['/home/ana/fundo.MKV', true],
    ['C:\\midia\\filme.avi', true],
    ['https://x.test/a.webm?token=1.png', true],
    ['https://x.test/som.ogg', true],
    // The folder rule: a file without an extension in the media root's video folder.
    ['/home/ana/Documentos/HinovaPro/midia/videos/sem-extensao', true],
    ['C:\\Users\\ana\\HinovaPro\\midia\\videos\\bruto', true],
    ['http://127.0.0.1:9/t/midia%2Fvideos%2Fbruto', true],
    // A picture extension beats the folder rule.
    ['/home/ana/HinovaPro/midia/videos/capa.png', false],
    ['blob:http://app/video-123', true],
    ['blob:http://app/1234', false],
    ['https://x.test/foto.jpg', false],
    ['https://x.test/videos.jpg', false],
    // Broken escapes: the extension still counts, the folder rule does not.
    ['/midia/videos/100%.mp4', true],
    ['/midia/videos/100%', false],
  ])('%s → %s', (address, video) => {
    expect(isVideoAddress(address)).toBe(video);
  });
});

describe('FifoCache', () => {
  it('evicts the entry added first even when it was read recently', () => {
    const cache = new FifoCache<string, number>(40);
    for (let i = 1; i <= 40; i++) cache.set(`t${i}`, i);
    expect(cache.get('t1')).toBe(1);
    cache.set('t1', 100); // replacing keeps its place and evicts nothing
    expect(cache.size).toBe(40);
    cache.set('t41', 41);
    expect(cache.has('t1')).toBe(false);
    expect(cache.get('t2')).toBe(2);
    expect(cache.size).toBe(40);
  });
});

describe('mergePickerMedia', () => {
  it('keeps the first of entries sharing a path, or an address when there is no path', () => {
    const library = [
      { name: 'a.png', url: 'http://m/a.png', fullPath: '/midia/a.png' },
      { name: 'b.png', url: 'http://m/b.png', fullPath: '/midia/b.png' },
    ];
    const schedule = [
      { name: 'a (item).png', url: 'http://other/a.png', fullPath: '/midia/a.png' },
      { name: 'nuvem.png', url: 'https://cdn/n.png' },
      { name: 'nuvem de novo.png', url: 'https://cdn/n.png' },
      { name: 'b sem caminho.png', url: 'http://m/b.png' },
    ];
    expect(mergePickerMedia(library, schedule).map((e) => e.name)).toEqual(['a.png', 'b.png', 'nuvem.png', 'b sem caminho.png']);
  });
});
