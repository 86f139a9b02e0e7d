import { describe, expect, it } from 'vitest';
import { displaySlides } from '../displaySlides';
import { buildManualSong, lineEntry, LYRICS_REQUIRED, TITLE_REQUIRED } from './manualSong';

const NOW = 1_765_000_000_000;
const EIGHT_LINES = 'um\ndois\ntrês\nquatro\ncinco\nseis\nsete\noito';

describe('the manual form', () => {
  it.each([
    ['a blank title, even with blank lyrics', '  ', '', TITLE_REQUIRED],
    ['a blank title with lyrics', '', 'letra', TITLE_REQUIRED],
    ['a title with blank lyrics', 'Santo', ' \n ', LYRICS_REQUIRED],
  ])('refuses %s', (_, title, lyrics, error) => {
    expect(buildManualSong({ title, artist: '', lyrics, lines: 4 }, 4, NOW)).toEqual({ error });
  });

  it('builds the song: trimmed fields, title card, slides cut at the global lines, its own lines in its theme', () => {
    const { song } = buildManualSong({ title: ' Santo ', artist: ' Coral ', lyrics: `${EIGHT_LINES}\n\nfim`, lines: 2 }, 4, NOW);
    expect(song).toEqual({
      title: 'Santo',
      artist: 'Coral',
      slides: ['Santo\nCoral', 'um\ndois\ntrês\nquatro', 'cinco\nseis\nsete\noito', 'fim'],
      fetchedAt: NOW,
      theme: { linesPerSlide: 2 },
    });
    expect(song!.manualSlides).toBeUndefined();
  });

  it.each([
    [2, 5],
    [6, 3],
  ])('an 8-line block at "Linhas:" %i shows %i slides after the title card is dropped', (lines, shown) => {
    const { song } = buildManualSong({ title: 'T', artist: '', lyrics: `${EIGHT_LINES}\n\nfim`, lines }, 4, NOW);
    expect(displaySlides(song!, lines)).toHaveLength(shown);
  });

  it('a song without artist is "Artista Desconhecido", in its title card too, which the display drops', () => {
    const { song } = buildManualSong({ title: 'Santo', artist: ' ', lyrics: 'Santo é o Senhor', lines: 4 }, 4, NOW);
    expect(song!.artist).toBe('Artista Desconhecido');
    expect(song!.slides[0]).toBe('Santo\nArtista Desconhecido');
    expect(displaySlides(song!, 4)).toEqual(['Santo é o Senhor']);
  });

  it.each([
    ['', 1],
    ['0', 1],
    ['-3', 1],
    ['abc', 1],
    ['3', 3],
    ['12', 12],
  ])('"Linhas:" entry %j holds %i', (raw, lines) => {
    expect(lineEntry(raw)).toBe(lines);
  });
});
