import { describe, expect, it } from 'vitest';
import { displaySlides } from '../displaySlides';
import { editedSong, type EditorDraft } from './editedSong';
import { openingText } from './editorText';

const draft = (text: string, fields: Partial<EditorDraft> = {}): EditorDraft => ({ title: 'Santo', artist: 'Coral', key: '', text, lines: 4, ...fields });
const SONG = { id: 7, title: 'Santo', artist: 'Coral', slides: ['Santo\nCoral', 'a', 'b'], theme: { fontSize: 60, linesPerSlide: 3 }, tone: 'G' };

describe('saving the lyrics editor', () => {
  it.each([
    ['trailing blank slides go, inner ones stay', 'a\n\n\n\nb\n\n\n\n\n\n', ['a', ' ', 'b'], undefined],
    ['an empty text leaves no slides', '', [], undefined],
    ['labels where markers stand', '[Refrão]\na\n\nb\n\n[Ponte]\n\nc', ['a', 'b', 'c'], ['Refrão', null, 'Ponte']],
  ])('%s', (_, text, slides, groups) => {
    const saved = editedSong({ ...SONG, slideGroups: ['x'] }, draft(text), []);
    expect(saved.slides).toEqual(slides);
    expect(saved.slideGroups).toEqual(groups);
    expect('slideGroups' in saved).toBe(groups !== undefined);
  });

  it('trims the fields, freezes the division, keeps the theme with the dialog\'s lines, and drops a blank key', () => {
    const saved = editedSong(SONG, draft('a', { title: ' Novo ', artist: ' ', key: ' Am ', lines: 2 }), []);
    expect(saved).toMatchObject({ title: 'Novo', artist: '', tone: 'Am', manualSlides: true, theme: { fontSize: 60, linesPerSlide: 2 } });
    expect('tone' in editedSong(SONG, draft('a', { key: '  ' }), [])).toBe(false);
  });

  it('a frozen save shows the blocks as they are at any lines per slide', () => {
    const saved = editedSong(SONG, draft('um\ndois\ntrês\n\nquatro'), []);
    expect(displaySlides(saved, 1)).toEqual(['um\ndois\ntrês', 'quatro']);
  });

  it('block k keeps the design of the k-th slide shown, not of stored slide k; new blocks copy the first design', () => {
    const design = (baseText: string, name: string) => ({ type: 'design' as const, baseText, name, layers: [{ type: 'text', text: name }] });
    const song = { id: 8, title: 'Santo', artist: 'Coral', slides: ['Santo\nCoral', design('um', 'A'), ' ', design('dois', 'B')] };
    const { shown } = openingText(song);
    const saved = editedSong(song, draft('UM\n\nDOIS\n\nTRÊS'), shown);
    expect(saved.slides).toEqual([
      { ...design('UM', 'A') },
      { ...design('DOIS', 'B') },
      { ...design('TRÊS', 'A') },
    ]);
    expect(saved.slides[2]).not.toBe(song.slides[1]);
  });

  it('a passage takes the saved texts as its verses, so the screen shows the edit', () => {
    const passage = { id: 9, type: 'bible' as const, title: 'João 3', artist: 'Bíblia Sagrada', slides: ['16. a', '17. b'], rawVerses: ['16. a', '17. b'] };
    const saved = editedSong(passage as never, draft('16. A\n\n17. B'), [0, 1]) as typeof passage;
    expect(saved.rawVerses).toEqual(['16. A', '17. B']);
    expect(displaySlides(saved, 4)).toEqual(['16. A', '17. B']);
  });
});
