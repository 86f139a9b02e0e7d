import { afterEach, describe, expect, it, vi } from 'vitest';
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
  edit(items: ScheduleItem[]): void;
  dialogs: PortableDialogs;
}

function fixture(options: { schedule?: Schedule; shell?: boolean; answers?: { open?: string; save?: string; confirm?: boolean }; now?: number } = {}): Fixture {
  const files = memoryFiles({}, DOCS);
  let set: WorkingSet = { ...emptyWorkingSet(), userId: 'u', loaded: true };
  let state = portableSlice.initial;
  const notes: string[] = [];
  const confirms: string[] = [];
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
      notify: { success: (message) => void notes.push(message), error: (message, detail) => void notes.push(detail ? `${message} ${detail}` : message) },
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
  return { files, set: () => set, state: () => state, actions, notes, confirms, edit, dialogs };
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
