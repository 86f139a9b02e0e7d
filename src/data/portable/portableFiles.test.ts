import { describe, expect, it } from 'vitest';
import type { BibleItem, LyricsItem, Schedule, ScheduleItem } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { buildHinvText, buildProjectText, fileFormItem, savedSnapshot } from './hinvFile';
import { defaultSavePath, exportFileName, isDefaultProjectPath, textFileName } from './portableNames';
import { projectTextFiles } from './projectTextFiles';

const DOCS = '/home/op/Documentos';

describe('names made from what the operator typed', () => {
  it.each([
    ['Culto de Domingo 10/11', 'Culto_de_Domingo_1011.hinv'],
    ['  Ação   de Graças! ', 'Ação_de_Graças.hinv'],
    ['../../etc/passwd', 'etcpasswd.hinv'],
    ['<script>?*|', 'script.hinv'],
    ['!!!', 'programacao.hinv'],
    ['a'.repeat(80), `${'a'.repeat(60)}.hinv`],
  ])('%s exports as %s', (name, file) => {
    expect(exportFileName(name)).toBe(file);
  });

  it('puts the default project under programacoes with the cleaned name and the id start', () => {
    expect(defaultSavePath(DOCS, '3f2a9c10-aaaa', 'Santa Ceia!')).toBe(`${DOCS}/HinovaPro/programacoes/santa_ceia_3f2a9c/programacao.json`);
    expect(defaultSavePath(DOCS, '../x/y', '')).toBe(`${DOCS}/HinovaPro/programacoes/programacao_xy/programacao.json`);
  });

  it('numbers text files from 01 and lets the number grow past 99', () => {
    expect(textFileName(1, 'Grande é o Senhor', 'musica')).toBe('01_grande_é_o_senhor.txt');
    expect(textFileName(100, '???', 'passagem')).toBe('100_passagem.txt');
  });

  it.each([
    [`${DOCS}/HinovaPro/programacoes/culto_abc123/programacao.json`, true],
    [`${DOCS}/HinovaPro/programacoes/programacao.json`, false],
    [`${DOCS}/HinovaPro/programacoes/a/b/programacao.json`, false],
    [`${DOCS}/HinovaPro/programacoes/../programacao.json`, false],
    [`${DOCS}/HinovaPro/programacoes/culto/outro.json`, false],
    ['/tmp/programacoes/culto/programacao.json', false],
  ])('%s is a project file the program made: %s', (path, made) => {
    expect(isDefaultProjectPath(path, DOCS)).toBe(made);
  });
});

const typed: LyricsItem = { id: 1, title: 'Grande é o Senhor', artist: 'Adhemar', type: 'lyrics', slides: ['Linha 1\nLinha 2', { type: 'design', baseText: 'Do desenho' }, { type: 'image', url: 'u', name: 'foto.png' }], tone: 'G', composer: 'A. Campos' };
const service: LyricsItem = { id: 2, title: 'Oceanos', artist: 'Hillsong', type: 'lyrics', slides: ['letra do serviço'], apiProvider: 'lrclib', apiId: '99', fetchedAt: 5, isEdited: false, tone: 'D', duration: 200, slideGroups: ['Verso'] };
const passage: BibleItem = { id: 3, type: 'bible', title: 'João 3', artist: 'Bíblia Sagrada', rawVerses: ['16. Porque Deus', '17. Porque'], slides: ['x'], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'abibliadigital' };
const media: ScheduleItem = { id: 4, type: 'media', title: 'foto.png', artist: 'Mídia Local', slides: [{ type: 'image', url: 'u', name: 'foto.png' }] };
const schedule: Schedule = { id: 'abc', name: 'Culto', date: '2026-12-20', songs: [], theme: defaultTheme(), createdAt: '2026-12-01T10:00:00.000Z', updatedAt: '2026-12-02T10:00:00.000Z' };

describe('file texts', () => {
  it('carries unedited service lyrics as the track only, and everything else whole', () => {
    expect(fileFormItem(service)).toEqual({ id: 2, title: 'Oceanos', artist: 'Hillsong', slides: [], type: 'lyrics', apiProvider: 'lrclib', apiId: '99', fetchedAt: 5, isEdited: false, duration: 200 });
    expect(fileFormItem(service, true)).toMatchObject({ tone: 'D', slides: [] });
    expect(fileFormItem({ ...service, isEdited: true })).toEqual({ ...service, isEdited: true });
    expect(fileFormItem(typed)).toBe(typed);
  });

  it('wraps the schedule in the .hinv form and writes the bare record for a project', () => {
    const hinv = JSON.parse(buildHinvText(schedule, [typed, service], Date.UTC(2026, 11, 14)));
    expect(hinv).toMatchObject({ hinovaVersion: '1.0', exportedAt: '2026-12-14T00:00:00.000Z', schedule: { id: 'abc', songs: [{ id: 1 }, { id: 2, slides: [] }] } });
    expect(hinv.media).toBeUndefined();
    const path = `${DOCS}/HinovaPro/programacoes/culto_abc/programacao.json`;
    const project = JSON.parse(buildProjectText(schedule, [service], path, 0));
    expect(Object.keys(project)).toEqual(['id', 'name', 'date', 'theme', 'createdAt', 'updatedAt', 'localFilePath', 'songs']);
    expect(project).toMatchObject({ localFilePath: path, songs: [{ tone: 'D' }] });
    expect(buildProjectText(schedule, [], path, 0)).toContain('\n  "id": "abc"');
  });

  it('writes one numbered text per song and per passage, in running order, none for media', () => {
    const files = projectTextFiles([media, typed, passage, service, { ...typed, id: 9, title: '', type: undefined, slides: [] }]);
    expect(files.map(({ folder, name }) => `${folder}/${name}`)).toEqual([
      'setlist/01_grande_é_o_senhor.txt',
      'versos/01_joão_3.txt',
      'setlist/02_oceanos.txt',
      'setlist/03_musica.txt',
    ]);
    expect(files[0].text).toBe('Título: Grande é o Senhor\nArtista: Adhemar\nTom: G\nCompositor: A. Campos\n---\nLinha 1\nLinha 2\n\nDo desenho\n\n[MÍDIA: IMAGE - foto.png]');
    expect(files[1].text).toBe('Título: João 3\nVersão: NVI\nLivro: João\nCapítulo: 3\n---\n16. Porque Deus\n\n17. Porque');
    expect(files[3].text).toBe('Título: \nArtista: Adhemar\nTom: G\nCompositor: A. Campos\n---');
  });

  it('snapshots only what a save writes and an edit changes', () => {
    const before = savedSnapshot(schedule, [typed]);
    expect(savedSnapshot({ ...schedule, updatedAt: 'x' } as Schedule, [{ ...typed, updatedAt: 'y' }])).toBe(before);
    expect(savedSnapshot(schedule, [{ ...typed, slides: ['novo'] }])).not.toBe(before);
    expect(savedSnapshot({ ...schedule, name: 'Outro' }, [typed])).not.toBe(before);
  });
});
