import { afterEach, describe, expect, it, vi } from 'vitest';
import { joinPath } from '../../lib/fileAccess';
import { memoryFiles, type MemoryFiles } from '../../test/memoryFiles';
import type { BibleItem, LyricsItem, Schedule, ScheduleItem } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { emptyWorkingSet, type WorkingSet } from '../sync/workingSet';
import { buildHinvText } from './hinvFile';
import { MESSAGES } from './portableMessages';
import { portableSlice, type PortableDialogs, type PortableState } from './portableSlice';

const DOCS = '/home/op/Documentos';
const PROJECTS = `${DOCS}/HinovaPro/programacoes`;
const DEFAULT_FOLDER = `${PROJECTS}/culto_de_domingo_3f2a9c`;
const DEFAULT_PATH = `${DEFAULT_FOLDER}/programacao.json`;

const song = (id: number, title: string): LyricsItem => ({ id, title, artist: 'Coral', type: 'lyrics', slides: [`${title} verso`] });
const passage: BibleItem = { id: 3, type: 'bible', title: 'João 3', artist: 'Bíblia Sagrada', rawVerses: ['16. Porque Deus'], slides: ['16. Porque Deus'], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'x' };

function scheduleOf(items: ScheduleItem[], extra: Partial<Schedule> = {}): Schedule {
  return { id: '3f2a9c10-aaaa-4bbb-8ccc-123456789abc', name: 'Culto de Domingo', date: '2026-12-20', songs: items, theme: defaultTheme(), createdAt: '2026-12-01T10:00:00.000Z', updatedAt: '2026-12-02T10:00:00.000Z', ...extra };
}

interface Fixture {
  files: MemoryFiles;
  set: () => WorkingSet;
  state: () => PortableState;
  actions: ReturnType<typeof portableSlice.actions>;
  notes: string[];
  confirms: string[];
  /** Every text the copy note showed, in order. */
  progress: string[];
  edit(items: ScheduleItem[]): void;
  dialogs: PortableDialogs;
}

function fixture(options: { schedule?: Schedule; shell?: boolean; answers?: { open?: string; save?: string; confirm?: boolean }; now?: number } = {}): Fixture {
  const files = memoryFiles({}, DOCS);
  let set: WorkingSet = { ...emptyWorkingSet(), userId: 'u', loaded: true };
  let state = portableSlice.initial;
  const notes: string[] = [];
  const confirms: string[] = [];
  const progress: string[] = [];
  const dialogs: PortableDialogs = {
    openFile: async () => options.answers?.open ?? null,
    saveFile: async () => options.answers?.save ?? null,
    confirm: async (message) => {
      confirms.push(message);
      return options.answers?.confirm ?? false;
    },
  };
  const actions = portableSlice.actions(
    { get: () => state, update: (operation) => void (state = operation(state)), now: () => options.now ?? Date.UTC(2026, 11, 14, 18) },
    {
      files: () => (options.shell === false ? null : files),
      dialogs,
      browser: { download: (name, text) => void notes.push(`download ${name} ${text.length}`), pickFile: async () => null },
      notify: {
        success: (message) => void notes.push(message),
        error: (message, detail) => void notes.push(detail ? `${message} ${detail}` : message),
        progress: (message) => void progress.push(message),
        progressDone: () => void progress.push('fim'),
      },
      // The host's import job copies on its own thread; here it copies through the same seam.
      media: () => ({
        copyIn: async (items, step) => {
          for (const [index, item] of items.entries()) {
            step(index + 1, items.length);
            await files.copyFile(item.source, joinPath(item.targetFolder, item.name));
          }
          return items.map((item) => item.name);
        },
        addressOf: async (path) => `http://127.0.0.1:2/novo${path}`,
      }),
      library: () => set,
      libraryActions: {
        recordFilePath: (id, path) => {
          set = { ...set, schedules: set.schedules.map((entry) => (entry.id === id ? { ...entry, localFilePath: path } : entry)) };
          actions.follow();
        },
        openImported: (schedule) => {
          set = { ...set, schedules: [schedule, ...set.schedules.filter((old) => old.id !== schedule.id)], openScheduleId: schedule.id, openings: set.openings + 1, workingItems: schedule.songs };
          actions.follow();
        },
      },
      timers: { set: (callback, ms) => setTimeout(callback, ms), clear: (handle) => clearTimeout(handle as number) },
      log: { error: () => {}, log: () => {} },
    },
  );
  if (options.schedule) {
    set = { ...set, schedules: [options.schedule], openScheduleId: options.schedule.id, openings: 1, workingItems: options.schedule.songs };
    actions.follow();
  }
  const edit = (items: ScheduleItem[]) => {
    set = { ...set, workingItems: items, schedules: set.schedules.map((entry) => (entry.id === set.openScheduleId ? { ...entry, songs: items } : entry)) };
    actions.follow();
  };
  return { files, set: () => set, state: () => state, actions, notes, confirms, progress, edit, dialogs };
}

afterEach(() => {
  vi.useRealTimers();
});

describe('saving the open schedule', () => {
  it('writes a new schedule to its project folder, records the path and clears the marker', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'Grande é o Senhor'), passage, song(2, 'Oceanos')]) });
    f.edit([...f.set().workingItems]);
    f.edit([song(1, 'Grande é o Senhor'), passage, song(2, 'Oceanos'), { id: 4, type: 'media', title: 'a.png', artist: 'Mídia Local', slides: [] }]);
    expect(f.state().dirty).toBe(true);
    await f.actions.save();
    expect(Object.keys(f.files.files).sort()).toEqual([
      DEFAULT_PATH,
      `${DEFAULT_FOLDER}/setlist/01_grande_é_o_senhor.txt`,
      `${DEFAULT_FOLDER}/setlist/02_oceanos.txt`,
      `${DEFAULT_FOLDER}/versos/01_joão_3.txt`,
    ]);
    expect(f.files.folders).toContain(`${DEFAULT_FOLDER}/midia`);
    expect(JSON.parse(f.files.files[DEFAULT_PATH])).toMatchObject({ localFilePath: DEFAULT_PATH, songs: [{ id: 1 }, { id: 3 }, { id: 2 }, { id: 4 }] });
    expect(f.set().schedules[0]).toMatchObject({ localFilePath: DEFAULT_PATH, updatedAt: '2026-12-02T10:00:00.000Z' });
    expect(f.state()).toMatchObject({ dirty: false, missingFile: false, saving: false });
    expect(f.notes).toEqual([MESSAGES.saved]);
  });

  it('saving again leaves only the current songs\' and passages\' text files', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'Primeira'), song(2, 'Segunda'), passage]) });
    await f.actions.save();
    f.edit([song(2, 'Segunda')]);
    await f.actions.save();
    expect(Object.keys(f.files.files).filter((path) => path.endsWith('.txt'))).toEqual([`${DEFAULT_FOLDER}/setlist/01_segunda.txt`]);
  });

  it('stops at a symlink in the project folder, telling why and removing nothing', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'Primeira')], { localFilePath: DEFAULT_PATH }) });
    f.files.files[DEFAULT_PATH] = JSON.stringify({ id: scheduleOf([]).id });
    f.files.files['/home/op/importante/carta.txt'] = 'não apague';
    f.files.links[`${DEFAULT_FOLDER}/setlist`] = '/home/op/importante';
    f.edit([song(1, 'Outra')]);
    await f.actions.save();
    expect(f.files.files['/home/op/importante/carta.txt']).toBe('não apague');
    expect(f.notes[0]).toMatch(/^Não foi possível salvar a programação\. .*link simbólico/);
    expect(f.state().dirty).toBe(true);
  });

  it.each([
    ['an outside path', '/etc/passwd', {}, DEFAULT_PATH],
    ['a json outside programacoes', '/home/op/x/programacao.json', { '/home/op/x/programacao.json': '{"id":"3f2a9c10-aaaa-4bbb-8ccc-123456789abc"}' }, DEFAULT_PATH],
    ['a .hinv of another schedule', '/mnt/stick/culto.hinv', { '/mnt/stick/culto.hinv': '{"hinovaVersion":"1.0","schedule":{"id":"outra"}}' }, DEFAULT_PATH],
    ['a .hinv gone from disk', '/mnt/stick/culto.hinv', {}, DEFAULT_PATH],
    ['its own .hinv', '/mnt/stick/culto.hinv', { '/mnt/stick/culto.hinv': '{"hinovaVersion":"1.0","schedule":{"id":"3f2a9c10-aaaa-4bbb-8ccc-123456789abc"}}' }, '/mnt/stick/culto.hinv'],
  ])('a recorded path that is %s saves to %s', async (_name, recorded, existing, expected) => {
    const f = fixture({ schedule: scheduleOf([song(1, 'A')], { localFilePath: recorded }) });
    Object.assign(f.files.files, existing);
    const before = { ...f.files.files };
    await f.actions.save();
    expect(f.set().schedules[0].localFilePath).toBe(expected);
    expect(JSON.parse(f.files.files[expected])).toBeTruthy();
    for (const [path, text] of Object.entries(before)) if (path !== expected) expect(f.files.files[path]).toBe(text);
  });

  it('refuses a default folder that holds another schedule and offers the box instead', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'A')]) });
    f.files.files[DEFAULT_PATH] = '{"id":"outra"}';
    const save = vi.spyOn(f.dialogs, 'saveFile');
    await f.actions.save();
    expect(save).toHaveBeenCalledOnce();
    expect(f.files.files[DEFAULT_PATH]).toBe('{"id":"outra"}');
  });

  it('runs one save at a time; a request meanwhile runs after with the state of its turn', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'A')]) });
    let open!: () => void;
    f.files.writeGate = new Promise((resolve) => (open = resolve));
    const writes = vi.spyOn(f.files, 'writeTextFile');
    const first = f.actions.save();
    await vi.waitFor(() => expect(writes).toHaveBeenCalled());
    f.edit([song(1, 'A'), song(2, 'B')]);
    const second = f.actions.save();
    const third = f.actions.save();
    expect(third).toBe(second);
    open();
    f.files.writeGate = null;
    await first;
    expect(f.state().dirty).toBe(true);
    await second;
    expect(writes.mock.calls.filter(([path]) => path === DEFAULT_PATH)).toHaveLength(2);
    expect(JSON.parse(f.files.files[DEFAULT_PATH]).songs).toHaveLength(2);
    expect(f.state().dirty).toBe(false);
  });

  it('a failed write keeps the old file and the marker, and says why', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'A')]) });
    await f.actions.save();
    const saved = f.files.files[DEFAULT_PATH];
    f.edit([song(1, 'B')]);
    f.files.failWrites = true;
    await f.actions.save();
    expect(f.files.files[DEFAULT_PATH]).toBe(saved);
    expect(f.state().dirty).toBe(true);
    expect(f.notes.at(-1)).toBe(`${MESSAGES.saveFailed} disco cheio`);
  });

  it('outside the shell, saving downloads the .hinv', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'A')]), shell: false });
    await f.actions.save();
    expect(f.notes[0]).toMatch(/^download Culto_de_Domingo\.hinv \d+$/);
  });

  it('shows the missing-file marker within 5 s of the file going', async () => {
    vi.useFakeTimers();
    const f = fixture({ schedule: scheduleOf([song(1, 'A')]) });
    await f.actions.save();
    expect(f.state().missingFile).toBe(false);
    delete f.files.files[DEFAULT_PATH];
    await vi.advanceTimersByTimeAsync(5000);
    expect(f.state().missingFile).toBe(true);
  });
});

describe('exporting', () => {
  it('writes the chosen .hinv, records it and takes the snapshot', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'A')]), answers: { save: '/mnt/stick/Culto.hinv' } });
    f.edit([song(1, 'B')]);
    await f.actions.exportSchedule();
    expect(JSON.parse(f.files.files['/mnt/stick/Culto.hinv'])).toMatchObject({ hinovaVersion: '1.0', schedule: { songs: [{ title: 'B' }] } });
    expect(f.set().schedules[0].localFilePath).toBe('/mnt/stick/Culto.hinv');
    expect(f.state().dirty).toBe(false);
  });
});

describe('importing', () => {
  const fileText = (schedule: Schedule) => buildHinvText(schedule, schedule.songs, Date.UTC(2026, 11, 10));

  it('opens the file under its own id with its path; a second import of it stays one schedule', async () => {
    const f = fixture({ answers: { open: '/mnt/stick/Culto.hinv' } });
    f.files.files['/mnt/stick/Culto.hinv'] = fileText(scheduleOf([song(1, 'A'), { ...song(2, 'B'), id: undefined as unknown as number }]));
    await f.actions.importSchedule();
    await f.actions.importSchedule();
    expect(f.confirms).toEqual([]);
    expect(f.set().schedules).toHaveLength(1);
    expect(f.set().schedules[0]).toMatchObject({ id: scheduleOf([]).id, localFilePath: '/mnt/stick/Culto.hinv', isLocal: true });
    expect(String(f.set().workingItems[1].id)).toMatch(/^temp-/);
    expect(f.state()).toMatchObject({ dirty: false });
    expect(f.notes).toEqual([MESSAGES.imported, MESSAGES.imported]);
  });

  it('asks before replacing a local copy changed after the file; "Não" changes nothing', async () => {
    const f = fixture({ schedule: scheduleOf([song(1, 'Local')], { updatedAt: '2026-12-12T10:00:00.000Z' }), answers: { open: '/mnt/stick/Culto.hinv', confirm: false } });
    f.files.files['/mnt/stick/Culto.hinv'] = fileText(scheduleOf([song(1, 'Do arquivo')]));
    const before = f.set();
    await f.actions.importSchedule();
    expect(f.confirms).toEqual(['A programação “Culto de Domingo” deste computador foi alterada depois deste arquivo. Substituir pela versão do arquivo?']);
    expect(f.set()).toBe(before);
  });

  const refusedFiles: Array<[string, number | string | null, string]> = [
    ['too large', 21 * 1024 * 1024, MESSAGES.tooLarge],
    ['not a schedule', '{"a":1}', MESSAGES.invalidFormat],
    ['unreadable', null, MESSAGES.readFailed],
  ];
  it.each(refusedFiles)('a file %s brings only its message', async (_name, contents, message) => {
    const f = fixture({ answers: { open: '/mnt/stick/x.hinv' } });
    if (contents !== null) f.files.files['/mnt/stick/x.hinv'] = typeof contents === 'number' ? 'x'.repeat(contents) : contents;
    await f.actions.importSchedule();
    expect(f.notes).toEqual([message]);
    expect(f.set().schedules).toEqual([]);
  });

  it('names the media it could not bring', async () => {
    const f = fixture({ answers: { open: '/mnt/stick/Culto.hinv' } });
    f.files.files['/mnt/stick/Culto.hinv'] = fileText(scheduleOf([{ id: 5, type: 'media', title: 'x', artist: 'Mídia Local', slides: [{ type: 'image', url: 'javascript:alert(1)', name: 'foto.png' }] }]));
    await f.actions.importSchedule();
    expect(f.notes).toEqual([`${MESSAGES.missingMedia}foto.png`]);
    expect(f.set().schedules).toHaveLength(1);
  });
});

describe('media travelling with the file', () => {
  const ROOT = `${DOCS}/HinovaPro/midia`;
  const STICK = '/mnt/stick/Culto.hinv';
  const COMPANION = '/mnt/stick/Culto_midia';
  const picture = (path: string, name = 'foto'): ScheduleItem => ({ id: name, type: 'media', title: name, artist: 'Mídia Local', slides: [{ type: 'image', url: `http://127.0.0.1:1/velho${path}`, name, fullPath: path }] });

  it('export copies the media root\'s files beside the .hinv under clean names, lists them, and writes the .hinv last', async () => {
    const inRoot = `${ROOT}/imagens/Foto do Culto!.png`;
    const background = `${ROOT}/videos/fundo.mp4`;
    const f = fixture({
      schedule: scheduleOf([picture(inRoot), picture('/home/op/segredo.png', 'fora'), picture(`${ROOT}/../../segredo.png`, 'sobe'), picture(`${ROOT}/imagens/sumiu.png`, 'sumiu')], { theme: { ...defaultTheme(), backgroundImage: background } }),
      answers: { save: STICK },
    });
    Object.assign(f.files.files, { [inRoot]: 'png-1', [background]: 'mp4-1', '/home/op/segredo.png': 'não leia' });
    const order: string[] = [];
    vi.spyOn(f.files, 'copyFile').mockImplementation(async (from, to) => {
      order.push(`copy ${from}`);
      f.files.files[to] = f.files.files[from];
    });
    vi.spyOn(f.files, 'writeTextFile').mockImplementation(async (path, text) => {
      order.push(`write ${path}`);
      f.files.files[path] = text;
    });
    await f.actions.exportSchedule();
    expect(order.filter((step) => step.startsWith('copy'))).toEqual([`copy ${background}`, `copy ${inRoot}`]);
    expect(order.at(-1)).toBe(`write ${STICK}`);
    expect(f.files.files[`${COMPANION}/Foto_do_Culto.png`]).toBe('png-1');
    expect(f.files.files[`${COMPANION}/fundo.mp4`]).toBe('mp4-1');
    expect(JSON.parse(f.files.files[STICK]).media).toEqual([{ path: background, file: 'fundo.mp4' }, { path: inRoot, file: 'Foto_do_Culto.png' }]);
    expect(f.progress).toEqual(['Copiando mídias (1 de 3)…', 'Copiando mídias (2 de 3)…', 'Copiando mídias (3 de 3)…', 'fim']);
  });

  it('skips a copy already there with the same name and size, and gives another file of that name a free one', async () => {
    const a = `${ROOT}/imagens/foto.png`;
    const b = `${ROOT}/outra/foto.png`;
    const f = fixture({ schedule: scheduleOf([picture(a)]), answers: { save: STICK } });
    Object.assign(f.files.files, { [a]: 'aaaa', [b]: 'bbbbbbbb', [`${COMPANION}/foto.png`]: 'aaaa' });
    const copies = vi.spyOn(f.files, 'copyFile');
    await f.actions.exportSchedule();
    expect(copies).not.toHaveBeenCalled();
    f.edit([picture(a), picture(b, 'outra')]);
    await f.actions.exportSchedule();
    expect(copies.mock.calls).toEqual([[b, `${COMPANION}/foto_2.png`]]);
    expect(JSON.parse(f.files.files[STICK]).media.map((entry: { file: string }) => entry.file)).toEqual(['foto.png', 'foto_2.png']);
  });

  it('the project save carries them into its "midia"; a link there stops the save', async () => {
    const a = `${ROOT}/imagens/foto.png`;
    const f = fixture({ schedule: scheduleOf([picture(a)]) });
    f.files.files[a] = 'png';
    await f.actions.save();
    expect(f.files.files[`${DEFAULT_FOLDER}/midia/foto.png`]).toBe('png');
    f.files.links[`${DEFAULT_FOLDER}/midia`] = '/home/op/importante';
    f.edit([picture(a), song(2, 'Nova')]);
    await f.actions.save();
    expect(f.notes.at(-1)).toMatch(/^Não foi possível salvar a programação\. .*link simbólico/);
    expect(Object.keys(f.files.files).some((path) => path.startsWith('/home/op/importante'))).toBe(false);
  });

  const hostileNames: Array<[string, (files: MemoryFiles) => void]> = [
    ['../fora.png', () => {}],
    ['sub/foto.png', () => {}],
    ['sub\\foto.png', () => {}],
    ['/etc/foto.png', () => {}],
    ['C:foto.png', () => {}],
    ['CON.png', () => {}],
    ['nul.mp4', () => {}],
    ['.oculta.png', () => {}],
    ['programa.exe', (files) => void (files.files[`${COMPANION}/programa.exe`] = 'MZ')],
    ['link.png', (files) => void (files.links[`${COMPANION}/link.png`] = '/home/op/.ssh/id_rsa')],
    ['sumiu.png', () => {}],
  ];

  it('import brings travelled copies into "imagens"/"videos", keeps files already here, and names every other one missing', async () => {
    const here = `${ROOT}/imagens/ja-aqui.png`;
    const hostile = hostileNames.map(([name], index) => ({ path: `/outro/midia/hostil${index}.png`, file: name }));
    const travelled = [{ path: '/outro/midia/foto.png', file: 'foto.png' }, { path: '/outro/midia/clip.mp4', file: 'clip.mp4' }, ...hostile];
    const schedule = scheduleOf([picture(here, 'aqui'), ...travelled.map((entry, index) => picture(entry.path, `m${index}`))], { theme: { ...defaultTheme(), backgroundImage: '/outro/midia/clip.mp4' } });
    const f = fixture({ answers: { open: STICK } });
    f.files.files[STICK] = JSON.stringify({ ...JSON.parse(buildHinvText(schedule, schedule.songs, Date.UTC(2026, 11, 10))), media: travelled });
    Object.assign(f.files.files, { [here]: 'daqui', [`${ROOT}/imagens/foto.png`]: 'outra foto', [`${COMPANION}/foto.png`]: 'foto', [`${COMPANION}/clip.mp4`]: 'clip', '/home/op/.ssh/id_rsa': 'chave' });
    for (const [, setUp] of hostileNames) setUp(f.files);
    const before = { ...f.files.files };

    await f.actions.importSchedule();

    expect(f.notes).toEqual([`${MESSAGES.missingMedia}${hostile.map((_, index) => `hostil${index}.png`).join(', ')}`]);
    const written = Object.keys(f.files.files).filter((path) => before[path] !== f.files.files[path]);
    expect(written.sort()).toEqual([`${ROOT}/imagens/foto_2.png`, `${ROOT}/videos/clip.mp4`]);
    const opened = f.set().schedules[0];
    expect(opened.theme.backgroundImage).toBe(`${ROOT}/videos/clip.mp4`);
    expect(opened.songs.slice(0, 3).map((item) => item.slides[0])).toMatchObject([
      { fullPath: here, url: `http://127.0.0.1:2/novo${here}` },
      { fullPath: `${ROOT}/imagens/foto_2.png`, url: `http://127.0.0.1:2/novo${ROOT}/imagens/foto_2.png` },
      { fullPath: `${ROOT}/videos/clip.mp4` },
    ]);
    expect(opened.songs[3].slides[0]).toMatchObject({ fullPath: hostile[0].path });

    // Again: the same schedule, though its media now point here; nothing asked, nothing copied.
    const copies = vi.spyOn(f.files, 'copyFile');
    await f.actions.importSchedule();
    expect(f.confirms).toEqual([]);
    expect(copies).not.toHaveBeenCalled();
  });
});
