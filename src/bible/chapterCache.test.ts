import { afterEach, describe, expect, it, vi } from 'vitest';
import { BIBLE_CHAPTERS_KEY, createChapterCache, ORDER_SAVE_DELAY_MS, type ChapterKey, type ChapterStorage } from './chapterCache';

function memoryStorage(initial?: string) {
  const values = new Map<string, string>(initial === undefined ? [] : [[BIBLE_CHAPTERS_KEY, initial]]);
  const storage: ChapterStorage = {
    getItem: (key) => values.get(key) ?? null,
    setItem: (key, value) => void values.set(key, value),
    removeItem: (key) => void values.delete(key),
  };
  const stored = () => values.get(BIBLE_CHAPTERS_KEY);
  return { storage, values, stored, keys: () => Object.keys(JSON.parse(stored() ?? '{}')) };
}

const chapter = (chapter: number, book = 'jo'): ChapterKey => ({ provider: 'escrituras', version: 'nvi', book, chapter });
const verses = (count: number, size = 10) => Array.from({ length: count }, (_, index) => `${index + 1}. ${'x'.repeat(size)}`);

afterEach(() => vi.restoreAllMocks());

describe('chapter cache', () => {
  it('keeps chapters by provider, version, book and chapter, and reads them back after a restart', () => {
    const { storage, keys } = memoryStorage();
    createChapterCache(storage).put(chapter(3), verses(3));
    createChapterCache(storage).put({ provider: 'acervo', version: 'por_blj', book: 'jhn', chapter: 3 }, verses(2));
    const restarted = createChapterCache(storage);
    expect(restarted.get(chapter(3))).toEqual(verses(3));
    expect(restarted.get({ provider: 'acervo', version: 'por_blj', book: 'jhn', chapter: 3 })).toEqual(verses(2));
    expect(restarted.get({ ...chapter(3), version: 'acf' })).toBeNull();
    expect(keys()).toEqual(['escrituras|nvi|jo|3', 'acervo|por_blj|jhn|3']); // most recently read last
  });

  it('stays within its bound, dropping the least recently used chapters first', () => {
    const { storage, stored, keys } = memoryStorage();
    const bound = 600;
    const cache = createChapterCache(storage, bound);
    for (let number = 1; number <= 4; number++) cache.put(chapter(number), verses(6)); // ~130 characters each
    cache.get(chapter(1)); // now the most recent
    cache.put(chapter(5), verses(6));
    expect(keys()).toEqual(['escrituras|nvi|jo|3', 'escrituras|nvi|jo|4', 'escrituras|nvi|jo|1', 'escrituras|nvi|jo|5']);
    expect(stored()!.length).toBeLessThanOrEqual(bound);
    // The bound is exact against what is written, however many chapters come and go.
    for (let number = 6; number <= 40; number++) {
      cache.put(chapter(number, number % 2 ? 'jo' : 'gn'), verses(number % 7, number));
      expect(stored()!.length).toBeLessThanOrEqual(bound);
    }
    expect(keys().at(-1)).toBe('escrituras|nvi|gn|40');
    // A chapter larger than the whole bound is not kept, and drops nothing.
    const before = keys();
    cache.put(chapter(99), verses(1, bound));
    expect(keys()).toEqual(before);
  });

  it('writes the order a read changed later, off the path that shows the chapter', () => {
    vi.useFakeTimers();
    try {
      const { storage, keys } = memoryStorage();
      const cache = createChapterCache(storage);
      cache.put(chapter(1), verses(1));
      cache.put(chapter(2), verses(1));
      cache.get(chapter(1));
      expect(keys()).toEqual(['escrituras|nvi|jo|1', 'escrituras|nvi|jo|2']);
      vi.advanceTimersByTime(ORDER_SAVE_DELAY_MS);
      expect(keys()).toEqual(['escrituras|nvi|jo|2', 'escrituras|nvi|jo|1']);
    } finally {
      vi.useRealTimers();
    }
  });

  it.each(['{"escrituras|nvi|jo|3": ["1. a"', '[1,2]', '"texto"', '{"a|b|c|1": "1. a", "a|b|c|2": [], "a|b|c|3": [1]}'])(
    'reads a damaged value %j as empty and writes over it',
    (damaged) => {
      const { storage, keys } = memoryStorage(damaged);
      const cache = createChapterCache(storage);
      expect(cache.get(chapter(3))).toBeNull();
      cache.put(chapter(3), verses(1));
      expect(keys()).toEqual(['escrituras|nvi|jo|3']);
    },
  );

  it('logs a failed write and drops the cache so it takes no room', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { storage, values } = memoryStorage();
    const cache = createChapterCache(storage);
    cache.put(chapter(1), verses(2));
    storage.setItem = () => {
      throw new DOMException('cheio', 'QuotaExceededError');
    };
    cache.put(chapter(2), verses(2));
    expect(error).toHaveBeenCalledWith('Erro ao salvar capítulo da Bíblia:', expect.any(DOMException));
    expect(values.has(BIBLE_CHAPTERS_KEY)).toBe(false);
    expect(cache.get(chapter(1))).toBeNull();
  });
});
