import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { readHinv, isSafeAddress, nestingDepth } from './hinvReader';
import { MESSAGES } from './portableMessages';
import { HINV_MAX_ITEMS } from './portableLimits';

const hostile = (name: string) => readFileSync(join(import.meta.dirname, 'hostileFiles', name), 'utf8');

const wrap = (schedule: string) => `{"hinovaVersion":"1.0","schedule":${schedule}}`;
const scheduleWith = (songs: string) => wrap(`{"id":"abc-123","name":"Culto","date":"2026-12-20","songs":${songs}}`);

describe('readHinv over hostile files', () => {
  it.each([
    ['truncated.hinv', MESSAGES.corrupt],
    ['empty.hinv', MESSAGES.corrupt],
    ['binary.hinv', MESSAGES.corrupt],
    ['array.hinv', MESSAGES.invalidFormat],
    ['no-version.hinv', MESSAGES.invalidFormat],
    ['version-2.0.hinv', MESSAGES.newerVersion],
    ['id-path.hinv', MESSAGES.invalidStructure],
    ['songs-object.hinv', MESSAGES.invalidStructure],
    ['wrong-item-field.hinv', MESSAGES.invalidStructure],
    ['item-not-object.hinv', MESSAGES.invalidStructure],
    ['blank-name.hinv', MESSAGES.invalidStructure],
    ['bad-date.hinv', MESSAGES.invalidStructure],
  ])('%s is refused with the message the operator sees', (name, message) => {
    const reading = readHinv(hostile(name));
    expect(reading).toMatchObject({ ok: false, message });
  });

  it('reads a file with a byte-order mark and one of a later minor version, keeping unknown fields', () => {
    const bom = readHinv(hostile('bom.hinv'));
    expect(bom.ok && bom.file.schedule.songs[0]).toMatchObject({ id: 1, title: 'Graça', slides: ['Linha 1'] });
    const later = readHinv(hostile('version-1.3.hinv'));
    expect(later.ok && (later.file.schedule as unknown as Record<string, unknown>).novoCampo).toEqual({ x: 1 });
  });

  it('drops script and file addresses, reporting them missing, and keeps web addresses and plain paths', () => {
    const reading = readHinv(hostile('javascript-media.hinv'));
    if (!reading.ok) throw new Error(reading.reason);
    const slides = reading.file.schedule.songs[0].slides as Array<{ name: string }>;
    expect(slides.map((slide) => slide.name)).toEqual(['v.mp4', 'a.png']);
    expect(reading.file.schedule.theme.backgroundImage).toBeNull();
    expect(reading.missingMedia).toEqual(['foto.png', 'senhas', 'javascript:alert(1)']);
  });

  it('drops prototype keys without touching Object.prototype', () => {
    const reading = readHinv(hostile('proto.hinv'));
    expect(reading.ok).toBe(true);
    if (!reading.ok) return;
    expect(Object.hasOwn(reading.file.schedule, 'constructor')).toBe(false);
    expect(Object.getPrototypeOf(reading.file.schedule.songs[0])).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(Object.keys(reading.file.schedule.songs[0])).not.toContain('__proto__');
  });

  it('refuses past each bound and accepts at it', () => {
    const items = (count: number) => `[${Array.from({ length: count }, (_, index) => `{"id":${index + 1}}`).join(',')}]`;
    expect(readHinv(scheduleWith(items(HINV_MAX_ITEMS))).ok).toBe(true);
    expect(readHinv(scheduleWith(items(HINV_MAX_ITEMS + 1)))).toMatchObject({ message: MESSAGES.invalidStructure });
    expect(readHinv(scheduleWith(`[{"slides":${JSON.stringify(Array(2001).fill('a'))}}]`))).toMatchObject({ message: MESSAGES.invalidStructure });
    expect(readHinv(scheduleWith(`[{"title":"${'a'.repeat(100_001)}"}]`))).toMatchObject({ message: MESSAGES.invalidStructure });
    const deep = `${'['.repeat(10_000)}${']'.repeat(10_000)}`;
    expect(readHinv(scheduleWith(`[{"extra":${deep}}]`))).toMatchObject({ message: MESSAGES.corrupt });
    // Brackets inside texts are not nesting.
    expect(readHinv(scheduleWith(`[{"title":"${'[{'.repeat(100)}\\"]"}]`)).ok).toBe(true);
  });

  // Texts are jumped over by their closing quote, so an escaped quote or backslash must not end one early.
  it.each([
    [String.raw`{"a":{"b":[]}}`, 3],
    [String.raw`["\"[[[",[]]`, 2],
    [String.raw`["\\",[[]]]`, 3],
    [String.raw`["\\\"[",[]]`, 2],
    [String.raw`["x\\\\"]`, 1],
    [String.raw`["[[[`, 1],
  ])('measures the nesting of %s as %i', (text, depth) => {
    expect(nestingDepth(text)).toBe(depth);
  });

  it('refuses a text over 20 MB before parsing it', () => {
    const huge = ' '.repeat(21 * 1024 * 1024);
    expect(readHinv(huge)).toMatchObject({ message: MESSAGES.tooLarge });
  });
});

describe('isSafeAddress', () => {
  it.each([
    ['https://exemplo.org/a.png', true],
    ['data:image/png;base64,AAA', true],
    ['/home/op/a.png', true],
    ['C:\\Users\\op\\a.png', true],
    ['imagens/a.png', true],
    ['javascript:alert(1)', false],
    ['data:text/html,<script>', false],
    ['file:///etc/passwd', false],
    ['blob:app://localhost/x', false],
  ])('%s → %s', (address, safe) => {
    expect(isSafeAddress(address)).toBe(safe);
  });
});
