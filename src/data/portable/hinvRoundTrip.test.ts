// Random schedules written and read back: what opens is what the file form promises. The seed
// is printed; FC_SEED=<seed> replays a failure.
import fc from 'fast-check';
import { expect, it } from 'vitest';
import { isoTime, type Schedule, type ScheduleItem } from '../../model/records';
import { normaliseTheme } from '../../model/theme';
import { buildHinvText, fileFormItem } from './hinvFile';
import { readHinv } from './hinvReader';
import { importedSchedule } from './importedSchedule';

const NOW = Date.UTC(2026, 11, 14, 18);
const seed = Number(process.env.FC_SEED ?? Math.floor(Math.random() * 2 ** 31));

const text = fc.oneof(
  fc.string({ unit: 'grapheme', maxLength: 40 }),
  fc.constantFrom('Graça "maior"', 'Louvor 🎵🙏', 'linha\u2028quebra', 'Ação de graças', 'a\\b</script>', '[object Object]'),
);
const stamp = fc.integer({ min: 0, max: NOW }).map(isoTime);
const lyrics = fc.record({ title: text, artist: text, type: fc.constant('lyrics'), slides: fc.array(text, { maxLength: 5 }), updatedAt: stamp, tone: fc.option(text, { nil: undefined }) }, { requiredKeys: ['title', 'artist', 'type', 'slides', 'updatedAt'] });
const service = fc.record({
  title: text,
  artist: text,
  type: fc.constant('lyrics'),
  slides: fc.array(text, { maxLength: 5 }),
  apiProvider: fc.constant('lrclib'),
  apiId: fc.integer({ min: 1 }).map(String),
  fetchedAt: fc.integer({ min: 0, max: NOW }),
  isEdited: fc.boolean(),
  duration: fc.integer({ min: 0, max: 900 }),
  theme: fc.record({ fontSize: fc.integer({ min: 10, max: 200 }), textColor: fc.constantFrom('#FFFFFF', '#FFCC00AA') }),
});
const passage = fc.record({
  type: fc.constant('bible'),
  title: text,
  artist: fc.constant('Bíblia Sagrada'),
  rawVerses: fc.array(text, { maxLength: 5 }),
  slides: fc.array(text, { maxLength: 5 }),
  bookName: text,
  bookAbbrev: fc.constant('jo'),
  chapter: fc.integer({ min: 1, max: 150 }),
  version: fc.constantFrom('nvi', 'acf'),
  provider: fc.constant('abibliadigital'),
});
const mediaEntry = fc.record({ type: fc.constantFrom('image', 'video'), name: text, url: fc.constantFrom('https://exemplo.org/a.png', '/home/op/Documentos/HinovaPro/midia/imagens/a.png', 'data:image/png;base64,AAAA') });
const media = fc.record({ type: fc.constant('media'), title: text, artist: fc.constant('Mídia Local'), slides: fc.array(mediaEntry, { minLength: 1, maxLength: 3 }) });

const items = fc
  .array(fc.oneof(lyrics, service, passage, media), { maxLength: 8 })
  .map((list) => list.map((item, index) => ({ id: index + 1, ...item }) as unknown as ScheduleItem));

const schedules = fc.record({
  id: fc.uuid(),
  name: text.map((name) => `Culto ${name}`),
  date: fc.date({ min: new Date(2000, 0, 1), max: new Date(2099, 11, 31), noInvalidDate: true }).map((date) => date.toISOString().slice(0, 10)),
  songs: items,
  theme: fc.record({ backgroundColor: fc.constantFrom('#000000', '#102030'), linesPerSlide: fc.integer({ min: 1, max: 8 }), backgroundImage: fc.constantFrom(null, 'https://exemplo.org/fundo.jpg') }).map(normaliseTheme),
  createdAt: stamp,
  updatedAt: stamp,
}) as fc.Arbitrary<Schedule>;

it('a schedule written to a .hinv opens as its file form, and reads back to the same text', () => {
  console.log(`fast-check seed ${seed} (FC_SEED=${seed} replays it)`);
  fc.assert(
    fc.property(schedules, (schedule) => {
      const written = buildHinvText(schedule, schedule.songs, NOW);
      const reading = readHinv(written);
      if (!reading.ok) throw new Error(reading.reason);
      expect(reading.missingMedia).toEqual([]);
      expect(buildHinvText(reading.file.schedule, reading.file.schedule.songs, NOW)).toBe(written);
      const opened = importedSchedule(reading.file, { now: NOW, library: [], path: '/mnt/pendrive/culto.hinv' });
      expect(opened).toEqual({
        ...schedule,
        songs: schedule.songs.map((item) => fileFormItem(item)),
        theme: normaliseTheme(schedule.theme),
        updatedAt: isoTime(Math.max(NOW, Date.parse(schedule.updatedAt) + 1)),
        localFilePath: '/mnt/pendrive/culto.hinv',
        isLocal: true,
      });
    }),
    { seed, numRuns: 200 },
  );
});
